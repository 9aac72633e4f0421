// Runs itself as a child that logs through the writer and returns from main
// without releasing any singleton; the child must exit 0 with its buffered
// lines in the log file.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

// POSIX leaves it to the program to declare this; passing it on gives the child the parent's
// environment.
extern char** environ;

namespace {

// The error is expected on disk at once, while the plain line is left in the buffer. Returning
// without a flush leaves that line to whatever runs at process exit.
int Child(const std::string& folder) {
    engine::Paths::SetPersistentDataPath(folder);
    engine::Log::SetEcho(false);
    poke::CustomDebugWriter& writer = poke::CustomDebugWriter::Instance();
    writer.SetRoleId("42");
    poke::CustomDebug::LogError("written at once");
    poke::CustomDebug::Log("still buffered at exit");
    return 0;
}

// With the error code overload a folder that cannot be opened gives an empty range, so the result
// is an empty string and both lines are later reported missing.
std::string ReadFolder(const std::filesystem::path& folder) {
    std::string all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "child") return Child(argv[2]);

    const std::string folder = engine::Paths::MakeTempFolder("writer_at_exit");
    // Linux resolves this link to the running program, so no install path is needed.
    std::string self = "/proc/self/exe";
    std::string mode = "child";
    std::string dir = folder;
    // The argument array needs writable, null-terminated strings, hence the named std::string
    // copies, which must outlive the spawn call.
    char* args[] = {self.data(), mode.data(), dir.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "cannot start the child\n");
        return 2;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 2;
    int failures = 0;
    // A child killed by a signal fails the first test. The log is still checked afterwards, so one
    // run reports both kinds of failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child did not exit 0 (wait status %d)\n", status);
        ++failures;
    }
    const std::string text = ReadFolder(std::filesystem::path(folder) / "Log");
    for (const char* line : {"Error:written at once", "Log:still buffered at exit"}) {
        if (text.find(line) == std::string::npos) {
            std::fprintf(stderr, "missing from the log file: %s\n", line);
            ++failures;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return failures == 0 ? 0 : 1;
}

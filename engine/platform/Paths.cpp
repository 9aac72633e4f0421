/*
 * Works out the persistent and packaged folders on demand and keeps them in one process-wide state
 * behind a mutex. An empty string there means no folder is chosen yet: the getters fill in a
 * default, the setters replace it and restoring clears it. Temp folders use none of that state.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PathState {
    std::mutex mutex;
    std::string persistent;  // empty: default
    std::string packaged;    // empty: default
    std::string created;     // the persistent folder last made sure of
};

PathState& State() {
    static PathState state;
    return state;
}

std::string DefaultPersistent() {
    // A variable set to an empty string counts as unset, so XDG_DATA_HOME="" with HOME=/home/u
    // gives /home/u/.local/share/cardroom.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "cardroom").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "cardroom").string();
    return (fs::temp_directory_path() / "cardroom").string();
}

std::string DefaultPackaged() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // This fallback is relative, so it resolves against the working directory.
    if (ec) return "packaged";
    return (exe.parent_path() / "packaged").string();
}

}  // namespace

std::string Paths::PersistentDataPath() {
    auto& state = State();
    std::string path;
    {
        std::lock_guard lock(state.mutex);
        if (state.persistent.empty()) state.persistent = DefaultPersistent();
        path = state.persistent;
        if (state.created == path) return path;
    }
    // The disk work runs outside the lock. Two threads may both get here, which is harmless
    // because an existing folder is no error. On failure `created` keeps its old value, so the
    // next call tries again.
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        Log::Fail("create the persistent data folder " + path, ec.message());
        return path;
    }
    std::lock_guard lock(state.mutex);
    state.created = path;
    return path;
}

void Paths::SetPersistentDataPath(const std::string& path) {
    std::lock_guard lock(State().mutex);
    State().persistent = path;
}

std::string Paths::PackagedContentPath() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.packaged.empty()) state.packaged = DefaultPackaged();
    return state.packaged;
}

void Paths::SetPackagedContentPath(const std::string& path) {
    std::lock_guard lock(State().mutex);
    State().packaged = path;
}

void Paths::RestoreDefaults() {
    std::lock_guard lock(State().mutex);
    State().persistent.clear();
    State().packaged.clear();
}

std::string Paths::MakeTempFolder(const std::string& prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        Log::Fail("make a temp folder", ec.message());
        return {};
    }
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy:
    // "/tmp/cardroom-XXXXXX" may become "/tmp/cardroom-a1B2c3".
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        Log::Fail("make a temp folder", "mkdtemp refused");
        return {};
    }
    return std::string(buffer.data());
}

}  // namespace engine

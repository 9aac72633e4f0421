/*
 * Exercises the file helpers of AssetFiles on a real folder: sweeping leftover temporaries, and
 * writing or copying through a temporary. The sweep test forks a child that ends at once, builds
 * file names from its pid and expects only those to go. The copy test writes a source, copies it
 * and reads the target back, then repeats the copy from a source that does not exist. Each test's
 * folder name carries the pid, so test processes running at once do not share it.
 */
#include "engine/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The pid of a process that has ended (and been reaped).
pid_t GonePid() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stdio buffers the child inherited from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AssetFilesTest, OnlyTemporariesOfGoneProcessesAreStale) {
    const fs::path folder = fs::temp_directory_path() / ("asset-files-" + std::to_string(::getpid()));
    fs::create_directories(folder / "inner");
    const std::string gone = std::to_string(GonePid());
    struct Case {
        std::string name;
        bool stays;
    } cases[] = {
        {"res_bundle.tmp" + gone, false},
        {"version_1.txt.tmp" + gone, false},
        {"res_bundle.tmp" + std::to_string(::getpid()), true},  // this process is writing it
        {"res_bundle.tmp1", true},                               // a live process, maybe another client
        {"res_bundle", true},
        {"notes.tmp", true},
        {"notes.tmpx" + gone, true},
        {"inner/res_bundle.tmp" + gone, true},  // only the folder itself
    };
    for (const auto& c : cases) std::ofstream(folder / c.name) << "x";

    EXPECT_EQ(AssetFiles::RemoveStaleTemporaries(folder.string()), 2u);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), c.stays) << c.name;
    EXPECT_EQ(AssetFiles::RemoveStaleTemporaries((folder / "missing").string()), 0u);
    fs::remove_all(folder);
}

TEST(AssetFilesTest, WritesAndCopiesGoThroughThisProcessTemporary) {
    const fs::path folder = fs::temp_directory_path() / ("asset-copy-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string target = (folder / "bundle").string();
    EXPECT_EQ(AssetFiles::TemporaryPathFor(target), target + ".tmp" + std::to_string(::getpid()));
    // The length 3 keeps the zero byte; built from the literal alone, the string would stop after
    // "a".
    ASSERT_TRUE(AssetFiles::WriteFileAtomic((folder / "source").string(), std::string("a\0b", 3)));
    ASSERT_TRUE(AssetFiles::CopyFileAtomic((folder / "source").string(), target));
    EXPECT_EQ(AssetFiles::ReadFile(target).value(), std::string("a\0b", 3));
    EXPECT_FALSE(AssetFiles::CopyFileAtomic((folder / "none").string(), target));
    // The failed copy left the earlier content of the target whole.
    EXPECT_EQ(AssetFiles::ReadFile(target).value(), std::string("a\0b", 3));
    EXPECT_FALSE(fs::exists(AssetFiles::TemporaryPathFor(target)));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine

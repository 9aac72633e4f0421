/*
 * Checks how a damaged settings store is renamed so that a new one can take its place.
 * `MoveDamagedStoreAside` takes the path and a point in time, moves the database together with its
 * "-wal" and "-shm" files, and returns the new path or an error. The new name carries the time in
 * UTC, with a number added when that name is taken. Passing the time in lets the tests predict the
 * name exactly.
 */
#include "engine/platform/SettingsRepair.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// 2024-03-05 07:08:09 UTC.
const auto kWhen = std::chrono::system_clock::time_point(std::chrono::seconds(1709622489));

// Gives each test an empty temporary folder and the path of a store in it; the store file itself
// is written by the test.
struct MoveDamagedStore : ::testing::Test {
    fs::path folder;
    fs::path store;
    void SetUp() override {
        folder = Paths::MakeTempFolder("settings-repair-test");
        ASSERT_FALSE(folder.empty());
        store = folder / "settings.db";
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(MoveDamagedStore, TheFileMovesWithItsLogAndIndexAndNoEarlierCopyIsOverwritten) {
    struct Case {
        const char* name;
        std::vector<std::string> earlier;  // damaged copies already in the folder
        std::string expected;              // the name the store is moved to
    };
    const std::string stamped = "settings.db.damaged-20240305T070809Z";
    // A name counts as taken if the copy, its log or its index exists. With the plain stamp and
    // the "-2-shm" file present, the next free name is "-3"; reusing "-2" would pair a database
    // with a stranger's index.
    const Case cases[] = {
        {"first copy", {}, stamped},
        {"a copy of the same second", {stamped}, stamped + "-2"},
        {"only the log of a copy of the same second", {stamped + "-wal"}, stamped + "-2"},
        {"two copies of the same second", {stamped, stamped + "-2-shm"}, stamped + "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files moved by the previous case would still occupy the names this case expects to be
        // free.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        // Each earlier file contains its own name, so one that was overwritten or swapped is
        // noticed below.
        for (const std::string& name : c.earlier) WriteBytes(folder / name, "earlier " + name);
        WriteBytes(store, "db");
        WriteBytes(store.string() + "-wal", "wal");
        WriteBytes(store.string() + "-shm", "shm");

        auto moved = MoveDamagedStoreAside(store.string(), kWhen);
        ASSERT_TRUE(moved) << moved.error().message;
        EXPECT_EQ(*moved, (folder / c.expected).string());
        EXPECT_EQ(ReadBytes(*moved), "db");
        EXPECT_EQ(ReadBytes(*moved + "-wal"), "wal");
        EXPECT_EQ(ReadBytes(*moved + "-shm"), "shm");
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(store.string() + suffix)) << suffix;
        for (const std::string& name : c.earlier) EXPECT_EQ(ReadBytes(folder / name), "earlier " + name);
    }
}

TEST_F(MoveDamagedStore, AStoreWithoutLogMovesAloneAndAMissingStoreIsAnError) {
    WriteBytes(store, "db");
    auto moved = MoveDamagedStoreAside(store.string(), kWhen);
    ASSERT_TRUE(moved) << moved.error().message;
    EXPECT_FALSE(fs::exists(*moved + "-wal"));
    EXPECT_FALSE(fs::exists(*moved + "-shm"));

    // The first call has already moved the store away, so the same path now names nothing. The
    // error must contain that path, and the single entry counted below shows that the failed move
    // created no file.
    auto missing = MoveDamagedStoreAside(store.string(), kWhen);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().message.find(store.string()), std::string::npos) << missing.error().message;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace engine

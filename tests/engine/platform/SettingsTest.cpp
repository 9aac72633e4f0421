/*
 * Tests the settings store on real files, from plain reading and writing to damaged, locked and
 * unreadable databases. The store opens on first use after a close, in the data folder set at that
 * moment, so tests close it whenever they change the folder or the file underneath. Three outcomes
 * of opening are told apart: a sound file is used, a damaged one is moved aside and replaced, and
 * one that cannot be opened is left alone while values live for the session only. The helpers
 * inspect or lock the file through SQLite connections of their own and replace waiting with a
 * counter.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

// Points the settings at an empty temporary folder for each test. The store is closed before the
// path changes, and closed again before the folder is removed, so no connection outlives its file.
struct SettingsStore : ::testing::Test {
    std::string folder;
    void SetUp() override {
        folder = engine::Paths::MakeTempFolder("settings-test");
        ASSERT_FALSE(folder.empty());
        engine::Settings::Close();
        engine::Paths::SetPersistentDataPath(folder);
    }
    void TearDown() override {
        engine::Settings::Close();
        engine::Paths::RestoreDefaults();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(SettingsStore, EachTypeReadsBackAndMissingKeysGiveTheDefault) {
    using engine::Settings;
    EXPECT_FALSE(Settings::HasKey("anti"));
    EXPECT_EQ(Settings::GetInt("anti", 7), 7);
    EXPECT_EQ(Settings::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Settings::GetString("LANGUAGE", "English"), "English");

    Settings::SetInt("anti", -3);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetString("LANGUAGE", "Hindi \xe0\xa4\xb9");
    EXPECT_TRUE(Settings::HasKey("anti"));
    EXPECT_EQ(Settings::GetInt("anti"), -3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("LANGUAGE"), "Hindi \xe0\xa4\xb9");

    // Overwriting replaces value and type.
    Settings::SetString("anti", "on");
    EXPECT_EQ(Settings::GetString("anti"), "on");
    EXPECT_EQ(Settings::GetInt("anti", 9), 9) << "a string read as int gives the default";
}

TEST_F(SettingsStore, EmptyStringAndZeroAreStoredValuesNotMissing) {
    engine::Settings::SetString("empty", "");
    engine::Settings::SetInt("zero", 0);
    // The defaults used below differ from the stored values, so taking an empty string or a zero
    // for a missing key would show.
    EXPECT_TRUE(engine::Settings::HasKey("empty"));
    EXPECT_EQ(engine::Settings::GetString("empty", "default"), "");
    EXPECT_EQ(engine::Settings::GetInt("zero", 5), 0);
}

TEST_F(SettingsStore, KeysAndValuesAreDataNeverSql) {
    // The quote would end a string literal if the key were pasted into a statement. The row
    // "other" is the witness: a DROP or DELETE that ran would take it along.
    const std::string key = "x'); DROP TABLE settings; --";
    const std::string value = "it's \"quoted\"; DELETE FROM settings;";
    engine::Settings::SetString("other", "kept");
    engine::Settings::SetString(key, value);
    EXPECT_EQ(engine::Settings::GetString(key), value);
    EXPECT_EQ(engine::Settings::GetString("other"), "kept");
    engine::Settings::DeleteKey(key);
    EXPECT_FALSE(engine::Settings::HasKey(key));
    EXPECT_EQ(engine::Settings::GetString("other"), "kept");
}

TEST_F(SettingsStore, DeleteKeyAndDeleteAll) {
    engine::Settings::SetInt("a", 1);
    engine::Settings::SetInt("b", 2);
    engine::Settings::DeleteKey("a");
    // Deleting a key that was never set is no error and leaves the other keys alone.
    engine::Settings::DeleteKey("never-set");
    EXPECT_FALSE(engine::Settings::HasKey("a"));
    EXPECT_TRUE(engine::Settings::HasKey("b"));
    engine::Settings::DeleteAll();
    EXPECT_FALSE(engine::Settings::HasKey("b"));
}

TEST_F(SettingsStore, ValuesSurviveClosingAndReopening) {
    engine::Settings::SetInt("updateLaunch", 1);
    engine::Settings::SetString("unzipKey", "v2");
    // Nothing reopens the store explicitly; the next read does so.
    engine::Settings::Close();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "settings.db"));
    EXPECT_EQ(engine::Settings::GetInt("updateLaunch"), 1);
    EXPECT_EQ(engine::Settings::GetString("unzipKey"), "v2");
}

TEST_F(SettingsStore, EveryCommittedSetSurvivesAKilledProcess) {
    engine::Settings::Close();  // the child must not share the parent's connection
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens a connection of its own with the first call. Each value must be
        // committed by the time its call returns, since the kill leaves no later chance to write
        // it.
        for (int i = 0; i < 200; ++i) engine::Settings::SetInt("k" + std::to_string(i), i * 3);
        engine::Settings::SetString("last", "written");
        raise(SIGKILL);  // no close, no flush, no destructors
        // Reached only if the signal fails to end the child; it keeps the child from running the
        // rest of the tests, and the parent then notices the missing signal.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The default of -1 is not a multiple that any key could hold, so a lost value cannot pass for
    // a stored one.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(engine::Settings::GetInt("k" + std::to_string(i), -1), i * 3) << i;
    EXPECT_EQ(engine::Settings::GetString("last"), "written");
}

TEST_F(SettingsStore, AnUnusableFolderFallsBackToASessionStore) {
    const std::string blocker = folder + "/file";
    { std::FILE* f = std::fopen(blocker.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    engine::Settings::Close();
    // No database can be created below a plain file, yet values set now must still read back while
    // the store stays open.
    engine::Paths::SetPersistentDataPath(blocker);  // a file, not a folder
    engine::Settings::SetInt("a", 4);
    EXPECT_EQ(engine::Settings::GetInt("a"), 4);
}

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// What a connection of its own makes of the file: "ok", or why not.
std::string CheckWithOwnConnection(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string verdict;
    // Without the create flag a missing file is an error and not a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // The check stops at the first problem and gives a single row, "ok" for a sound file. A
        // file that is no database fails in prepare or step, and the connection's error text
        // becomes the verdict.
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1);", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        // The statement goes first, because `sqlite3_close` refuses to close a connection that
        // still has one. Finalizing a null statement does nothing.
        sqlite3_finalize(stmt);
    } else {
        // SQLite usually provides a handle even when opening fails, so that the error can be read
        // from it; a null handle means it had no memory for one.
        verdict = db ? sqlite3_errmsg(db) : "out of memory";
    }
    sqlite3_close(db);
    return verdict;
}

// Wraps the default file system of SQLite while it lives, so that the busy
// waits of the settings store take no real time and a test can act at the
// first wait. Connections opened before it keep the plain one; both share
// the same file locks. The settings store is closed when it ends.
class InstantSleeps {
public:
    InstantSleeps() {
        mBase = sqlite3_vfs_find(nullptr);
        // Copies the function table of the default file system, so files and locks behave as
        // before and only the name and the sleep differ. The list link belongs to SQLite and is
        // cleared in the copy.
        mVfs = *mBase;
        mVfs.pNext = nullptr;
        mVfs.zName = "instant-sleeps";
        mVfs.xSleep = &Sleep;
        // Set before the registration below, since `Sleep` uses this pointer without checking it.
        Current() = this;
        // The 1 makes this the default, so connections opened from now on without naming a file
        // system get it.
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~InstantSleeps() {
        engine::Settings::Close();  // its connection may use this file system
        sqlite3_vfs_unregister(&mVfs);
        sqlite3_vfs_register(mBase, 1);
        Current() = nullptr;
    }
    // SQLite keeps the address of `mVfs`, and `Current` that of the object, so it must stay where
    // it was made.
    InstantSleeps(const InstantSleeps&) = delete;
    InstantSleeps& operator=(const InstantSleeps&) = delete;

    std::function<void()> atFirstSleep;
    int sleeps = 0;
    long long sleptMicroseconds = 0;

private:
    // SQLite calls a plain function with no room for the object, which is therefore found through
    // this static pointer. Only one object can be in use at a time.
    static InstantSleeps*& Current() {
        static InstantSleeps* current = nullptr;
        return current;
    }
    static int Sleep(sqlite3_vfs*, int microseconds) {
        InstantSleeps* self = Current();
        // The counter is raised before it is tested, so the action runs at the first wait and at
        // no later one.
        if (++self->sleeps == 1 && self->atFirstSleep) self->atFirstSleep();
        self->sleptMicroseconds += microseconds;
        // Reports the whole wait as done, although no time has passed.
        return microseconds;
    }

    sqlite3_vfs* mBase = nullptr;
    sqlite3_vfs mVfs{};
};

// A second connection that holds the store's file exclusively until closed.
class LockHolder {
public:
    explicit LockHolder(const fs::path& path) {
        sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE, nullptr);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode
        // shuts them out too. A constructor cannot use ASSERT, so the outcome is kept in `rc` for
        // the test to check.
        rc = sqlite3_exec(mDb, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // May be called early and again by the destructor; clearing the pointer makes the second call
    // do nothing. Closing the connection rolls back its open transaction and drops the lock.
    void Release() {
        if (mDb) sqlite3_close(mDb);
        mDb = nullptr;
    }
    int rc = SQLITE_OK;

private:
    sqlite3* mDb = nullptr;
};

struct SettingsRepair : SettingsStore {
    fs::path store() const { return fs::path(folder) / "settings.db"; }

    // A store of a dozen pages: 40 keys with 1000-character values.
    void MakeRealStore() {
        // The values alone take 40 * 1000 = 40,000 bytes, more than nine pages of 4096 (36,864),
        // so the page that a later test overwrites is sure to exist.
        for (int i = 0; i < 40; ++i)
            engine::Settings::SetString("key" + std::to_string(i), std::string(1000, 'v'));
        engine::Settings::SetInt("kept", 1);
        // Folds the log into the main file, so a test can damage or compare that one file and have
        // the whole store.
        engine::Settings::Close();
        ASSERT_GT(fs::file_size(store()), 9 * 4096u);
        ASSERT_FALSE(fs::exists(store().string() + "-wal")) << "a closed store has folded its log in";
    }

    // Names in the folder that start with "settings.db.damaged-".
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // `rfind` with position 0 can match only at the start, which makes it a prefix test.
            // Logs and indexes of moved stores match as well.
            if (name.rfind("settings.db.damaged-", 0) == 0) names.push_back(name);
        }
        return names;
    }
};

// Each action starts from an emptied folder and leaves a damaged file at the store's path, with
// the settings closed.
struct DamageCase {
    const char* name;
    std::function<void(SettingsRepair&)> damage;
};

TEST_F(SettingsRepair, ADamagedStoreIsMovedAsideAndANewOneKeepsWhatIsSetFromThen) {
    const DamageCase cases[] = {
        {"garbage bytes", [](SettingsRepair& t) { WriteBytes(t.store(), std::string(9000, '\xa5')); }},
        {"a few garbage bytes", [](SettingsRepair& t) { WriteBytes(t.store(), "not a store"); }},
        {"cut short after its first pages",
         [](SettingsRepair& t) {
             t.MakeRealStore();
             // Two of at least ten pages remain, so the file still begins like a sound store.
             fs::resize_file(t.store(), 2 * 4096);
         }},
        {"a table page overwritten",
         [](SettingsRepair& t) {
             t.MakeRealStore();
             std::string bytes = ReadBytes(t.store());
             // Replaces the ninth page, bytes 32,768 to 36,863, with the same number of bytes, so
             // the file keeps its length and its header.
             bytes.replace(8 * 4096, 4096, std::string(4096, '\xa5'));
             WriteBytes(t.store(), bytes);
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::Close();
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        c.damage(*this);
        // This check opens the file and may itself leave a log or index behind, so the bytes and
        // companions to compare with are recorded only after it.
        ASSERT_NE(CheckWithOwnConnection(store()), "ok") << "the fixture must really be damaged";
        const std::string damagedBytes = ReadBytes(store());
        std::vector<std::string> companions;  // the log and index left beside the damaged file
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(store().string() + suffix)) companions.push_back(suffix);

        // Must exist before the next call, because the damage is found, and the warning given,
        // when that call opens the store.
        poke::test::LogCapture log;
        engine::Settings::SetString("LANGUAGE", "eng");
        EXPECT_EQ(engine::Settings::GetString("LANGUAGE"), "eng");
        engine::Settings::Close();

        const std::vector<std::string> copies = DamagedCopies();
        // One moved database plus whatever lay beside it; a second move or a companion left behind
        // would change the count.
        ASSERT_EQ(copies.size(), 1 + companions.size());
        // The database's own copy has the shortest name; its log and index add "-wal" and "-shm".
        const auto shorter = [](const std::string& a, const std::string& b) { return a.size() < b.size(); };
        const fs::path copy = fs::path(folder) / *std::min_element(copies.begin(), copies.end(), shorter);
        EXPECT_EQ(ReadBytes(copy), damagedBytes) << copy;
        for (const std::string& suffix : companions)
            EXPECT_TRUE(fs::exists(copy.string() + suffix)) << suffix;
        EXPECT_EQ(log.Count(engine::LogType::Warning, copy.string()), 1)
            << "the warning names the moved file";
        EXPECT_FALSE(log.Has("session only"));

        // A second open finds the new store sound and what was set in it.
        EXPECT_EQ(CheckWithOwnConnection(store()), "ok");
        EXPECT_EQ(engine::Settings::GetString("LANGUAGE"), "eng");
        EXPECT_EQ(DamagedCopies().size(), copies.size()) << "a repaired store is not moved again";
    }
}

TEST_F(SettingsRepair, ABusyStoreIsWaitedForThenUsedForThisSessionOnlyAndLeftAsItIs) {
    MakeRealStore();
    const std::string before = ReadBytes(store());
    {
        // Opened before the sleeps are replaced, so the holder runs on the plain file system. On
        // leaving the block the objects go in reverse order: the session store is closed first and
        // the lock released after it.
        LockHolder holder(store());
        ASSERT_EQ(holder.rc, SQLITE_OK);
        InstantSleeps sleeps;
        poke::test::LogCapture log;
        engine::Settings::SetInt("session", 5);
        EXPECT_EQ(engine::Settings::GetInt("session"), 5);
        // A full second of waiting is asked for, but it is only added up and not slept.
        EXPECT_GE(sleeps.sleptMicroseconds, 1'000'000) << "the store waits a while before it gives up";
        EXPECT_TRUE(log.Has("session only"));
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
        // A busy file is not a damaged one, so it must be neither changed nor moved.
        EXPECT_EQ(ReadBytes(store()), before);
        EXPECT_TRUE(DamagedCopies().empty());
    }
    // The store was closed at the end of the block, so this opens the real file: the old value is
    // there and the one set for the session is not.
    EXPECT_EQ(engine::Settings::GetInt("kept"), 1);
    EXPECT_FALSE(engine::Settings::HasKey("session"));
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SettingsRepair, ALockHeldBrieflyIsWaitedOutAndTheStoreUsed) {
    MakeRealStore();
    LockHolder holder(store());
    ASSERT_EQ(holder.rc, SQLITE_OK);
    InstantSleeps sleeps;
    // Frees the file during the first wait, so that a later attempt succeeds. `holder` is declared
    // before `sleeps` and so is still alive whenever this can run.
    sleeps.atFirstSleep = [&] { holder.Release(); };
    poke::test::LogCapture log;
    EXPECT_EQ(engine::Settings::GetInt("kept"), 1);
    // Shows that the lock was really met; without it the test would also pass if the store had
    // opened at once.
    EXPECT_GE(sleeps.sleeps, 1);
    EXPECT_FALSE(log.Has("session only"));
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SettingsRepair, AnUnreadableStoreIsUsedForThisSessionOnlyAndLeftAsItIs) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    MakeRealStore();
    const std::string before = ReadBytes(store());
    // Makes opening fail for a reason other than damage, which must not cause the file to be
    // moved.
    fs::permissions(store(), fs::perms::none);
    poke::test::LogCapture log;
    engine::Settings::SetInt("session", 5);
    EXPECT_EQ(engine::Settings::GetInt("session"), 5);
    // Ends the session store, so that the reads after the mode is restored open the file itself.
    engine::Settings::Close();
    EXPECT_TRUE(log.Has("session only"));
    EXPECT_TRUE(DamagedCopies().empty());
    // Needed before the comparison, since `ReadBytes` returns an empty string for a file it cannot
    // open.
    fs::permissions(store(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(store()), before);
    EXPECT_EQ(engine::Settings::GetInt("kept"), 1);
    EXPECT_FALSE(engine::Settings::HasKey("session"));
}

}  // namespace
}  // namespace engine

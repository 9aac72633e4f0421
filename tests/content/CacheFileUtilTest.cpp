/*
 * Runs CacheFileUtil on real files in the cache folder under the persistent data path. Records
 * must come back from their JSON text unchanged, while a missing, damaged or refused file gives a
 * default record. Failures show up as error lines, which the tests count with LogCapture, and not
 * as exceptions. Put plants a file as raw bytes and Text reads one back, so file contents are
 * checked apart from the code under test. Some tests rely on the cache folder being absent after
 * the reset in SetUp.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/CacheFileUtil.h"
#include "client/core/CoreTestReset.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "tests/content/CacheRecords.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;
using test::LoginRecord;
using test::MaintainRecord;

class CacheFileUtilTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }

    static fs::path Data() { return fs::path(engine::Paths::PersistentDataPath()); }
    static fs::path Cache(const std::string& name) { return Data() / "cache" / name; }
    // Binary mode brings the bytes to disk unchanged, broken UTF-8 included. The unnamed stream
    // closes at the end of its statement, so the text is written out before the caller goes on.
    static void Put(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Gives empty text for a file that cannot be opened, so a missing file and an empty one look
    // the same here.
    static std::string Text(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Each field differs from its default, so one lost on the way would break the comparison. The
    // half second in time is exact in a double and can be compared with ==.
    static LoginRecord Sample() {
        LoginRecord r;
        r.key = "k1";
        r.token = "t0k";
        r.account = "acc";
        r.id = "1001";
        r.states = 2;
        r.message = "ok";
        r.areaId = 65;
        r.ip = "10.0.0.1";
        r.port = 9001;
        r.time = 1767225600.5;
        return r;
    }
};

// A missing file is the normal first run and logs nothing, unlike a damaged one.
TEST_F(CacheFileUtilTest, MissingFileGivesDefaultsSilently) {
    test::LogCapture log;
    EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), LoginRecord{});
    EXPECT_EQ(CacheFileUtil::ReadFile<MaintainRecord>("servermaintain.txt"), MaintainRecord{});
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CacheFileUtilTest, SaveCreatesTheFolderAndReadsBack) {
    ASSERT_FALSE(fs::exists(Data() / "cache"));
    CacheFileUtil::SaveFile(Sample(), "logincache.txt");
    EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), Sample());

    // Indented for people, fields in the record's order.
    std::string text = Text(Cache("logincache.txt"));
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" check.
    EXPECT_EQ(text.rfind("{\n    \"key\": \"k1\",\n    \"token\": \"t0k\",", 0), 0u) << text;
    EXPECT_LT(text.find("\"ip\""), text.find("\"port\""));

    MaintainRecord m{"login-hash", "back at 10:00"};
    CacheFileUtil::SaveFile(m, "servermaintain.txt");
    EXPECT_EQ(CacheFileUtil::ReadFile<MaintainRecord>("servermaintain.txt"), m);
}

TEST_F(CacheFileUtilTest, SaveReplacesTheWholeFileAndLeavesNoTemporary) {
    LoginRecord big = Sample();
    // Makes the first file far longer than the second. A save that wrote over it without
    // truncating would leave a tail behind and break the JSON.
    big.message = std::string(5000, 'x');
    CacheFileUtil::SaveFile(big, "logincache.txt");
    CacheFileUtil::SaveFile(Sample(), "logincache.txt");
    EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), Sample());
    for (auto& entry : fs::directory_iterator(Data() / "cache"))
        EXPECT_EQ(entry.path().filename(), "logincache.txt");
}

TEST_F(CacheFileUtilTest, DamagedFilesGiveDefaultsAndOneErrorNamingThePath) {
    const char* contents[] = {
        "not json at all",
        "",
        "{\"key\": \"k1\"",
        "[1, 2, 3]",
        "42",
        "null",
        "{\"states\": \"two\"}",
        "{\"port\": 1e999}",
        "{\"port\": 9767625600.5}",
        "{\"port\": 9767625600}",
        "{\"port\": 80.5}",
        "{\"key\": \"\\ud800\"}",
        "\xff\xfe{}",
    };
    for (const char* content : contents) {
        Put(Cache("logincache.txt"), content);
        test::LogCapture log;
        EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), LoginRecord{}) << content;
        ASSERT_EQ(log.Errors().size(), 1u) << content;
        EXPECT_EQ(log.Errors()[0].rfind("file:" + Cache("logincache.txt").string() + ",", 0), 0u)
            << log.Errors()[0];
    }
}

TEST_F(CacheFileUtilTest, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
    Put(Cache("logincache.txt"), R"({"key": "k9", "port": 18090, "surprise": [1, {"a": 2}]})");
    LoginRecord expected;
    expected.key = "k9";
    expected.port = 18090;
    EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), expected);

    Put(Cache("servermaintain.txt"), R"({"hash": "h"})");
    // The absent content takes "none" from the struct's own initializer, not empty text.
    EXPECT_EQ(CacheFileUtil::ReadFile<MaintainRecord>("servermaintain.txt"), (MaintainRecord{"h", "none"}));
}

TEST_F(CacheFileUtilTest, UnreadablePlaceIsLogged) {
    fs::create_directories(Cache("logincache.txt"));  // a folder where the file should be
    test::LogCapture log;
    EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>("logincache.txt"), LoginRecord{});
    // The save gets as far as its temporary file, but a file cannot be renamed over a folder. This
    // is the second of the two errors; the read above logged the first.
    CacheFileUtil::SaveFile(Sample(), "logincache.txt");
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(fs::is_directory(Cache("logincache.txt")));
    for (auto& entry : fs::directory_iterator(Data() / "cache"))  // the refused rename's temporary went
        EXPECT_EQ(entry.path().filename(), "logincache.txt");
}

TEST_F(CacheFileUtilTest, SaveFlushesTheRecordBeforeItsRenameAndTheFolderAfterIt) {
    // Saved before the observer is set, so an old record stands on disk and its flushes are not
    // counted.
    CacheFileUtil::SaveFile(Sample(), "logincache.txt");
    const std::string before = Text(Cache("logincache.txt"));
    LoginRecord next = Sample();
    next.token = "t1k";
    // What lies on disk at each flush: the temporary whole while the old record
    // still stands, then the folder with the new record in place.
    struct Flush {
        std::string path;
        std::string target;
        std::string written;
    };
    std::vector<Flush> flushes;
    // Takes its snapshot at the moment of each flush, because the old record can no longer be seen
    // once the save returns. A folder is no regular file, so its written text stays empty.
    engine::AssetFiles::SetSyncObserver([&](const std::string& path) {
        flushes.push_back({path, Text(Cache("logincache.txt")), fs::is_regular_file(path) ? Text(path) : ""});
    });
    CacheFileUtil::SaveFile(next, "logincache.txt");
    // The observer refers to locals of this test and must be gone before they are.
    engine::AssetFiles::SetSyncObserver(nullptr);
    const std::string after = Text(Cache("logincache.txt"));
    // The two tokens differ in one character; without that, the old and new contents could not be
    // told apart below.
    ASSERT_NE(after, before);
    ASSERT_EQ(flushes.size(), 2u);
    EXPECT_EQ(fs::path(flushes[0].path).parent_path(), Data() / "cache");
    // The temporary has its own name but lies in the target's folder, which keeps the rename
    // within one file system.
    EXPECT_NE(fs::path(flushes[0].path).filename(), "logincache.txt");
    EXPECT_EQ(flushes[0].written, after);
    EXPECT_EQ(flushes[0].target, before);
    EXPECT_EQ(fs::path(flushes[1].path), Data() / "cache");
    EXPECT_EQ(flushes[1].target, after);
}

TEST_F(CacheFileUtilTest, SaveWhereNoFolderCanBeMadeIsLoggedOnce) {
    // One name lies directly in the cache folder and the other one level deeper, so the failure is
    // met at both depths and must still give a single error.
    for (const char* name : {"logincache.txt", "login/facebookcache1.txt"}) {
        fs::remove_all(Data() / "cache");
        Put(Data() / "cache", "a file where the folder should be");
        test::LogCapture log;
        CacheFileUtil::SaveFile(Sample(), name);
        ASSERT_EQ(log.Errors().size(), 1u) << name;
        EXPECT_NE(log.Errors()[0].find(Cache(name).string()), std::string::npos) << log.Errors()[0];
        // The save must not clear the obstacle away to make room for its folder.
        EXPECT_TRUE(fs::is_regular_file(Data() / "cache")) << name;
    }
}

TEST_F(CacheFileUtilTest, NoRecordIsLoggedAndLeavesTheFile) {
    CacheFileUtil::SaveFile(Sample(), "logincache.txt");
    std::string before = Text(Cache("logincache.txt"));
    test::LogCapture log;
    // The cast gives the null pointer a record type; a bare nullptr would leave the template
    // nothing to deduce.
    CacheFileUtil::SaveFile(static_cast<const LoginRecord*>(nullptr), "logincache.txt");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"need save type is null !"}));
    EXPECT_EQ(Text(Cache("logincache.txt")), before);
}

TEST_F(CacheFileUtilTest, TextThatIsNotUtf8IsStillSaved) {
    LoginRecord r = Sample();
    // 0xC3 opens a two-byte sequence, but a space follows it. That one byte becomes the three
    // bytes of U+FFFD, and the rest of the text survives.
    r.message = "bad \xc3 byte";
    CacheFileUtil::SaveFile(r, "logincache.txt");
    LoginRecord back = CacheFileUtil::ReadFile<LoginRecord>("logincache.txt");
    EXPECT_EQ(back.key, "k1");
    EXPECT_EQ(back.message, "bad \xef\xbf\xbd byte");  // U+FFFD in place of the broken byte
}

TEST_F(CacheFileUtilTest, SubFoldersAndDelete) {
    // Capturing from the start means the nested save and all three deletes have to pass without an
    // error.
    test::LogCapture log;
    CacheFileUtil::SaveFile(Sample(), "login/facebookcache1.txt");
    EXPECT_TRUE(fs::exists(Cache("login/facebookcache1.txt")));
    CacheFileUtil::DeleteFile("login/facebookcache1.txt");
    EXPECT_FALSE(fs::exists(Cache("login/facebookcache1.txt")));
    CacheFileUtil::DeleteFile("login/facebookcache1.txt");  // already gone: nothing
    CacheFileUtil::DeleteFile("never.txt");
    EXPECT_TRUE(log.Errors().empty());
}

// Each name is refused by the read, the save and the delete, with one error apiece. The rule is
// stricter than staying inside: "a//b.txt", "./x.txt" and "sp ace.txt" lead nowhere else and are
// refused too.
TEST_F(CacheFileUtilTest, NamesCannotLeaveTheCacheFolder) {
    Put(Data() / "victim.txt", R"({"key": "outside"})");
    const char* names[] = {"../victim.txt", "/victim.txt", "a/../../victim.txt",    "..",
                           "a//b.txt",      "./x.txt",     "a\\..\\..\\victim.txt", "",
                           "na\nme.txt",    "sp ace.txt"};
    for (const char* name : names) {
        test::LogCapture log;
        EXPECT_EQ(CacheFileUtil::ReadFile<LoginRecord>(name), LoginRecord{}) << name;
        CacheFileUtil::SaveFile(Sample(), name);
        CacheFileUtil::DeleteFile(name);
        EXPECT_EQ(log.Errors().size(), 3u) << name;
    }
    EXPECT_EQ(Text(Data() / "victim.txt"), R"({"key": "outside"})");
    // The refusal comes before any folder is made, so rejected saves leave no trace.
    EXPECT_FALSE(fs::exists(Data() / "cache"));
}

TEST_F(CacheFileUtilTest, ExpiryStamps) {
    using std::chrono::system_clock;
    // Read once before the stamps are made; the tolerance of one second covers the time that
    // passes in between.
    auto now = system_clock::time_point(std::chrono::milliseconds(engine::Clock::Instance().UtcNowMs()));
    auto within = [](system_clock::time_point a, system_clock::time_point b, double seconds) {
        return std::abs(std::chrono::duration<double>(a - b).count()) <= seconds;
    };
    EXPECT_TRUE(within(CacheFileUtil::GetDate(CacheFileUtil::GetSaveTime(0)), now, 1));
    EXPECT_TRUE(
        within(CacheFileUtil::GetDate(CacheFileUtil::GetSaveTime(7)), now + std::chrono::hours(24 * 7), 1));
    EXPECT_TRUE(
        within(CacheFileUtil::GetDate(CacheFileUtil::GetSaveTime(-1)), now - std::chrono::hours(24), 1));
    // 10000 days are 864,000,000 s, or 864,000,000,000 ms, so a count kept in 32-bit milliseconds
    // would overflow.
    EXPECT_DOUBLE_EQ(CacheFileUtil::GetSaveTime(10000) - CacheFileUtil::GetSaveTime(0), 10000.0 * 86400);

    // Stamps from a damaged file stay usable: far ones compare as far, NaN as 1970.
    EXPECT_GT(CacheFileUtil::GetDate(1e300), now + std::chrono::hours(24 * 365 * 100));
    // Seconds this large do not fit the clock's integer ticks, and converting them unchecked would
    // be undefined, so GetDate has to bound them on both sides.
    EXPECT_LT(CacheFileUtil::GetDate(-1e300), system_clock::time_point{});
    // NaN compares false with both limits and slips through a plain clamp, so it needs a case of
    // its own.
    EXPECT_EQ(CacheFileUtil::GetDate(std::nan("")), system_clock::time_point{});
}

}  // namespace
}  // namespace poke

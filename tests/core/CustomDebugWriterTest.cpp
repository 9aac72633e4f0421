/*
 * Checks the log writer from the buffered line to the file on disk and the upload to a server.
 * Lines collect in a buffer and are appended to a file named after the role and the UTC+8 day,
 * when enough have gathered, an error arrives, time has passed or the application quits. The
 * writer is a shared instance, so the fixtures pin the clock and point the upload at a local HTTP
 * peer before they use it. Uploads and some warnings need engine frames to make progress, so the
 * tests step these by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/MainThreadActionHandle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// 2026-01-02 03:04:05 in UTC+8.
constexpr int64_t kUtcMs = 1767225600000LL + (19 * 3600 + 4 * 60 + 5) * 1000LL;

// Reads in binary so that line ends are compared as stored. A file that does not exist gives an
// empty string, so a failed write shows up as missing text.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counts matches that do not overlap. The searched text must not be empty, because the search
// moves on by its length and would otherwise stay in place for ever.
int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class WriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is pinned before the writer is fetched, as both the stamps and the file names
        // in the tests depend on it.
        engine::Clock::Instance().SetManualUtcBaseMs(kUtcMs);
        engine::Log::SetEcho(false);
        writer = &CustomDebugWriter::Instance();
        dir = writer->SaveDir();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    fs::path File(const std::string& name) const { return fs::path(dir) / name; }
    static void Frame() { engine::Engine::Instance().Step(1.0 / 30); }

    CustomDebugWriter* writer = nullptr;
    std::string dir;
};

TEST_F(WriterTest, LinesCarryTimeLevelAndStackForWarningsOnly) {
    EXPECT_EQ(dir, engine::Paths::PersistentDataPath() + "/Log/");
    EXPECT_TRUE(fs::is_directory(dir));
    CustomDebug::LogWarning("x");
    CustomDebug::Log("x");
    // Called directly so that the stack text is known. The stack follows on a new line after the
    // message; the warning above shows the same newline with nothing behind it, and the plain log
    // line has neither.
    writer->LogCallBack("y", "at Foo()", LogType::Exception);
    auto lines = writer->BufferedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[26/01/02  03:04:05]\tWarning:x\n");
    EXPECT_EQ(lines[1], "[26/01/02  03:04:05]\tLog:x");
    EXPECT_EQ(lines[2], "[26/01/02  03:04:05]\tException:y\nat Foo()");
}

TEST_F(WriterTest, WritesAtTheThirtyFirstLineAtAnErrorAndAfterTenMinutes) {
    const fs::path today = File("log_000_20260102.txt");
    // Thirty lines stay in memory, and the next one pushes all 31 out in one append.
    for (int i = 1; i <= 30; ++i) CustomDebug::Log("line " + std::to_string(i));
    EXPECT_FALSE(fs::exists(today));
    CustomDebug::Log("line 31");
    std::string text = ReadAll(today);
    EXPECT_EQ(CountOf(text, "\tLog:line "), 31);
    // Compares the position of the last match with the size of the text minus the pattern, which
    // checks that the file ends with this line and its two newlines.
    EXPECT_EQ(text.rfind("]\tLog:line 31\n\n"), text.size() - std::string("]\tLog:line 31\n\n").size());
    EXPECT_TRUE(writer->BufferedLines().empty());

    CustomDebug::Log("a");
    CustomDebug::LogError("b");
    text = ReadAll(today);
    // The error takes the waiting line "a" with it, in order. It ends in three newlines because
    // its own empty stack part adds one to the two that follow each entry.
    EXPECT_NE(text.find("\tLog:a\n\n[26/01/02  03:04:05]\tError:b\n\n\n"), std::string::npos);

    CustomDebug::Log("quiet");
    // Exactly 600 seconds after the last write is not enough; the limit must be passed, which the
    // extra second below does. The time is checked when a line arrives, so "late" is what triggers
    // the write.
    engine::Clock::Instance().Advance(600.0);
    CustomDebug::Log("not yet");
    EXPECT_EQ(writer->BufferedLines().size(), 2u);
    engine::Clock::Instance().Advance(1.0);
    CustomDebug::Log("late");
    EXPECT_TRUE(writer->BufferedLines().empty());
    EXPECT_NE(ReadAll(today).find("\tLog:late\n\n"), std::string::npos);

    // An exception line starts the upload but forces no write.
    CustomDebug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(writer->BufferedLines().size(), 1u);
}

TEST_F(WriterTest, FileNameFollowsTheRoleAndTheUtc8Day) {
    CustomDebug::Log("before login");
    // The file name is chosen when the buffer is written, not when a line is logged. "before
    // login" is still in memory at this point and so ends up in the file of role 777.
    writer->SetRoleId("777");
    CustomDebug::LogError("after login");
    EXPECT_FALSE(fs::exists(File("log_000_20260102.txt")));
    std::string text = ReadAll(File("log_777_20260102.txt"));
    EXPECT_NE(text.find("before login"), std::string::npos);

    // 03:04:05 plus 21 hours is past midnight in UTC+8.
    engine::Clock::Instance().Advance(21 * 3600.0);
    CustomDebug::LogError("next day");
    EXPECT_NE(ReadAll(File("log_777_20260103.txt")).find("next day"), std::string::npos);
}

// Every character in these ids other than a letter, a digit or a hyphen turns into a hyphen, one
// for one, so "../../etc" becomes six hyphens and "etc". The underscore is replaced as well, since
// it separates the fields of the file name.
TEST_F(WriterTest, RoleIdsAreMappedToSafeFileNames) {
    struct Case {
        std::string role, file;
    };
    for (const Case& c : std::vector<Case>{{"777", "777"},
                                           {"a_b", "a-b"},
                                           {"../../etc", "------etc"},
                                           {"x/y\\z", "x-y-z"},
                                           {"Ab-9", "Ab-9"}}) {
        EXPECT_EQ(CustomDebugWriter::FileRoleId(c.role), c.file) << c.role;
    }
    writer->SetRoleId("r_1/..");
    CustomDebug::LogError("kept inside");
    EXPECT_TRUE(fs::exists(File("log_r-1---_20260102.txt")));
    std::vector<std::string> names;
    // The whole folder is listed, so a file under a second name would fail the test too.
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"log_r-1---_20260102.txt"}));
}

TEST_F(WriterTest, BufferedLinesReachTheFileAtQuit) {
    // One plain line meets none of the other conditions for a write, so only the quit can bring it
    // to the file.
    CustomDebug::Log("last words");
    engine::Application::Quit();
    engine::Application::DeliverQuit();
    EXPECT_NE(ReadAll(File("log_000_20260102.txt")).find("last words"), std::string::npos);
    EXPECT_TRUE(writer->BufferedLines().empty());
}

TEST_F(WriterTest, FailingAppendWarnsOncePerRunAndKeepsTheLines) {
    test::LogCapture log;
    MainThreadActionHandle::Instance();
    Frame();
    // dir ends in a slash, so parent_path() removes just the slash and names the Log entry itself.
    // Putting a regular file there makes every append fail.
    fs::remove_all(dir);
    { std::ofstream blocker(fs::path(dir).parent_path()); }  // a file where the folder was
    CustomDebug::LogError("one");
    CustomDebug::LogError("two");
    CustomDebug::LogError("three");
    Frame();  // the warning comes back as a line of its own, and warns no more
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "failed to append the log file"), 1);
    // Three errors and the one warning are waiting. A warning for each failed append would itself
    // become a new line to write, so only the first failure of a run warns.
    EXPECT_EQ(writer->BufferedLines().size(), 4u);

    fs::remove(fs::path(dir).parent_path());
    fs::create_directories(dir);
    // The first line after the repair writes the whole buffer, oldest first, so the lines kept
    // during the failure come before it. A successful write also ends the run of failures.
    CustomDebug::LogError("four");
    std::string text = ReadAll(File("log_000_20260102.txt"));
    EXPECT_LT(text.find("Error:one"), text.find("Error:four"));
    EXPECT_EQ(CountOf(text, "\tError:"), 4);

    // A new run of failures warns again.
    fs::remove_all(dir);
    { std::ofstream blocker(fs::path(dir).parent_path()); }
    CustomDebug::LogError("five");
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "failed to append the log file"), 2);
    fs::remove(fs::path(dir).parent_path());
}

TEST_F(WriterTest, FailingAppendKeepsTheNewestLinesAndCountsTheDropped) {
    fs::remove_all(dir);
    { std::ofstream blocker(fs::path(dir).parent_path()); }  // a file where the folder was
    const size_t extra = 7;
    for (size_t i = 0; i < CustomDebugWriter::kMaxBufferedLines + extra; ++i) {
        CustomDebug::Log("line " + std::to_string(i) + ".");
    }
    std::vector<std::string> lines = writer->BufferedLines();
    // The extra entry is the notice at the front; it does not count towards the limit.
    ASSERT_EQ(lines.size(), CustomDebugWriter::kMaxBufferedLines + 1);
    EXPECT_EQ(lines.front(), "dropped 7 log lines: the log file could not be written");
    EXPECT_NE(lines[1].find("Log:line 7."), std::string::npos);
    EXPECT_NE(lines.back().find("Log:line 10006."), std::string::npos);

    // Once the file can be written, the notice goes first and the count starts over.
    fs::remove(fs::path(dir).parent_path());
    fs::create_directories(dir);
    writer->Write2Tex();
    const std::string text = ReadAll(File("log_000_20260102.txt"));
    // In the buffer the notice is bare text; in the file it appears as a line at Log level.
    EXPECT_EQ(CountOf(text, "Log:dropped 7 log lines: the log file could not be written"), 1);
    EXPECT_LT(text.find("dropped 7 log lines"), text.find("Log:line 7."));
    EXPECT_EQ(text.find("Log:line 6."), std::string::npos);
    EXPECT_EQ(CountOf(text, "\tLog:line "), static_cast<int>(CustomDebugWriter::kMaxBufferedLines));
    EXPECT_TRUE(writer->BufferedLines().empty());
}

TEST(WriterCleanUp, DeletesByCalendarDaysAndLeavesOtherNames) {
    struct Case {
        int64_t utcMs;  // "today" in UTC+8 is the day after 16:00 UTC of the day before
        std::string file;
        bool deleted;
    };
    // The first number is midnight UTC on 1 January 2026, and whole days of 86400000 ms are added
    // to it.
    const int64_t jan7 = 1767225600000LL + 6 * 86400000LL;   // 2026-01-07 08:00 UTC+8
    const int64_t feb1 = 1767225600000LL + 31 * 86400000LL;  // 2026-02-01 08:00 UTC+8
    // A file is deleted when its day lies more than five calendar days back. On 1 February, 27
    // January is five days away and stays, while 26 January is six and goes. Subtracting the names
    // as numbers would fail across the month: 20260201 - 20260131 is 70, though only one day has
    // passed.
    const std::vector<Case> cases = {
        {jan7, "log_123_20260101.txt", true},   // 6 days
        {jan7, "log_123_20260102.txt", false},  // 5 days
        {jan7, "notes.txt", false},
        {jan7, "log_a_b_c.txt", false},
        {jan7, "log_1_x.txt", false},
        {jan7, "log_1_20261399.txt", false},  // no valid date
        {jan7, "log_1_20250101.txt", true},
        {feb1, "log_1_20260131.txt", false},  // one day, whatever the numbers say
        {feb1, "log_1_20260127.txt", false},
        {feb1, "log_1_20260126.txt", true},
        {feb1, "log_000_20251231.txt", true},
    };
    for (const Case& c : cases) {
        // The writer is a shared instance, so engine and singletons are dropped for each case. The
        // clock and the old file are then set up before the new instance is fetched.
        engine::Engine::ResetForTests();
        SingleBase::DropAll();
        engine::Log::SetEcho(false);
        engine::Clock::Instance().SetManualUtcBaseMs(c.utcMs);
        const std::string dir = engine::Paths::PersistentDataPath() + "/Log/";
        fs::create_directories(dir);
        { std::ofstream(dir + c.file) << "x"; }
        CustomDebugWriter::Instance().DelatePreLogFile();
        EXPECT_EQ(!fs::exists(dir + c.file), c.deleted) << c.file;
    }
    engine::Log::SetEcho(true);
}

// The parts of a multipart body, split at the boundary of its content type.
struct Part {
    // The header lines without the blank line that ends them, and the bytes after it.
    std::string headers, data;
};
std::vector<Part> SplitMultipart(const test::HttpPeerRequest& r) {
    std::vector<Part> parts;
    std::string type = r.Header("Content-Type").value_or("");
    size_t at = type.find("boundary=");
    if (at == std::string::npos) return parts;
    // Skips the nine characters of "boundary=" and takes the rest of the header, so the boundary
    // must be its last parameter and unquoted. In the body each delimiter has two hyphens in
    // front.
    std::string boundary = "--" + type.substr(at + 9);
    const std::string& body = r.body;
    size_t pos = body.find(boundary);
    while (pos != std::string::npos) {
        size_t start = pos + boundary.size();
        // Two hyphens after the delimiter mark the end of the body.
        if (body.compare(start, 2, "--") == 0) break;
        start += 2;  // CRLF after the boundary
        // The line break before a delimiter belongs to the delimiter, so it is part of the search
        // text and stays out of the data.
        size_t next = body.find("\r\n" + boundary, start);
        if (next == std::string::npos) break;
        std::string chunk = body.substr(start, next - start);
        // The first blank line separates headers from data; later blank lines belong to the data,
        // which matters for log text.
        size_t split = chunk.find("\r\n\r\n");
        parts.push_back({chunk.substr(0, split), chunk.substr(split + 4)});
        // Steps over the line break so that pos points at the delimiter again, as the top of the
        // loop expects.
        pos = next + 2;
    }
    return parts;
}

class UploadTest : public WriterTest {
protected:
    void SetUp() override {
        // The peer is started first because its port is needed for the configuration, and both are
        // in place before the base SetUp fetches the writer.
        ASSERT_TRUE(peer.Start());
        peer.On("POST", "/api/upload/real", test::HttpPeerReply::Status(200));
        engine::Config::Set("log.uploadHost", std::string("127.0.0.1"));
        engine::Config::Set("log.uploadPort", static_cast<int>(peer.Port()));
        WriterTest::SetUp();
        MainThreadActionHandle::Instance();
        Frame();
    }
    // Steps frames until the peer holds `count` requests (bounded).
    bool StepUntil(size_t count) {
        // count is the total since the peer started, not the number of new requests. Each round
        // waits up to 5 ms, so a request that never comes ends the wait after about two seconds.
        // The three extra frames let the client handle the reply and give an unwanted further
        // request a chance to show.
        for (int i = 0; i < 400; ++i) {
            Frame();
            if (peer.WaitForRequests(count, std::chrono::milliseconds(5))) {
                for (int j = 0; j < 3; ++j) Frame();
                return true;
            }
        }
        return false;
    }
    test::HttpPeer peer;
};

TEST_F(UploadTest, AnExceptionUploadsTheRingOnceAsTheServerReadsIt) {
    CustomDebug::Log("one");
    CustomDebug::Log("two");
    CustomDebug::LogException(std::runtime_error("three"));
    CustomDebug::LogException(std::runtime_error("again"));  // at most one upload a run
    ASSERT_TRUE(StepUntil(1));
    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/upload/real");
    auto parts = SplitMultipart(requests[0]);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].headers, "Content-Disposition: form-data; name=\"file\"");
    EXPECT_EQ(parts[0].data, "file");
    EXPECT_EQ(parts[1].headers,
              "Content-Disposition: form-data; name=\"file\"; filename=\"20260102030405__000.txt\"\r\n"
              "Content-Type: application/octet-stream");
    const std::string stamp = "[26/01/02  03:04:05]\t";
    // The earlier lines come newest first and the exception that started the upload comes last.
    // "again" is missing although it was logged before any frame ran, so the content is fixed when
    // the upload starts.
    EXPECT_EQ(parts[1].data, "\n" + stamp + "Log:two\n" + stamp + "Log:one\n" + stamp + "Exception:three\n");
}

// All three texts are logged at the same level, so it is the wording that holds the first two
// back. The last one shows that an error line can start the upload too.
TEST_F(UploadTest, VetoTextsStartNoUpload) {
    for (const char* text : {"Exception in Firebase", "java.net.ConnectException: refused"}) {
        CustomDebug::LogError(text);
    }
    EXPECT_FALSE(writer->ErrorUploadStarted());
    CustomDebug::LogError("NullReferenceException");
    EXPECT_TRUE(writer->ErrorUploadStarted());
}

TEST_F(UploadTest, ServerRequestedFilesAreSentAndAMissingOneIsLogged) {
    test::LogCapture log;
    writer->SetRoleId("777");
    { std::ofstream(File("log_777_20260101.txt"), std::ios::binary) << "role lines"; }
    // One request looks for two files of that day, one of the given role and one of role 000. At
    // first only the role's file exists, so one is sent and the other is reported as a plain log
    // line.
    writer->UploadLogFile("777", "20260101");
    ASSERT_TRUE(StepUntil(1));
    EXPECT_EQ(log.Count(engine::LogType::Log, "没有log文件：log_000_20260101.txt"), 1);
    auto parts = SplitMultipart(peer.Requests().at(0));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NE(parts[1].headers.find("filename=\"log_777_20260101.txt\""), std::string::npos);
    EXPECT_EQ(parts[1].data, "role lines");

    // Both present: both go, side by side.
    { std::ofstream(File("log_000_20260101.txt"), std::ios::binary) << "guest lines"; }
    writer->UploadLogFile("777", "20260101");
    // Three in total: the one from the first half and two new ones. These may arrive in either
    // order, so their contents are compared as a set.
    ASSERT_TRUE(StepUntil(3));
    std::set<std::string> sent;
    for (size_t i = 1; i < 3; ++i) sent.insert(SplitMultipart(peer.Requests().at(i)).at(1).data);
    EXPECT_EQ(sent, (std::set<std::string>{"role lines", "guest lines"}));
}

TEST_F(UploadTest, SendingAFileReadsOutsideTheLockUpToTheLengthTaken) {
    CustomDebug::LogError("before the send");
    const std::string name = writer->saveFile();
    uint64_t taken = 0;
    // The hook runs after the length has been taken and before the content is read, which gives
    // the test a fixed moment to append to the file.
    writer->SetSendFileReadHook([&](const std::string& path, uint64_t length) {
        taken = length;
        EXPECT_EQ(fs::file_size(path), length);
        // Appends to the file being sent; would wait for ever if the send held the lock.
        std::thread other([] { CustomDebug::LogError("while the send reads"); });
        // Waiting for the thread makes sure that the new line is in the file before the send goes
        // on to read it.
        other.join();
    });
    writer->SendFile(name);
    // The hook refers to local variables of this test, so it must not stay registered in the
    // shared writer.
    writer->SetSendFileReadHook(nullptr);
    ASSERT_TRUE(StepUntil(1));
    const std::string file = ReadAll(File(name));
    ASSERT_GT(taken, 0u);
    ASSERT_GT(file.size(), taken);
    // The search starts at the taken length, which proves that the new line lies behind the part
    // that was sent.
    EXPECT_NE(file.find("Error:while the send reads", taken), std::string::npos);
    auto parts = SplitMultipart(peer.Requests().at(0));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].data, file.substr(0, taken));
}

TEST_F(UploadTest, ServerTextCannotMoveThePath) {
    test::LogCapture log;
    fs::create_directories(fs::path(dir) / "..");
    { std::ofstream(fs::path(engine::Paths::PersistentDataPath()) / "secret.txt") << "no"; }
    // The role becomes "---secret", and the empty day leaves nothing between the last underscore
    // and the extension. The name therefore stays inside the log folder, where no such file
    // exists.
    writer->UploadLogFile("../secret", "");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(peer.RequestCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Log, "没有log文件：log_---secret_.txt"), 1);
}

TEST_F(UploadTest, UnreachableEndpointIsLoggedAndWrittenAtOnce) {
    test::HttpPeer closed;
    ASSERT_TRUE(closed.Start());
    // A port that was just in use and has been closed again is very likely to refuse the
    // connection, without relying on a fixed number.
    const int deadPort = closed.Port();
    closed.Stop();
    engine::Config::Set("log.uploadPort", deadPort);
    CustomDebug::LogException(std::runtime_error("first"));
    bool logged = false;
    for (int i = 0; i < 400 && !logged; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The exception line itself forces no write, so the file appears only once the failed
        // upload has been logged as an error. That error must not start another upload.
        logged = fs::exists(File("log_000_20260102.txt")) &&
                 ReadAll(File("log_000_20260102.txt")).find("Error:failed to upload") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(WriterTest, LinesFromManyThreadsAllArrive) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) CustomDebug::Log("t" + std::to_string(t) + " " + std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    // Full batches are written while the threads run; this call brings out the remainder that is
    // too small to trigger a write. 4 threads with 100 lines each make the 400 expected below.
    writer->Write2Tex();
    EXPECT_EQ(CountOf(ReadAll(File("log_000_20260102.txt")), "\tLog:t"), 400);
}

}  // namespace
}  // namespace poke

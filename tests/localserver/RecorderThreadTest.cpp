/*
 * Checks on which thread the recorder does its slow work and where its files end up. The receiving
 * thread only stores the frame and hands the log line and the save over to a writer thread, which
 * logs and writes to disk. A gate blocks that writer inside a log capture, so the state before any
 * writing can be examined. The last test feeds the recorder from a real WebSocket peer, where
 * receiving and dispatching run on different threads.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/LocalServerRecorder.h"
#include "client/localserver/LocalServerUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game.pb.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// A data folder of the test's own for the recorder's files.
class RecordFolder {
public:
    RecordFolder() : mRoot(engine::Paths::MakeTempFolder("recorder")) { LocalServerUtil::SetDevelopmentRootForTests(mRoot.string()); }
    // Takes the test root back before deleting the folder, so nothing later is written into a
    // removed place. The error code overload keeps a failed removal from throwing out of a
    // destructor.
    ~RecordFolder() {
        LocalServerUtil::SetDevelopmentRootForTests("");
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    std::filesystem::path ScriptFile(const std::string& name) const { return mRoot / LocalServerUtil::kScriptFolder / name; }
    std::filesystem::path MessageLog() const { return mRoot / LocalServerUtil::kMessageLog; }
    static std::string Read(const std::filesystem::path& file) {
        // Binary mode keeps the byte-order mark and line ends as they are on disk. A file that
        // cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path mRoot;
};

S2CMsgData Frame(eMsgId id, const google::protobuf::Message& body) { return FakeServerUtil::BuildServerData(&body, id); }

game::Turn TurnOf(const std::string& id) {
    game::Turn m;
    m.set_id(id);
    return m;
}

// Holds the recorder's writer at its first log line until opened, and notes
// the thread each recorder line was logged on.
class WriterGate {
public:
    WriterGate() {
        // The capture runs on the thread that logs, so waiting inside it is what stops the writer.
        // Lines without the recorder's row of dots pass straight through.
        mCapture = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            if (e.message.find("................................") == std::string::npos) return;
            std::unique_lock lock(mMutex);
            mThreads.push_back(std::this_thread::get_id());
            // The wait gives up the mutex, so Open and Threads can still take it. Once open, the
            // condition already holds and later lines do not stop.
            mCv.wait(lock, [this] { return mOpen; });
        });
    }
    // Opens first, so a writer still waiting in the capture can leave it even when a failed ASSERT
    // ended the test early.
    ~WriterGate() {
        Open();
        engine::Log::RemoveCapture(mCapture);
    }
    void Open() {
        {
            // The flag changes under the mutex; otherwise the writer could test it, miss the
            // notification and then sleep for good.
            std::lock_guard lock(mMutex);
            mOpen = true;
        }
        mCv.notify_all();
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mMutex);
        return mThreads;
    }

private:
    int mCapture = 0;
    std::mutex mMutex;
    std::condition_variable mCv;
    bool mOpen = false;
    std::vector<std::thread::id> mThreads;
};

// The receive side only hands its lines and saves over: while the writer is
// held, a save message returns at once and nothing is on disk yet.
TEST(ReplayRecorderThread, TheReceivingThreadNeitherLogsNorWrites) {
    RecordFolder folder;
    test::LogCapture quiet;
    LocalServerRecorder recorder("held.json", eMsgId::CMD_S2C_GAME_OVER);
    // Declared after the recorder and therefore destroyed before it. The recorder's destructor
    // waits for its writer, which would never finish behind a closed gate.
    WriterGate gate;
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")));
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_OVER, game::Over()));
    EXPECT_EQ(recorder.Items().size(), 2u) << "the record itself is kept at once";
    // The save message has already been received, yet the file is missing because the writer is
    // still held at its first line.
    EXPECT_FALSE(std::filesystem::exists(folder.ScriptFile("held.json")));
    gate.Open();
    recorder.Flush();
    auto script = LocalServerUtil::ParseScript(RecordFolder::Read(folder.ScriptFile("held.json")));
    ASSERT_TRUE(script.ok()) << script.error().message;
    EXPECT_EQ(script->mDatas.size(), 2u);
    const std::vector<std::thread::id> threads = gate.Threads();
    // One line was logged for each of the two received frames, and neither on this thread, which
    // played the receiving side.
    ASSERT_EQ(threads.size(), 2u);
    for (std::thread::id t : threads) EXPECT_NE(t, std::this_thread::get_id());
}

// Without a root set for tests, recordings land in the data folder, not in
// the working directory.
TEST(ReplayRecorderThread, RecordingsGoIntoTheDataFolder) {
    const std::filesystem::path data = engine::Paths::MakeTempFolder("recorder-data");
    ASSERT_FALSE(data.empty());
    engine::Paths::SetPersistentDataPath(data.string());
    LocalServerUtil::SetDevelopmentRootForTests("");
    // Where the script would land if its relative folder were resolved against the working
    // directory.
    const std::filesystem::path stray = std::filesystem::current_path() / LocalServerUtil::kScriptFolder / "data.json";
    {
        test::LogCapture quiet;
        LocalServerRecorder recorder("data.json", eMsgId::CMD_S2C_GAME_OVER);
        recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_OVER, game::Over()));
    }  // the writer finishes before the recorder goes
    EXPECT_TRUE(std::filesystem::exists(data / LocalServerUtil::kScriptFolder / "data.json"));
    EXPECT_TRUE(std::filesystem::exists(data / LocalServerUtil::kMessageLog));
    EXPECT_FALSE(std::filesystem::exists(stray));
    // The data path is shared by the whole process, so it is restored before its folder is deleted
    // and before other tests run.
    engine::Paths::RestoreDefaults();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

// A game's frames recorded off a real WebSocket connection: its receive
// thread feeds the recorder while the main thread dispatches.
class RecorderOverWebSocket : public test::ConnectTest {
protected:
    // The peer is started before its address is read, and the owner has the host before the test
    // connects.
    void SetUp() override {
        ConnectTest::SetUp();
        ASSERT_TRUE(peer.Start());
        owner.host = peer.Url("/game");
        owner.heartReply = eMsgId::CMD_S2C_GAME_KEEPALIVE;
    }
    // The reverse order of SetUp: the client side is taken down while the peer is still running.
    void TearDown() override {
        ConnectTest::TearDown();
        peer.Stop();
    }
    test::WsPeer peer;
};

TEST_F(RecorderOverWebSocket, EveryReceivedFrameIsWrittenAtTheSaveMessage) {
    RecordFolder folder;
    test::LogCapture quiet;
    Record(eMsgId::CMD_S2C_GAME_TURN);
    Record(eMsgId::CMD_S2C_GAME_OVER);
    // Hooked up before connecting, so that not even the first frame can arrive unrecorded.
    LocalServerUtil::SaveWebInfo(*web, "ws.json", eMsgId::CMD_S2C_GAME_OVER);
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(peer.WaitForOpen(1, std::chrono::seconds(5)));
    std::vector<test::WsPeerFrame> frames;
    for (const std::string id : {"a", "b", "c"}) {
        test::WsPeerFrame f;
        f.id = static_cast<uint16_t>(eMsgId::CMD_S2C_GAME_TURN);
        const std::string body = TurnOf(id).SerializePartialAsString();
        f.body.assign(body.begin(), body.end());
        frames.push_back(f);
    }
    // The save message goes last and has no body. The script must therefore hold all four frames,
    // the last with empty data.
    test::WsPeerFrame over;
    over.id = static_cast<uint16_t>(eMsgId::CMD_S2C_GAME_OVER);
    frames.push_back(over);
    peer.SendFrames(frames, test::WsPeerSending::Merged);
    // Waits until the main thread has dispatched all four frames; the flush after it then waits
    // for the writer, so the file is complete when read.
    ASSERT_TRUE(test::StepUntil([&] { return SeenCount() == frames.size(); }));
    LocalServerRecorder::FlushAll();
    auto script = LocalServerUtil::ParseScript(RecordFolder::Read(folder.ScriptFile("ws.json")));
    ASSERT_TRUE(script.ok()) << script.error().message;
    ASSERT_EQ(script->mDatas.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(static_cast<uint16_t>(script->mDatas[i].msg), frames[i].id) << i;
        // Script bodies are stored as hex text, so the bytes sent are converted the same way
        // before comparing.
        EXPECT_EQ(script->mDatas[i].data, LocalServerUtil::byte2HexString(frames[i].body)) << i;
    }
    EXPECT_NE(RecordFolder::Read(folder.MessageLog()).find("CMD_S2C_GAME_OVER-----"), std::string::npos);
}

}  // namespace
}  // namespace poke

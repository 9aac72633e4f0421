/*
 * Checks the recorder that turns a connection's traffic into a replay script and a message log.
 * Received frames become script items and log lines, while sends go to the log only; the arrival
 * of the chosen save message writes both files. Flush and FlushAll wait for that writing, so tests
 * call them before they read from disk. The last test closes the circle by feeding a recorded
 * script to the replay server and comparing what it delivers with what was received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerRecorder.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/localserver/LocalServerWeb.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

// The error code is set after the frame is built, as the builder is given only the body and the
// id.
S2CMsgData Frame(eMsgId id, const google::protobuf::Message& body, uint16_t errorCode = 0) {
    S2CMsgData d = FakeServerUtil::BuildServerData(&body, id);
    d.errorCode = errorCode;
    return d;
}

game::Turn TurnOf(const std::string& id) {
    game::Turn m;
    m.set_id(id);
    return m;
}

// Blank lines between entries are kept as empty strings, but a final line break adds none, so line
// counts can be compared exactly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The stamp at the end of a log line.
double StampOf(const std::string& line) {
    // Dashes mark a received message and pluses a sent one; the number after the marks is the
    // stamp. A line with neither gives -1.
    for (const std::string sep : {"-----------------------", "++++++++++++++++++++++++"}) {
        const size_t at = line.find(sep);
        if (at != std::string::npos) return std::stod(line.substr(at + sep.size()));
    }
    return -1;
}

TEST(ReplayRecorder, LogsSendsAndReceivesWithGapsButRecordsNeitherKeepalivesNorCardUploads) {
    test::ScriptFolder folder;
    LocalServerRecorder recorder("rec.json", eMsgId::CMD_S2C_GAME_OVER);
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")));
    recorder.OnSend(eMsgId::CMD_C2S_GAME_KEEPALIVE);
    recorder.OnSend(eMsgId::CMD_C2S_GAME_PICK);
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_UPLOAD_CARD, TurnOf("b")));
    recorder.OnSend(static_cast<eMsgId>(7));  // no name: written as its number

    recorder.Flush();
    const std::vector<std::string> lines = Lines(recorder.MessageLog());
    // Two received entries, each followed by a blank line, and two sent entries without one make 2
    // × 2 + 2 = 6. The keepalive leaves no line at all.
    ASSERT_EQ(lines.size(), 6u) << recorder.MessageLog();
    EXPECT_EQ(lines[0].rfind("CMD_S2C_GAME_TURN-----------------------", 0), 0u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].rfind("CMD_C2S_GAME_PICK++++++++++++++++++++++++", 0), 0u);
    EXPECT_EQ(lines[3].rfind("CMD_S2C_GAME_UPLOAD_CARD-----------------------", 0), 0u);
    EXPECT_EQ(lines[5].rfind("7++++++++++++++++++++++++", 0), 0u);
    // The first stamp counts from 1970, the later ones from the stamp before.
    EXPECT_GT(StampOf(lines[0]), 1.6e12);
    EXPECT_LT(StampOf(lines[2]), 60000.0);
    EXPECT_LT(StampOf(lines[3]), 60000.0);

    const std::vector<MsgData> items = recorder.Items();
    // The card upload is in the log but not among the items, and sent messages never become items.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].msg, eMsgId::CMD_S2C_GAME_TURN);
    EXPECT_EQ(items[0].data, test::Hex(TurnOf("a")));
    EXPECT_FALSE(std::filesystem::exists(folder.ScriptFile("rec.json"))) << "nothing is written before the save message";
}

TEST(ReplayRecorder, EverySaveMessageWritesTheScriptAndLogWithAllSoFar) {
    test::ScriptFolder folder;
    LocalServerRecorder recorder("games/rec.json", eMsgId::CMD_S2C_GAME_OVER);
    game::Over over;
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")));
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_OVER, over));
    recorder.Flush();
    auto first = LocalServerUtil::ParseScript(test::ScriptFolder::Read(folder.ScriptFile("games/rec.json")));
    ASSERT_TRUE(first.ok()) << first.error().message;
    // The save message is itself recorded before the script is written, so one turn and one over
    // make two items.
    EXPECT_EQ(first->mDatas.size(), 2u);

    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("b")));
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_OVER, over));
    recorder.Flush();
    const std::string text = test::ScriptFolder::Read(folder.ScriptFile("games/rec.json"));
    // `rfind` with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF{", 0), 0u) << "UTF-8 with a byte-order mark";
    auto second = LocalServerUtil::ParseScript(text);
    ASSERT_TRUE(second.ok()) << second.error().message;
    EXPECT_FALSE(second->mSelfId.has_value());
    // The second save rewrites the file with everything since the recorder was made, 2 + 2 items,
    // not just those since the last save.
    EXPECT_EQ(second->mDatas.size(), 4u);
    EXPECT_EQ(test::ScriptFolder::Read(folder.MessageLog()), recorder.MessageLog());
}

TEST(ReplayRecorder, FailedWriteIsLoggedAndRecordingGoesOn) {
    test::ScriptFolder folder;
    // A folder where the script file should be: the write cannot succeed.
    std::filesystem::create_directories(folder.ScriptFile("taken.json"));
    LocalServerRecorder recorder("taken.json", eMsgId::CMD_S2C_GAME_OVER);
    test::LogCapture log;
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_OVER, game::Over()));
    // Arrives after the save that fails; the two items counted below show that recording went on.
    recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")));
    recorder.Flush();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "replay script not saved"));
    EXPECT_EQ(recorder.Items().size(), 2u);
    // The results tell the cases apart: 1 when there is nothing to save or the name leads out of
    // the script folder, 2 when the write itself fails.
    EXPECT_EQ(LocalServerUtil::SaveMsgs(std::nullopt, "x.json"), 1);
    EXPECT_EQ(LocalServerUtil::SaveMsgs(std::vector<MsgData>{}, "taken.json"), 2);
    EXPECT_EQ(LocalServerUtil::Save({}, "../outside.json"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "Assets/client_res/outside.json"));
}

TEST(ReplayRecorder, ReceiveAndSendThreadsShareTheLogWithoutLosingLines) {
    test::ScriptFolder folder;
    LocalServerRecorder recorder("busy.json", eMsgId::CMD_S2C_GAME_OVER);
    test::LogCapture quiet;  // the recorder logs each received message
    constexpr int kEach = 500;
    std::thread receiver([&] {
        for (int i = 0; i < kEach; ++i) recorder.OnReceive(Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")));
    });
    for (int i = 0; i < kEach; ++i) recorder.OnSend(eMsgId::CMD_C2S_GAME_PICK);
    // Joined before counting, so both threads are done. The log is read without a Flush: each line
    // has to be in it once its call has returned.
    receiver.join();
    int received = 0, sent = 0;
    for (const std::string& line : Lines(recorder.MessageLog())) {
        // The comparison adds 1 or 0; the blank line after each received entry matches neither
        // prefix.
        received += line.rfind("CMD_S2C_GAME_TURN---", 0) == 0;
        sent += line.rfind("CMD_C2S_GAME_PICK+++", 0) == 0;
    }
    EXPECT_EQ(received, kEach);
    EXPECT_EQ(sent, kEach);
    EXPECT_EQ(recorder.Items().size(), static_cast<size_t>(kEach));
}

// A recorded script, played back by the replay server, delivers what was
// received: ids, error codes and bodies. Unedited, every item waits for
// client message 0.
TEST(ReplayRecorder, RecordedScriptPlaysBackWhatWasReceived) {
    test::ScriptFolder folder;
    // The overrides are private here, which does no harm: they are called through IWebConfig,
    // where access is decided by the base class.
    class NoOwner : public IWebConfig {
        bool OnReConnect() override { return false; }
        eMsgId GetS2CHeart() override { return eMsgId::None; }
        std::string GetHost() override { return {}; }
        void OnConnectSuc() override {}
        std::string GetWebUniqueName() override { return {}; }
        void TryTimeOutCallBack() override {}
    } owner;
    // The recorder hangs on any connection's hooks; here the hooks are called by hand.
    LocalServerWeb web(&owner);
    LocalServerUtil::SaveWebInfo(web, "trip.json", eMsgId::CMD_S2C_GAME_OVER);
    game::Over over;
    over.set_winerid("w");
    const std::vector<S2CMsgData> frames = {Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("a"), 3),
                                            Frame(eMsgId::CMD_S2C_GAME_TURN, TurnOf("b")),
                                            Frame(eMsgId::CMD_S2C_GAME_OVER, over)};
    // A send reaches the log only, so the script holds the three received frames and playback
    // needs three steps.
    web.mSendMsgHook()(eMsgId::CMD_C2S_GAME_ENTER);
    for (const S2CMsgData& f : frames) web.mGetMsgHook()(f);
    // The recorder was made inside SaveWebInfo and is not at hand here, so all recorders are
    // flushed.
    LocalServerRecorder::FlushAll();
    ASSERT_TRUE(std::filesystem::exists(folder.ScriptFile("trip.json")));
    EXPECT_NE(test::ScriptFolder::Read(folder.MessageLog()).find("CMD_C2S_GAME_ENTER++++"), std::string::npos);

    test::Delivered got;
    got.Listen(eMsgId::CMD_S2C_GAME_TURN);
    got.Listen(eMsgId::CMD_S2C_GAME_OVER);
    LocalServer& server = LocalServer::Instance();
    ASSERT_EQ(server.BeginGuid(1, "trip.json"), 0);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Each client message 0 releases one item, and the two frames after it give that item time
        // to be delivered before the next is asked for.
        server.ClientSend(static_cast<eMsgId>(0));
        Frames(2);
    }
    ASSERT_EQ(got.frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(got.frames[i].data.ms, frames[i].ms) << i;
        EXPECT_EQ(got.frames[i].data.errorCode, frames[i].errorCode) << i;
        EXPECT_EQ(got.frames[i].body, std::string(reinterpret_cast<const char*>(frames[i].ob.data()), frames[i].ob.size()))
            << i;
    }
    // Playback is over only after some further frames have run, not at the moment the last item
    // arrives.
    Frames(2);
    EXPECT_FALSE(server.IsPlaying());
}

}  // namespace
}  // namespace poke

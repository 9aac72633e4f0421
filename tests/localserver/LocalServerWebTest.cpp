#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/ILocalServer.h"
#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerWeb.h"
#include "game.pb.h"
#include "engine/time/Time.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

// An owner that notes the stepped time of each connect report.
class Owner : public IWebConfig {
public:
    bool OnReConnect() override {
        ++others;
        return false;
    }
    eMsgId GetS2CHeart() override {
        ++others;
        return eMsgId::None;
    }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { reports.push_back(engine::Time::time()); }
    std::string GetWebUniqueName() override { return "owner"; }
    void TryTimeOutCallBack() override { ++others; }

    std::vector<double> reports;
    // Counts the reconnect, heartbeat and time-out calls together, so a single zero check covers
    // the three.
    int others = 0;
};

// The second Connect comes three frames after the first, so each report can be measured from its
// own start. The clock moves in steps of 1/30 s and a delay is noticed at a frame, so a report may
// come up to two frames late but never early.
TEST(LocalServerWebTiming, EachConnectReportsOnceAfterItsDelayAndClosingDoesNotCancel) {
    Owner owner;
    LocalServerWeb web(&owner);
    Frames(1);
    const double first = engine::Time::time();
    web.Connect();
    web.Close();
    web.AsyClose();
    Frames(3);
    const double second = engine::Time::time();
    web.Connect();
    Frames(30);

    ASSERT_EQ(owner.reports.size(), 2u);
    EXPECT_GE(owner.reports[0] - first, LocalServerWeb::kConnectDelay);
    EXPECT_LT(owner.reports[0] - first, LocalServerWeb::kConnectDelay + 2.0 / 30.0);
    EXPECT_GE(owner.reports[1] - second, LocalServerWeb::kConnectDelay);
    EXPECT_LT(owner.reports[1] - second, LocalServerWeb::kConnectDelay + 2.0 / 30.0);
    // No heartbeat, no reconnect, no time-out ever reaches the owner.
    EXPECT_EQ(owner.others, 0);
}

TEST(LocalServerWebTiming, ReportOfAConnectionDestroyedMeanwhileIsDropped) {
    Owner owner;
    auto web = std::make_unique<LocalServerWeb>(&owner);
    web->Connect();
    // Destroyed while the report is still pending; the frames that follow would expose a late call
    // to the owner.
    web.reset();
    Frames(10);
    EXPECT_TRUE(owner.reports.empty());
}

TEST(LocalServerWebSend, PlainConnectionHandsOnlyTheIdToTheReplayServerAndNeverCallsItsHooks) {
    Owner owner;
    LocalServerWeb web(&owner);
    int hookCalls = 0;
    web.mGetMsgHook([&](const S2CMsgData&) { ++hookCalls; });
    web.mSendMsgHook([&](eMsgId) { ++hookCalls; });
    // The getters return the stored hooks, which shows that the zero count below does not come
    // from hooks that were never set.
    ASSERT_TRUE(web.mGetMsgHook());
    ASSERT_TRUE(web.mSendMsgHook());

    game::EnterGameRsp body;
    web.Connect();
    web.SendMsg(eMsgId::CMD_C2S_GAME_PICK, &body);
    Frames(5);
    EXPECT_EQ(LocalServer::Instance().mClientCurrentSend(), eMsgId::CMD_C2S_GAME_PICK);
    FakeServerUtil::BuildAndSendServerData(&body, eMsgId::CMD_S2C_GAME_ENTER);
    EXPECT_EQ(hookCalls, 0);
}

// Keeps the body's address rather than a copy, so a test can tell whether the very same object was
// passed on. The pointer is good only while the sender's message lives.
class RecordingServer : public ILocalServer {
public:
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) override {
        calls.push_back({id, ms, ob});
    }
    struct Call {
        std::string id;
        eMsgId ms;
        const google::protobuf::Message* ob;
    };
    std::vector<Call> calls;
};

TEST(LocalServerWebSend, WrappedServerGetsTheOwnRoleIdTheIdAndTheBodyAsBuilt) {
    test::LogInAs("me-1", "Me", 100);
    Owner owner;
    // Shared with the connection, so the test can still read the recorded calls.
    auto server = std::make_shared<RecordingServer>();
    WarpLocalServerWeb web(&owner, server);
    game::Turn body;
    body.set_id("x");
    web.SendMsg(eMsgId::CMD_C2S_GAME_PICK, &body);
    ASSERT_EQ(server->calls.size(), 1u);
    EXPECT_EQ(server->calls[0].id, "me-1");
    EXPECT_EQ(server->calls[0].ms, eMsgId::CMD_C2S_GAME_PICK);
    EXPECT_EQ(server->calls[0].ob, &body);
}

TEST(FakeServerFrames, BuiltFrameReachesTheHandlerAtOnceEvenWhileDispatchIsPaused) {
    test::Delivered got;
    got.Listen(eMsgId::CMD_S2C_GAME_TURN);
    got.Listen(eMsgId::CMD_S2C_GAME_OVER);
    // The returned value identifies this pause and is handed back to ResumeHandleMsg at the end.
    const uint64_t pause = NetMgr::Instance().StopHandleMsg("paused by the test");

    game::Turn turn;
    turn.set_turn(3);
    turn.set_id("rival");
    FakeServerUtil::BuildAndSendServerData(&turn, eMsgId::CMD_S2C_GAME_TURN);
    FakeServerUtil::BuildAndSendServerData(nullptr, eMsgId::CMD_S2C_GAME_OVER);

    // Checked before dispatch resumes: both frames arrived during the pause, in the order they
    // were sent.
    ASSERT_EQ(got.Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_OVER}));
    // A reference into the vector, valid here because no further frame is recorded after this
    // point.
    const S2CMsgData& withBody = got.frames[0].data;
    EXPECT_EQ(withBody.errorCode, 0);
    EXPECT_EQ(withBody.session, 0u);
    EXPECT_EQ(withBody.size, got.frames[0].body.size());
    EXPECT_GT(withBody.size, 0u);
    EXPECT_EQ(got.Body<game::Turn>(0).id(), "rival");
    EXPECT_EQ(got.Body<game::Turn>(0).turn(), 3);

    const S2CMsgData& bare = got.frames[1].data;
    // A null message gives a frame whose stream is not open, with size 0, rather than an open
    // stream with nothing in it.
    EXPECT_FALSE(bare.ob.IsOpen());
    EXPECT_EQ(bare.size, 0u);
    NetMgr::Instance().ResumeHandleMsg(pause);
}

TEST(FakeServerFrames, OnlyAGameServersFramesReachTheHandlers) {
    struct Case {
        eMsgId id;
        bool delivered;
    };
    const Case cases[] = {
        {eMsgId::CMD_S2C_GAME_TURN, true},               // the game connection, server to client
        {eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, false},   // the lobby's: would credit a purchase
        {eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, false}, // the lobby's: would open a payment page
        {eMsgId::CMD_C2S_GAME_PICK, false},              // a client request
        {static_cast<eMsgId>(65000), false},             // no such id
    };
    test::Delivered got;
    // Refused ids get a handler too, so a missing frame proves that it was dropped and not that
    // nobody listened.
    for (const Case& c : cases) got.Listen(c.id);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        got.frames.clear();
        // A fresh capture for each case keeps an earlier refusal from satisfying this one. A case
        // must show either a delivered frame or the error line, not both.
        test::LogCapture log;
        FakeServerUtil::SendServerData(FakeServerUtil::BuildServerData(nullptr, c.id));
        EXPECT_EQ(got.frames.size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(log.Has(engine::LogType::Error, "is no game server message; dropped"), !c.delivered);
    }
}

}  // namespace
}  // namespace poke

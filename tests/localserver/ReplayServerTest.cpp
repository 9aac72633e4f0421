/*
 * Plays short scripts through the local server and checks which messages reach the registered
 * handlers, when, and with what body. Each test writes a script file, starts it with BeginGuid
 * under a type number and advances it with Frames, while ClientSend or LocalServerWeb::SendMsg
 * supplies the client requests that some items wait for. Handlers must be registered before the
 * frames run, because deliveries are recorded as they happen. The server is a single shared
 * instance, so its playback and the last client send outlive the call that set them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/localserver/LocalServerWeb.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;
using test::Hex;

// Builds an item that is held until the client sends the id in client. The body is stored as
// hexadecimal text; with an empty label it is played as recorded, and errorCode travels beside the
// body rather than inside it.
MsgData OnClient(eMsgId client, eMsgId msg, const google::protobuf::Message& body, std::string label = {},
                 uint16_t errorCode = 0) {
    MsgData d;
    d.handleType = eServerHandleType::eClientTrigger;
    d.clientMs = client;
    d.msg = msg;
    d.data = Hex(body);
    d.onlineChangeData = std::move(label);
    d.errorCode = errorCode;
    return d;
}

// Builds an item released by time. The wait counts from when the playback reaches the item, not
// from the start of the script.
MsgData AfterMs(int32_t waitMs, eMsgId msg, const google::protobuf::Message& body, std::string label = {}) {
    MsgData d;
    d.handleType = eServerHandleType::eTimeTrigger;
    d.waitTime = waitMs;
    d.msg = msg;
    d.data = Hex(body);
    d.onlineChangeData = std::move(label);
    return d;
}

// Both seats start with 99 gold, so a test can tell the seat the replay rewrites (its gold
// changes) from the one it must leave alone (still 99).
game::EnterGameRsp Enter(const std::string& recorded, const std::string& rival) {
    game::EnterGameRsp m;
    for (auto [id, pos] : {std::pair{recorded, 0}, std::pair{rival, 1}}) {
        game::GamePlayer* p = m.add_players();
        p->set_pos(pos);
        p->mutable_info()->set_roleid(id);
        p->mutable_info()->set_gold(99);
    }
    return m;
}

game::Turn TurnOf(const std::string& id) {
    game::Turn m;
    m.set_id(id);
    m.set_turn(1);
    return m;
}

game::PickCardRsp Pick(int card) {
    game::PickCardRsp m;
    m.set_card(card);
    return m;
}

class ReplayServer : public ::testing::Test {
protected:
    // Goes through ScriptJson, so the script is written as text and read back by BeginGuid, just
    // as a script on disk would be.
    void Write(const std::string& path, const LocalServerData& data) { folder.Write(path, LocalServerUtil::ScriptJson(data)); }

    test::ScriptFolder folder;
    test::Delivered got;
    // A reference to the shared instance: a new fixture does not bring a new server.
    LocalServer& server = LocalServer::Instance();
};

TEST_F(ReplayServer, ScriptPlaysToItsEndThroughTheHandlersInItsOwnTimeline) {
    test::LogInAs("me", "Me", 250);
    LocalServerData script;
    script.mSelfId = "rec-7";
    // Three items cover both triggers: the enter reply waits for a request, the turn follows 200
    // ms later, and the pick waits for a second request. The pick has no label and carries error
    // code 5.
    script.mDatas = {OnClient(eMsgId::CMD_C2S_GAME_ENTER, eMsgId::CMD_S2C_GAME_ENTER, Enter("rec-7", "rival"),
                              "CMD_S2C_GAME_ENTER"),
                     AfterMs(200, eMsgId::CMD_S2C_GAME_TURN, TurnOf("rec-7"), "CMD_S2C_GAME_TURN"),
                     OnClient(eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK, Pick(12), "", 5)};
    Write("game/run.json", script);
    for (eMsgId id : {eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_PICK}) got.Listen(id);
    LocalServerWeb web(nullptr);

    ASSERT_EQ(server.BeginGuid(1, "game/run.json"), 0);
    Frames(10);
    EXPECT_TRUE(got.frames.empty()) << "the first item waits for the game-enter request";

    // The id alone releases the item, so the request needs no body.
    web.SendMsg(eMsgId::CMD_C2S_GAME_ENTER, nullptr);
    Frames(2);
    ASSERT_EQ(got.Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_ENTER}));
    auto enter = got.Body<game::EnterGameRsp>(0);
    // Seat 0 was recorded as rec-7 with 99 gold. It now shows the logged-in player with the
    // replay's starting gold, neither the recorded 99 nor the player's own 250.
    EXPECT_EQ(enter.players(0).info().roleid(), "me");
    EXPECT_EQ(enter.players(0).info().gold(), LocalServerChangeDataOnline::kInitGold);
    EXPECT_EQ(enter.players(0).info().headinfo().name(), "Me");
    EXPECT_EQ(enter.players(1).info().roleid(), "rival");
    EXPECT_EQ(enter.players(1).info().gold(), 99);
    // The seat gets a copy: the player's own record keeps its gold.
    EXPECT_EQ(RoleInfo::Instance().mLoginRsp->playeinfo().gold(), 250);

    // Sent before its item is reached: it still releases the item.
    web.SendMsg(eMsgId::CMD_C2S_GAME_PICK, nullptr);
    Frames(20);
    ASSERT_EQ(got.Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_TURN,
                                              eMsgId::CMD_S2C_GAME_PICK}));
    // Times are in seconds. The 200 ms wait may not end early, and it may run late by less than
    // 3/30 = 0.1 s, so the turn has to arrive between 0.2 and 0.3 s after the enter reply.
    EXPECT_GE(got.frames[1].at - got.frames[0].at, 0.2);
    EXPECT_LT(got.frames[1].at - got.frames[0].at, 0.2 + 3.0 / 30.0);
    EXPECT_GT(got.frames[2].at, got.frames[1].at) << "a delivery is followed by a tick before the next item";
    EXPECT_EQ(got.Body<game::Turn>(1).id(), "me");
    EXPECT_EQ(got.frames[2].data.errorCode, 5) << "the script's error code reaches the handler unchanged";
    EXPECT_EQ(got.Body<game::PickCardRsp>(2).card(), 12);
    EXPECT_FALSE(server.IsPlaying());
    // Releasing an item uses up the send that matched it, so a later item waiting for the same id
    // needs a new request.
    EXPECT_EQ(server.mClientCurrentSend(), eMsgId::None);
}

TEST_F(ReplayServer, OnlyTheLatestUnconsumedSendCountsAndAnEmptyScriptEndsAtOnce) {
    // The scripts name no recorded player and their items carry no label, so this test is about
    // triggers alone.
    Write("wait.json", {std::nullopt, {OnClient(eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK, Pick(3))}});
    Write("empty.json", {std::nullopt, {}});
    got.Listen(eMsgId::CMD_S2C_GAME_PICK);

    // A script without items still starts successfully (0) and is over within two frames.
    ASSERT_EQ(server.BeginGuid(2, "empty.json"), 0);
    Frames(2);
    EXPECT_FALSE(server.IsPlaying());

    ASSERT_EQ(server.BeginGuid(1, "wait.json"), 0);
    // One slot holds the last send: the second call replaces the pick before a frame has seen it,
    // so the waiting item stays closed for all 30 frames.
    server.ClientSend(eMsgId::CMD_C2S_GAME_PICK);
    server.ClientSend(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND);
    Frames(30);
    EXPECT_TRUE(got.frames.empty());
    // A send that matches nothing is kept, not cleared; the next ClientSend overwrites it.
    EXPECT_EQ(server.mClientCurrentSend(), eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND);
    server.ClientSend(eMsgId::CMD_C2S_GAME_PICK);
    Frames(2);
    EXPECT_EQ(got.frames.size(), 1u);
}

TEST_F(ReplayServer, ReplayingALoadedScriptStartsAgainFromTheRecordedBodies) {
    test::LogInAs("me", "Me", 250);
    game::Over over;
    for (const char* id : {"rec-7", "rival"}) {
        game::PlayerSettle* s = over.add_settles();
        s->set_id(id);
        s->set_gold(1);
    }
    // The item has no wait and is labelled, so each playback has to rewrite the settlement again.
    Write("over.json", {"rec-7", {AfterMs(0, eMsgId::CMD_S2C_GAME_OVER, over, "CMD_S2C_GAME_OVER")}});
    got.Listen(eMsgId::CMD_S2C_GAME_OVER);

    ASSERT_EQ(server.BeginGuid(4, "over.json"), 0);
    Frames(5);
    // Loaded under 4 already: the path is not read again.
    ASSERT_EQ(server.BeginGuid(4, "no/such/script.json"), 0);
    Frames(5);
    ASSERT_EQ(got.frames.size(), 2u);
    // Both playbacks must read the same. Had the first one changed the stored body, its seat would
    // already say me and no longer match the recorded rec-7 the second time.
    for (size_t i = 0; i < 2; ++i) {
        auto m = got.Body<game::Over>(i);
        EXPECT_EQ(m.settles(0).id(), "me") << "playback " << i;
        EXPECT_EQ(m.settles(0).totalmoney(), LocalServerChangeDataOnline::kSelfTotalMoney) << "playback " << i;
        EXPECT_EQ(m.settles(1).totalmoney(), LocalServerChangeDataOnline::kOtherTotalMoney) << "playback " << i;
    }
}

TEST_F(ReplayServer, RestartDropsTheDeliveryThePreviousPlaybackHadPending) {
    // Due after 300 ms, well beyond the 3 frames it is given before the restart.
    Write("late.json", {std::nullopt, {AfterMs(300, eMsgId::CMD_S2C_GAME_TURN, TurnOf("a"))}});
    // The first item waits for a request and the second has no wait. If the old timer moved the
    // new playback on by one item, Pick(2) would arrive without any request.
    Write("next.json", {std::nullopt,
                        {OnClient(eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_GAME_PICK, Pick(1)),
                         AfterMs(0, eMsgId::CMD_S2C_GAME_PICK, Pick(2))}});
    got.Listen(eMsgId::CMD_S2C_GAME_TURN);
    got.Listen(eMsgId::CMD_S2C_GAME_PICK);

    ASSERT_EQ(server.BeginGuid(1, "late.json"), 0);
    Frames(3);
    ASSERT_EQ(server.BeginGuid(2, "next.json"), 0);
    // Long enough for the old 300 ms wait to have run out, so silence here shows that it was
    // dropped.
    Frames(30);
    EXPECT_TRUE(got.frames.empty()) << "neither the old delivery nor a skipped new item";
    server.ClientSend(eMsgId::CMD_C2S_GAME_PICK);
    Frames(5);
    ASSERT_EQ(got.frames.size(), 2u);
    // One request releases the first item, and the timed one follows by itself in script order.
    EXPECT_EQ(got.Body<game::PickCardRsp>(0).card(), 1);
    EXPECT_EQ(got.Body<game::PickCardRsp>(1).card(), 2);
}

// A script stands in for a game connection: a lobby reply (a recharge result
// would credit the wallet), a client request or an id of no link never reaches
// a handler; the playback goes on past them.
TEST_F(ReplayServer, OnlyGameServerMessagesReachTheHandlers) {
    test::LogCapture log;
    // All four items share one body, so the message id is what decides whether an item is
    // delivered.
    game::Turn body = TurnOf("a");
    Write("mixed.json", {std::nullopt,
                         {AfterMs(0, eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, body),
                          AfterMs(0, eMsgId::CMD_C2S_GAME_PICK, body), AfterMs(0, eMsgId::CMD_S2C_ROLE_LOGIN, body),
                          AfterMs(0, eMsgId::CMD_S2C_GAME_TURN, body)}});
    // The refused ids get a listener too; otherwise a wrong delivery would go unnoticed.
    for (eMsgId id : {eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_ROLE_LOGIN,
                      eMsgId::CMD_S2C_GAME_TURN})
        got.Listen(id);
    ASSERT_EQ(server.BeginGuid(1, "mixed.json"), 0);
    Frames(20);
    EXPECT_EQ(got.Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_TURN}));
    EXPECT_FALSE(server.IsPlaying());
    for (const char* name : {"CMD_S2C_ROLE_RECHARGE_RESULT", "CMD_C2S_GAME_PICK", "CMD_S2C_ROLE_LOGIN"})
        EXPECT_TRUE(log.Has(engine::LogType::Error, std::string("failed to deliver a local server message: ") + name))
            << name;
}

TEST_F(ReplayServer, HandlerThatThrowsIsLoggedAndThePlaybackGoesOn) {
    test::LogCapture log;
    // The failing turn comes first, so the pick can arrive only if the playback survives the
    // exception.
    Write("two.json", {std::nullopt,
                       {AfterMs(0, eMsgId::CMD_S2C_GAME_TURN, TurnOf("a")), AfterMs(0, eMsgId::CMD_S2C_GAME_PICK, Pick(4))}});
    int owner = 0;
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_GAME_TURN, NetHandler(&owner, "Throws", [](S2CMsgData) {
                                        throw std::runtime_error("bad turn");
                                    }),
                                    false);
    got.Listen(eMsgId::CMD_S2C_GAME_PICK);
    ASSERT_EQ(server.BeginGuid(1, "two.json"), 0);
    Frames(10);
    EXPECT_EQ(got.frames.size(), 1u);
    // The log line carries the exception's own text, which tells this failure apart from a refused
    // delivery.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to handle a server message: bad turn"));
    EXPECT_FALSE(server.IsPlaying());
}

}  // namespace
}  // namespace poke

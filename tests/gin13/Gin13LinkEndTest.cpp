// The table over a real connection (in-memory transport) when the server ends
// the stream: the break is acted on at once, after the last frames it brought.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/core/LogType.h"
#include "client/net/WebSocketConnect.h"
#include "engine/time/Clock.h"
#include "tests/gin13/Gin13RoundScene.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/ReplayRecord.h"

namespace poke {
namespace {

using namespace std::chrono_literals;
using test::Card;
using test::Cards;

// Thirteen cards, so the hand counts 14 after a pick. KC is the card thrown later, and AD, the
// card picked, is not among them.
const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");

// Plays the server's side by hand: the table opens a real WebSocketConnect, MemoryNet supplies the
// transport, and the tests answer through the peer end. Bytes travel outside the frame loop, so
// the helpers first wait for the transport to go idle and then run frames for the game to act.
class LinkEnd : public test::Gin13RoundScene {
protected:
    void SetUp() override {
        Gin13RoundScene::SetUp();
        net = std::make_unique<test::MemoryNet>();
        // The current hooks are copied and only the connection is replaced, so whatever the base
        // SetUp installed stays in force. This has to happen before EnterGame asks for a
        // connection.
        Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
        hooks.connection = [](Gin13Rummy& owner) -> std::shared_ptr<IWebFuction> {
            return std::make_shared<WebSocketConnect>(&owner);
        };
        Gin13Rummy::SetHooks(std::move(hooks));
    }
    void TearDown() override {
        // Leave the table as a player does, so its connection and heartbeat end
        // here and not inside the reset.
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().QuitGame();
        Frame();
        Gin13RoundScene::TearDown();
        // The transport goes last, after the connections that run over it have been ended.
        net.reset();
    }

    // The newest connection's server end, so after a reconnect the helpers talk to the new link
    // without being told. At least one connection must exist, or the index has no peer to name.
    engine::MemoryWebSocket& Server() { return net->Peer(net->Count() - 1); }
    // Requests of `id` the current connection's server has received.
    size_t Received(eMsgId id) {
        // Waiting first lets requests still under way be counted. EXPECT is used because ASSERT
        // returns without a value and does not compile in a function that returns a count.
        EXPECT_TRUE(Server().WaitIdle(5s));
        size_t n = 0;
        for (const auto& m : Server().Received()) {
            // One message may hold several frames, so the count is by frame; data that does not
            // decode is passed over.
            auto frames = test::WsPeerFrame::DecodeAll(m.data);
            if (!frames) continue;
            for (const auto& f : *frames) n += f.id == static_cast<uint16_t>(id);
        }
        return n;
    }
    void Send(eMsgId id, const google::protobuf::Message& body) {
        // The partial form serialises without checking for required fields, so a test may fill in
        // just the fields it needs.
        const std::string bytes = body.SerializePartialAsString();
        ASSERT_TRUE(Server().Send(test::FrameBytes(id, 0, 0, std::vector<uint8_t>(bytes.begin(), bytes.end()))));
    }
    // Sent by the server, received, handed on and handled.
    void Serve(eMsgId id, const google::protobuf::Message& body) {
        Send(id, body);
        // The wait is on the client's end: without it the two frames could run before the bytes
        // had arrived, and the message would go unhandled.
        ASSERT_TRUE(net->clients.back()->WaitIdle(5s));
        Frame();
        Frame();
    }
    game::EnterGameRsp EnterReply() {
        game::EnterGameRsp reply;
        for (int i = 0; i < 3; ++i) *reply.add_players() = test::Player(i == 0 ? "me" : "r" + std::to_string(i), i);
        return reply;
    }
    void EnterOverTheLink() {
        StartEntering();
        // The count is tested first, because Received needs a peer to ask. The reply is held back
        // until the enter request has arrived, as a server would do.
        ASSERT_TRUE(test::StepUntil([&] { return net->Count() == 1 && Received(eMsgId::CMD_C2S_GAME_ENTER) == 1; }));
        Serve(eMsgId::CMD_S2C_GAME_ENTER, EnterReply());
    }
    // Stops short of the reply, so a test can answer the enter request in its own way. The config
    // is stored before EnterGame, which takes no arguments.
    void StartEntering() {
        machine = std::make_shared<Gin13GameStageMgr>();
        real = std::make_shared<Gin13GameViewCreator>();
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = machine;
        config->mGameCreator = real;
        GlobalData::Instance().SetData(config);
        Gin13Rummy::Instance().EnterGame();
    }
    game::Begin Begin() {
        game::Begin begin;
        begin.set_gameid(99001);
        for (int32_t c : kDeal) begin.add_cards(c);
        begin.set_joker(5);
        begin.set_turn(15);
        begin.set_declareturn(30);
        begin.set_bankerid("r1");
        return begin;
    }
    // The pile card is the one the pick reply hands over, and 60 in the pile becomes 59 in that
    // reply.
    game::Turn OwnTurn() {
        game::Turn turn;
        turn.set_turn(1);
        turn.set_id("me");
        turn.set_upcard(Card("8C"));
        turn.set_pilecard(Card("AD"));
        turn.set_pilenum(60);
        return turn;
    }
    static game::NotifyBegin Notify() {
        game::NotifyBegin notify;
        notify.set_point2gold(50);
        notify.set_countdown(3);
        return notify;
    }

    std::unique_ptr<test::MemoryNet> net;
};

TEST_F(LinkEnd, ACutAfterThePickReplyReconnectsAtOnceAndTheReplayGivesTheServersHand) {
    test::LogCapture log;
    EnterOverTheLink();
    Wait(1.1);
    Serve(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, Notify());
    Serve(eMsgId::CMD_S2C_GAME_BEGIN, Begin());
    Serve(eMsgId::CMD_S2C_GAME_TURN, OwnTurn());
    // The click asks for a card; the hand grows only once the reply below is served.
    game_view::mIns()->GetFunctionModel<GinTableModel>()->ClosedPileClick();
    game::PickCardRsp picked;
    picked.set_card(Card("AD"));
    picked.set_oddcard(59);
    Serve(eMsgId::CMD_S2C_GAME_PICK, picked);
    Wait(0.4);
    // The hand as both sides agree on it, 13 dealt and 1 picked, kept as the yardstick for the
    // state after the replay.
    std::vector<int32_t> server = Hand();
    ASSERT_EQ(server.size(), 14u);

    // The server goes; the player throws a card before anything has noticed.
    const double cut = engine::Clock::Instance().Now();
    Server().Break("connection reset by peer");
    // The client's transport now has the break, but no frame has run, so the table still takes the
    // discard as if the link were up.
    ASSERT_TRUE(net->clients.back()->WaitIdle(5s));
    GinPokeMono* card = nullptr;
    for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
        if (c->mData.mValue == Card("KC")) card = c;
    ASSERT_NE(card, nullptr);
    CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();

    ASSERT_TRUE(test::StepUntil([&] { return net->Count() == 2; })) << "no reconnect";
    // Measured on the engine clock: under a second means the break itself caused the reconnect,
    // not the 10 second steps it takes to time out an attempt.
    EXPECT_LT(engine::Clock::Instance().Now() - cut, 1.0);
    ASSERT_TRUE(test::StepUntil([&] { return Received(eMsgId::CMD_C2S_GAME_ENTER) == 1; })) << "no enter again";

    // The enter again and the round so far, as the server has it: the pick, no discard.
    game::EnterGameRsp again = EnterReply();
    // Sent without running frames, so the enter reply and the round's record reach the table back
    // to back.
    Send(eMsgId::CMD_S2C_GAME_ENTER, again);
    game::GamePlay play;
    play.set_game_id(99001);
    play.set_role_id("me");
    *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "-1", test::Bytes(Notify()));
    *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_BEGIN, "me", test::Bytes(Begin()));
    *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_TURN, "-1", test::Bytes(OwnTurn()));
    *play.add_list() = test::Recorded(eMsgId::CMD_S2C_GAME_PICK, "me", test::Bytes(picked));
    Serve(eMsgId::CMD_S2C_GAME_PLAY, play);
    Wait(0.2);
    std::vector<int32_t> now = Hand();
    // Sorted on both sides, because the replay may lay the same cards out in another order.
    std::sort(now.begin(), now.end());
    std::sort(server.begin(), server.end());
    EXPECT_EQ(now, server) << "the hand is the server's: the pick kept, the lost discard not made";
    // KC was thrown on the dead link. That it can be discarded again shows the turn is still open
    // after the replay.
    EXPECT_TRUE(Game().isCanDiscardCard(Card("KC")));
    EXPECT_TRUE(Gin13Rummy::mIsInGame);
}

TEST_F(LinkEnd, AKickFollowedByTheCloseLeavesTheTableAsTheKickSays) {
    test::LogCapture log;
    EnterOverTheLink();
    Wait(1.1);
    game::LeaveTable kick;
    kick.set_id("me");
    Send(eMsgId::CMD_S2C_GAME_RIVAL_KICK, kick);
    // No frame is run between the kick and the close, so the table may meet both together and must
    // still act on the kick first.
    Server().CloseAsync();
    ASSERT_TRUE(test::StepUntil([&] { return !Gin13Rummy::mIsInGame; })) << "the kick was not acted on";
    // Leaves a full second for an unwanted reconnect; after a plain cut a new connection appears
    // within that time.
    Wait(1.0);
    EXPECT_EQ(net->Count(), 1u) << "no reconnect after the kick";
    EXPECT_FALSE(Gin13Rummy::mIsInGame);
}

TEST_F(LinkEnd, ABadHeaderOnEveryConnectionGetsThreeConnectionsThenTheTableIsLeft) {
    test::LogCapture log;
    StartEntering();
    for (size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE("connection " + std::to_string(n));
        // Each new connection sends its own enter request, so the count is 1 every time and not n.
        ASSERT_TRUE(test::StepUntil([&] { return net->Count() == n && Received(eMsgId::CMD_C2S_GAME_ENTER) == 1; }));
        ASSERT_TRUE(Server().Send(test::WsPeerFrame::Header(static_cast<uint16_t>(eMsgId::CMD_S2C_GAME_ENTER), 5)));
        ASSERT_TRUE(net->clients.back()->WaitIdle(5s));
        Frame();
        Frame();
        EXPECT_EQ(net->Count(), n) << "no reconnect before the attempt's time-out";
        // One step of 10 seconds carries the attempt past its time-out. After the first two passes
        // that brings the next connection, after the third it ends the entry.
        engine::Engine::Instance().Step(10.0);
        Frame();
    }
    EXPECT_FALSE(Gin13Rummy::mIsInGame) << "the final time-out leaves the table";
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to use the connection GameWeb_____"), 3);
    // Another 30 seconds, enough for three more attempts at the same pace, must open nothing
    // further.
    for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step(10.0);
    EXPECT_EQ(net->Count(), 3u);
}

}  // namespace
}  // namespace poke

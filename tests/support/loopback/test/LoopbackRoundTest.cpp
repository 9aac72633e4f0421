// The game server's scripted round and the faults on demand, from a client's
// side of the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;

// Drives a scripted card round over client connections to a LoopbackService and compares the
// frames that come back with the script. Each test in the Round fixture starts its own service
// from JSON, opens LobbyClient connections to the game or lobby port, sends protobuf messages, and
// reads replies in order. The script below is one JSON member, not a document, so a test wraps it
// in braces and may put a lobby or faults section before it. The remaining tests need no server:
// they check that the parser turns bad scripts down and that Describe renders requests as text.
constexpr const char* kRound = R"("round": {
    "gameId": 4242, "point2Gold": 10, "jokerRank": 5, "pileNum": 60,
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}, {"id": "20002", "name": "Mina", "gold": 7000}],
    "deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "picks": "JH 2H",
    "rivalMoves": [{"pick": "open", "discard": "9D"}, {"pick": "AD", "discard": "AD"},
                   {"pick": "QC", "discard": "3D"}],
    "winGold": 2400,
    "settles": [{"id": "20001", "gold": -800, "misc": 80, "groups": "2C 3C 4C|9H TH"},
                {"id": "20002", "misc": 160, "groups": "KS KD"}]})";

template <class T>
T Body(const WsPeerFrame& frame) {
    // EXPECT rather than ASSERT, because a gtest ASSERT needs a function returning void. A body
    // that does not parse is reported with its frame id, and the caller still gets the message to
    // compare.
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

game::EnterGame Enter(const std::string& token) {
    game::EnterGame enter;
    enter.set_token(token);
    // The same number as "gameId" in kRound. The "t" below is plain filler that shows up again in
    // the Describe test.
    enter.set_gameid(4242);
    enter.set_gameinfo("t");
    return enter;
}

game::DiscardCard Discard(const char* card) {
    // Groups stay empty here; a test that wants them adds them to the returned message.
    game::DiscardCard discard;
    discard.set_discard(Card(card));
    return discard;
}

// Owns the service for the length of one test. The clients are locals of the test body, so they
// are gone before this fixture destroys the service they talk to.
struct Round : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    void StartWith(const std::string& json) {
        // Call StartWith before asking for a port: until then the service pointer is null. A
        // script that does not parse stops here with the parser's own message.
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // Reads exactly n frames and returns their ids, so one comparison checks both the order and
    // the kinds. The frames are appended to the shared vector, not put in place of the old ones:
    // clear it first when frames[0] should be the first of the new batch.
    std::vector<uint16_t> Ids(LobbyClient& game, std::size_t n) {
        std::vector<uint16_t> ids;
        for (std::size_t i = 0; i < n; ++i) {
            frames.push_back(game.Receive());
            ids.push_back(frames.back().id);
        }
        return ids;
    }
    std::vector<WsPeerFrame> frames;
};

TEST_F(Round, PlaysTheScriptedRoundFromTheDealToTheSettlement) {
    StartWith(std::string("{\"lobby\": {\"roleId\": \"777\", \"gold\": 5000}, ") + kRound + "}");
    LobbyClient game(service->GamePort(), "/game");
    game.Send(LoopbackService::kGameEnter, 5, Enter("loopback-login-token"));
    // A fresh enter gives four frames: the reply, the announcement, the deal and the own turn.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{LoopbackService::kGameEnterReply, LoopbackService::kGameNotifyBegin,
                                                   LoopbackService::kGameBegin, LoopbackService::kGameTurn}));
    // The reply carries the session number the request was sent with.
    EXPECT_EQ(frames[0].session, 5u);
    const auto seated = Body<game::EnterGameRsp>(frames[0]);
    ASSERT_EQ(seated.players_size(), 3);
    // The own player comes first and the rivals follow in script order, so Mina, the second rival,
    // has index 2 and position 2.
    EXPECT_EQ(seated.players(0).info().roleid(), "777");
    EXPECT_EQ(seated.players(2).info().headinfo().name(), "Mina");
    EXPECT_EQ(seated.players(2).pos(), 2);
    const auto begin = Body<game::Begin>(frames[2]);
    EXPECT_EQ(std::vector<int32_t>(begin.cards().begin(), begin.cards().end()),
              Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S"));
    EXPECT_EQ(begin.joker(), 5);
    EXPECT_GT(begin.nextround(), 0) << "the board counts down before the next deal";
    const auto first = Body<game::Turn>(frames[3]);
    EXPECT_EQ(first.id(), "777");
    EXPECT_EQ(first.upcard(), Card("8C"));
    // The turn already names the card the closed pile will give, the first of "picks". The pile
    // count is the one before that pick: 60 here, 59 in the pick reply.
    EXPECT_EQ(first.pilecard(), Card("JH"));
    EXPECT_EQ(first.pilenum(), 60);

    // The closed pile gives the scripted card; the rivals then move in order.
    game::PickCard pick;
    pick.set_picktype(0);
    game.Send(LoopbackService::kGamePick, 6, pick);
    frames.clear();
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{LoopbackService::kGamePickReply});
    EXPECT_EQ(Body<game::PickCardRsp>(frames[0]).card(), Card("JH"));
    EXPECT_EQ(Body<game::PickCardRsp>(frames[0]).oddcard(), 59);
    game.Send(LoopbackService::kGameDiscard, 7, Discard("KC"));
    frames.clear();
    using S = LoopbackService;
    // One own discard sets off a whole lap without further requests: the reply, then turn, pick
    // and discard for each of the two rivals, then the own turn again.
    ASSERT_EQ(Ids(game, 8), (std::vector<uint16_t>{S::kGameDiscardReply, S::kGameTurn, S::kGameRivalPick,
                                                   S::kGameRivalDiscard, S::kGameTurn, S::kGameRivalPick,
                                                   S::kGameRivalDiscard, S::kGameTurn}));
    EXPECT_EQ(Body<game::Turn>(frames[1]).id(), "20001");
    EXPECT_EQ(Body<game::Turn>(frames[1]).upcard(), Card("KC"));
    EXPECT_EQ(Body<game::RivalPick>(frames[2]).card(), Card("KC")) << "an open pick takes the own discard";
    EXPECT_EQ(Body<game::RivalDiscard>(frames[3]).card(), Card("9D"));
    EXPECT_EQ(Body<game::RivalPick>(frames[5]).card(), -1) << "a closed-pile pick hides the card";
    // The first rival took the open card and left the pile at 59; the second drew from the closed
    // pile, which makes 58.
    EXPECT_EQ(Body<game::RivalPick>(frames[5]).oddcard(), 58);
    const auto back = Body<game::Turn>(frames[7]);
    EXPECT_EQ(back.id(), "777");
    // The last rival's discard is now the open card, and 2H is the second of the scripted picks.
    EXPECT_EQ(back.upcard(), Card("AD"));
    EXPECT_EQ(back.pilecard(), Card("2H"));
    EXPECT_EQ(back.pilenum(), 58);

    game::Declare declare;
    for (const char* group : {"4H 5H 6H", "7C 7D 7S"}) {
        // The message owns the group; the pointer is only for filling it.
        game::CardGroup* g = declare.add_groups();
        for (int32_t c : Cards(group)) g->add_cards(c);
    }
    declare.set_declare(Card("9S"));
    // The lobby connection the settled balance comes back on; answered once, so it is open on both sides.
    LobbyClient lobby(service->LobbyPort());
    lobby.Send(LoopbackService::kRoleKeepAlive, 1, common::KeepAlive());
    ASSERT_EQ(lobby.Receive().id, LoopbackService::kRoleKeepAliveReply);
    game.Send(LoopbackService::kGameDeclare, 8, declare);
    frames.clear();
    // The thrown card is shown first, then come the declare turn and one frame for each rival. The
    // reply to the declare itself arrives only after these, just before the final result.
    ASSERT_EQ(Ids(game, 6), (std::vector<uint16_t>{S::kGameShowTime, S::kGameDeclareTurn, S::kGameRivalDeclare,
                                                   S::kGameRivalDeclare, S::kGameDeclareReply, S::kGameOver}));
    EXPECT_EQ(Body<game::RivalDeclareShowTime>(frames[0]).id(), "777");
    EXPECT_EQ(Body<game::RivalDeclareShowTime>(frames[0]).declarecard(), Card("9S")) << "the thrown card is shown";
    const auto reply = Body<game::DeclareRsp>(frames[4]);
    EXPECT_EQ(reply.winner(), "777");
    // Only the rivals are listed here, so index 1 is the second rival. The result below has three
    // rows, with the own player at index 0 and the rivals after.
    ASSERT_EQ(reply.declares_size(), 2);
    EXPECT_EQ(reply.declares(1).id(), "20002");
    EXPECT_EQ(reply.declares(1).misc(), 160);
    const auto over = Body<game::Over>(frames[5]);
    EXPECT_EQ(over.winerid(), "777");
    ASSERT_EQ(over.settles_size(), 3);
    // 10 chips a point: the rivals lose 800 and 1,600 (the second row's figure follows from its points).
    EXPECT_EQ(over.settles(0).gold(), 2400);
    // 5000 from the lobby section plus the 2400 won.
    EXPECT_EQ(over.settles(0).totalmoney(), 7400);
    EXPECT_EQ(over.settles(0).winstate(), 0) << "0 is the win";
    EXPECT_EQ(over.settles(0).groups_size(), 2) << "the own row holds the declared groups";
    EXPECT_EQ(over.settles(1).id(), "20001");
    EXPECT_EQ(over.settles(1).winstate(), 1);
    EXPECT_EQ(over.settles(1).misc(), 80);
    EXPECT_EQ(over.settles(1).gold(), -800);
    // Ravi sat down with 9000 and lost 800.
    EXPECT_EQ(over.settles(1).totalmoney(), 8200);
    // The script gives this row no gold: 160 points at 10 chips each make the loss of 1600. With
    // the other 800 that adds up to the 2400 of "winGold".
    EXPECT_EQ(over.settles(2).gold(), -1600);
    EXPECT_EQ(over.settles(1).headinfo().name(), "Ravi");
    // "2C 3C 4C|9H TH" splits at the bar into two groups, the second holding two cards.
    ASSERT_EQ(over.settles(1).groups_size(), 2);
    EXPECT_EQ(over.settles(1).groups(1).cards_size(), 2);
    EXPECT_EQ(service->RoundsSettled(), 1);
    // As the service tells a change of money: the settled balance, on the lobby connection.
    const WsPeerFrame money = lobby.Receive();
    ASSERT_EQ(money.id, LoopbackService::kUpdateMoney);
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), 7400);
    EXPECT_EQ(service->Gold(), 7400);

    // The next enter is a fresh round, not a reconnect, and seats the player with the won gold.
    game.Send(LoopbackService::kGameEnter, 9, Enter("loopback-login-token"));
    frames.clear();
    // Two frames are enough to tell the cases apart: a reconnect would have the replay in second
    // place, not the announcement.
    ASSERT_EQ(Ids(game, 2)[1], S::kGameNotifyBegin);
    EXPECT_FALSE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    EXPECT_EQ(Body<game::EnterGameRsp>(frames[0]).players(0).info().gold(), 7400);
    EXPECT_TRUE(service->Refusals().empty());
}

TEST_F(Round, RefusesAnEnterWithAnotherTokenThanTheLoginHandedOut) {
    StartWith(std::string("{") + kRound + "}");
    LobbyClient game(service->GamePort(), "/game");
    // Both tokens go over one connection, so the second pass also shows that a refused enter
    // leaves it open.
    for (const char* token : {"", "forged"}) {
        SCOPED_TRACE(token);
        game.Send(LoopbackService::kGameEnter, 1, Enter(token));
        const WsPeerFrame reply = game.Receive();
        EXPECT_EQ(reply.id, LoopbackService::kGameEnterReply);
        EXPECT_EQ(reply.errorCode, 1);
        EXPECT_NE(service->Refusals().back().find("was not handed out"), std::string::npos);
    }
}

// A connection cut mid-frame at the scripted discard; the enter on the next
// connection is answered with the round so far, the cut reply and the rivals'
// moves after it included, and the round goes on from there.
TEST_F(Round, CutsTheScriptedDiscardMidFrameAndReplaysTheRoundOnTheNextEnter) {
    // The 1 picks the first discard as the one to cut. There is no lobby section, so the player
    // has the role id 10001 seen further down, not 777.
    StartWith(std::string("{\"faults\": {\"gameCloseAtDiscard\": 1}, ") + kRound + "}");
    {
        LobbyClient game(service->GamePort(), "/game");
        game.Send(LoopbackService::kGameEnter, 1, Enter("loopback-login-token"));
        // Takes the opening frames off the connection, so that what is read after the discard
        // belongs to the cut reply alone.
        Ids(game, 4);
        game.Send(LoopbackService::kGameDiscard, 2, Discard("KC"));
        // Half a frame, then the connection goes.
        std::vector<uint8_t> got;
        // The number of messages before the cut is not fixed, so the loop gathers bytes until the
        // receive throws. The exception is the expected way out.
        try {
            for (;;) {
                auto m = game.ReceiveMessage();
                got.insert(got.end(), m.begin(), m.end());
            }
        } catch (const std::exception&) {
        }
        EXPECT_GT(got.size(), 0u);
        EXPECT_LT(got.size(), WsPeerFrame::kHeaderSize) << "not even the header came whole";
        EXPECT_FALSE(WsPeerFrame::DecodeAll(got));
    }
    LobbyClient again(service->GamePort(), "/game");
    again.Send(LoopbackService::kGameEnter, 3, Enter("loopback-login-token"));
    frames.clear();
    // A reconnect is answered with two frames, the reply and one replay message holding the
    // earlier frames, where a fresh enter gives four.
    ASSERT_EQ(Ids(again, 2), (std::vector<uint16_t>{LoopbackService::kGameEnterReply, LoopbackService::kGamePlay}));
    EXPECT_TRUE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    const auto play = Body<game::GamePlay>(frames[1]);
    std::vector<int32_t> ids;
    for (const auto& item : play.list()) ids.push_back(item.pack().cmd());
    using S = LoopbackService;
    // Eleven entries: three from the opening, the discard reply that was cut, three for each
    // rival, and the own turn. The own turn is therefore at index 10, which is parsed below.
    EXPECT_EQ(ids, (std::vector<int32_t>{S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn, S::kGameDiscardReply,
                                         S::kGameTurn, S::kGameRivalPick, S::kGameRivalDiscard, S::kGameTurn,
                                         S::kGameRivalPick, S::kGameRivalDiscard, S::kGameTurn}));
    EXPECT_EQ(play.list(0).role_id(), "-1") << "every replayed frame is the player's own";
    game::Turn last;
    ASSERT_TRUE(last.ParseFromString(play.list(10).pack().msg()));
    EXPECT_EQ(last.id(), "10001");
    // Play goes on: the second discard is answered whole.
    again.Send(LoopbackService::kGameDiscard, 4, Discard("QD"));
    EXPECT_EQ(again.Receive().id, LoopbackService::kGameDiscardReply);
}

TEST_F(Round, SplitsEveryFrameOfBothServersIntoPiecesWhenAsked) {
    StartWith(std::string("{\"faults\": {\"splitFrames\": 5}, ") + kRound + "}");
    LobbyClient game(service->GamePort(), "/game");
    game.Send(LoopbackService::kGameEnter, 1, Enter("loopback-login-token"));
    const auto ids = Ids(game, 4);
    EXPECT_EQ(ids.back(), LoopbackService::kGameTurn);
    std::size_t pieces = 0;
    // Adding 4 before dividing by 5 rounds up: a frame of 12 bytes gives 16 / 5 = 3 pieces. The
    // sum relies on frames holding just the four read above, and on nothing more being received
    // before the count is compared.
    for (const auto& f : frames) pieces += (f.Encode().size() + 4) / 5;
    EXPECT_EQ(game.Messages(), pieces) << "each frame in pieces of 5 bytes";
    LobbyClient lobby(service->LobbyPort());
    common::KeepAlive beat;
    lobby.Send(LoopbackService::kRoleKeepAlive, 9, beat);
    EXPECT_EQ(lobby.Receive().id, LoopbackService::kRoleKeepAliveReply);
    // Three pieces of at most 5 bytes mean a frame of 11 bytes or more, even for an empty
    // keep-alive.
    EXPECT_GE(lobby.Messages(), 3u);
}

TEST_F(Round, LobbyGoesSilentForTheScriptedBeatsAndThenAnswersAgain) {
    StartWith(R"({"faults": {"lobbySilentAfterBeats": 1, "lobbySilentBeats": 2}})");
    LobbyClient lobby(service->LobbyPort());
    common::KeepAlive beat;
    // Each beat has its own session number, which is how the two replies show which beats were
    // answered: one before the silence, two lost, then the fourth.
    for (uint32_t session = 1; session <= 4; ++session) lobby.Send(LoopbackService::kRoleKeepAlive, session, beat);
    // Beats 2 and 3 go unanswered.
    EXPECT_EQ(lobby.Receive().session, 1u);
    EXPECT_EQ(lobby.Receive().session, 4u);
}

TEST(RoundScript, RefusesRoundsThatCannotBePlayed) {
    // Covers a short deal, unknown cards in several places, a rival without an id, misspelled keys
    // and a value of the wrong type. In the last two the sums disagree: a loss of 80 where 800 is
    // due, and winnings of 240 against losses of 800.
    for (const char* bad : {
             R"({"round": {"deal": "4H 5H"}})",
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "ZZ"}})",
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "rivals": [{"name": "x"}]}})",
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "rivalMoves": [{"discard": "1Q"}]}})",
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "settles": [{"groups": "2C|QX"}]}})",
             R"({"round": {"dael": ""}})",
             R"({"faults": {"splitFrame": 3}})",
             R"({"faults": {"splitFrames": "yes"}})",
             // Figures the stake does not give: 80 points at 10 a point lose 800, and the winner takes the losses.
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "point2Gold": 10,
                 "settles": [{"id": "20001", "gold": -80, "misc": 80}]}})",
             R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "point2Gold": 10,
                 "winGold": 240, "settles": [{"id": "20001", "misc": 80}]}})",
         }) {
        // Names the script in a failure message, since the loop runs the same check for each one.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LoopbackScript::FromJson(bad));
    }
}

TEST(RoundRecord, DescribesTheRequestsFieldByField) {
    game::DiscardCard discard = Discard("KC");
    for (const char* group : {"4H 5H 6H", "7C 7D"}) {
        game::CardGroup* g = discard.add_groups();
        for (int32_t c : Cards(group)) g->add_cards(c);
    }
    const std::string bytes = discard.SerializeAsString();
    // The text is the frame id followed by name=value pairs. Cards are parted by spaces and groups
    // by a bar, the same notation the scripts use.
    EXPECT_EQ(LoopbackService::Describe({LoopbackService::kGameDiscard, 0, 0, {bytes.begin(), bytes.end()}}),
              "16395 discard=KC groups=4H 5H 6H|7C 7D");
    const std::string enter = Enter("tok").SerializeAsString();
    // Fields that Enter leaves out are still listed: numbers as 0, strings as nothing after the
    // equals sign, and reconnect as "unset".
    EXPECT_EQ(LoopbackService::Describe({LoopbackService::kGameEnter, 0, 0, {enter.begin(), enter.end()}}),
              "16385 token=tok gameId=4242 gameInfo=t gold=0 icon=0 avator= reconnect=unset name=");
    EXPECT_EQ(LoopbackService::Describe({16999, 0, 0, {}}), "16999");
}

}  // namespace
}  // namespace poke

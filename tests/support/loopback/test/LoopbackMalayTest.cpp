// The game server's scripted Malay table, from a client's side of the socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
using S = LoopbackService;

constexpr uint16_t kStick = 24629, kStickReply = 24630, kRivalStick = 24631, kFold = 24632, kFoldReply = 24633,
                   kSettle = 24634, kChatOut = 16433, kEmojiOut = 16439, kTrusteeOut = 16469, kNextRound = 16424;
constexpr int64_t kThree = 0x5000 + 9, kFour = 0x5000 + 10;

// Own seat 1. The answer rows count every own stick: the first is refused
// for cards the hand lacks, the second by the script, the third taken with
// the joker as another card; the rivals lay a new group and extend the
// own one in front with a boom, and one folds with a chat and an emoji; the
// own fold ends the round, after which a second round deals.
constexpr const char* kTable = R"({"lobby": {"roleId": "777", "gold": 5000},
  "malay": {"ownSeat": 1, "nextRoundMs": 50,
    "rivals": [{"id": "a", "name": "Ann", "gold": 900}, {"id": "b", "name": "Bo"}, {"id": "c", "name": "Cy"}],
    "rounds": [{"deal": "5H 6H X1 9C 9D 9S 2C 3C 4C KD QD TD 2S 5S 7C 3D 8D 6C 4S JH",
                "answers": [{}, {"accept": false}, {"cards": "5H 6H X1=7H", "boom": 2}],
                "rivalMoves": [{"stick": {"index": -1, "cards": "TS JS QS"}},
                               {"stick": {"index": 0, "cards": "4H", "front": true, "boom": 1}, "trustee": 1},
                               {"fold": true, "chat": "gg", "emoji": 3},
                               {"out": true}],
                "ownTrusteeAfter": 1,
                "settles": [{"id": "777", "cards": "KD", "gold": -40, "score": 10, "winFlag": 3, "rank": 2, "point": 10},
                            {"id": "a", "gold": 120, "winFlag": 1, "rank": 0}]},
               {"deal": "7D 8D 9D 2S 5S 7C 3C KD QD TD 2H 5H 7S 3D 8C 6C 4S JH KH AS"}]}})";

template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

template <class R>
std::vector<int32_t> Values(const R& repeated) {
    return {repeated.begin(), repeated.end()};
}

struct Malay : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    std::vector<WsPeerFrame> frames;
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    std::vector<uint16_t> Ids(LobbyClient& game, std::size_t n) {
        frames.clear();
        std::vector<uint16_t> ids;
        for (std::size_t i = 0; i < n; ++i) {
            frames.push_back(game.Receive());
            ids.push_back(frames.back().id);
        }
        return ids;
    }
    static void Enter(LobbyClient& game, int64_t gameId) {
        game::EnterGame enter;
        enter.set_token("loopback-login-token");
        enter.set_gameid(gameId);
        enter.set_gameinfo("");
        enter.set_name("Me");
        game.Send(S::kGameEnter, 5, enter);
    }
    static void Stick(LobbyClient& game, int index, const std::vector<int32_t>& cards, bool front = false) {
        game::C2SStickCard stick;
        stick.set_index(index);
        for (int32_t c : cards) stick.add_pickcards(c);
        stick.set_role("777");
        stick.set_leftorright(front);
        game.Send(kStick, 7, stick);
    }
};

TEST_F(Malay, TheMatchOfEitherMalayMethodNamesItsTableAndThreeSeatsTakeTheFirstTwoRivals) {
    StartWith(kTable);
    LobbyClient lobby(service->LobbyPort());
    for (int method : {9, 10}) {
        role::Match ask;
        ask.set_gametype(method);
        ask.set_point2glod(1);
        lobby.Send(S::kMatch, 1, ask);
        EXPECT_EQ(Body<role::MatchRsp>(lobby.Receive()).gameid(), 0x5000 + method);
    }
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, kThree);
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn}));
    const auto seats = Body<game::EnterGameRsp>(frames[0]);
    ASSERT_EQ(seats.players_size(), 3) << "three seats: the first two rivals";
    std::vector<std::pair<std::string, int32_t>> at;
    for (const auto& p : seats.players()) at.emplace_back(p.info().roleid(), p.pos());
    EXPECT_EQ(at, (std::vector<std::pair<std::string, int32_t>>{{"777", 1}, {"a", 2}, {"b", 0}}));
    EXPECT_EQ(Body<game::Begin>(frames[2]).cards_size(), 20);
    EXPECT_EQ(Body<game::Turn>(frames[3]).id(), "777");
}

TEST_F(Malay, PlaysSticksAnswersRivalLapsTheFoldTheSettlementTheNextRoundAndTheReplay) {
    StartWith(kTable);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, kFour);
    ASSERT_EQ(Ids(game, 4).size(), 4u);

    // Cards the hand lacks are refused whatever the script says; the script's refusal too. Neither ends the turn.
    for (const std::vector<int32_t>& cards : {Cards("AS 2S 3S"), Cards("5H 6H")}) {
        Stick(game, 0, cards);
        ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{kStickReply});
        const auto refused = Body<game::S2CStickCard>(frames[0]);
        EXPECT_FALSE(refused.status());
        EXPECT_EQ(refused.oddcards(), 20);
    }
    // Taken as the script's group, with its boom; the own seat goes into trusteeship; the three rivals' turns.
    Stick(game, 0, {Card("5H"), Card("6H"), Card("X1") | (Card("4H") << 9)});
    ASSERT_EQ(Ids(game, 12), (std::vector<uint16_t>{kStickReply, kTrusteeOut, S::kGameTurn, kRivalStick, S::kGameTurn,
                                                     kRivalStick, kTrusteeOut, S::kGameTurn, kFoldReply, kChatOut,
                                                     kEmojiOut, S::kGameTurn}))
        << "the answer, the trusteeship, the rivals in turn, the own turn";
    const auto taken = Body<game::S2CStickCard>(frames[0]);
    EXPECT_TRUE(taken.status());
    EXPECT_EQ(Values(taken.pickcards()), (std::vector<int32_t>{Card("5H"), Card("6H"), Card("X1") | (Card("7H") << 9)}));
    EXPECT_EQ(taken.boom(), 2);
    EXPECT_EQ(taken.oddcards(), 17);
    EXPECT_EQ(Body<game::S2CChangeTrusteeShip>(frames[1]).roleid(), "777");
    const auto laid = Body<game::BroadcastRivalDiscard>(frames[3]);
    EXPECT_EQ(laid.index(), 1) << "the next free slot";
    EXPECT_EQ(laid.oddcards(), 17);
    const auto extended = Body<game::BroadcastRivalDiscard>(frames[5]);
    EXPECT_EQ(extended.index(), 0);
    EXPECT_EQ(Values(extended.pickcards()),
              (std::vector<int32_t>{Card("4H"), Card("5H"), Card("6H"), Card("X1") | (Card("7H") << 9)}))
        << "in front, the whole group";
    EXPECT_EQ(extended.boom(), 1);
    EXPECT_EQ(Body<game::S2CFold>(frames[8]).status(), game::S2CFold::Fold);
    EXPECT_EQ(Body<game::RoomChat>(frames[9]).messagecontext(), "gg");
    EXPECT_EQ(Body<game::DynamicChat>(frames[10]).item(), 3);
    EXPECT_EQ(Body<game::Turn>(frames[11]).id(), "777");

    // A trusteeship change is answered as asked.
    game::C2SChangeTrusteeShip off;
    off.set_state(false);
    game.Send(S::kGameTrusteeship, 8, off);
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{kTrusteeOut});
    EXPECT_FALSE(Body<game::S2CChangeTrusteeShip>(frames[0]).state());

    // The own fold: the rivals play on while moves remain (one goes out), then the settlement, then the next round.
    game.Send(kFold, 9, game::C2SFold{});
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{kFoldReply, S::kGameTurn, kFoldReply, kSettle}));
    EXPECT_EQ(Body<game::S2CFold>(frames[2]).status(), game::S2CFold::Out);
    const auto settle = Body<game::S2CGameSettle>(frames[3]);
    ASSERT_EQ(settle.players_size(), 2);
    EXPECT_EQ(settle.players(1).winflag(), game::S2CPlayerSettleInfo::Winner);
    EXPECT_EQ(service->Gold(), 5000 - 40);
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{kNextRound, S::kGameBegin, S::kGameTurn}));

    // An enter now is a reconnect: the replay runs from the first deal, the next-round notice between the rounds.
    LobbyClient again(service->GamePort(), "/game");
    Enter(again, kFour);
    frames.clear();
    frames.push_back(again.Receive());
    frames.push_back(again.Receive());
    ASSERT_EQ(frames[0].id, S::kGameEnterReply);
    EXPECT_TRUE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    ASSERT_EQ(frames[1].id, S::kGamePlay);
    std::vector<int32_t> cmds;
    const auto replay = Body<game::GamePlay>(frames[1]);
    for (const auto& item : replay.list()) cmds.push_back(item.pack().cmd());
    ASSERT_GE(cmds.size(), 4u);
    EXPECT_EQ(cmds.front(), S::kGameNotifyBegin);
    EXPECT_EQ(std::vector<int32_t>(cmds.end() - 3, cmds.end()), (std::vector<int32_t>{kNextRound, S::kGameBegin, S::kGameTurn}));
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), kSettle), 1);

    // The quit ends the table: the next enter sits down to a new deal, not a replay.
    again.Send(S::kGameQuit, 10, game::Quit{});
    ASSERT_EQ(Ids(again, 1), std::vector<uint16_t>{S::kGameQuitReply});
    LobbyClient fresh(service->GamePort(), "/game");
    Enter(fresh, kThree);
    ASSERT_EQ(Ids(fresh, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kGameTurn}));
    EXPECT_FALSE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    EXPECT_EQ(Body<game::EnterGameRsp>(frames[0]).players_size(), 3);
}

TEST_F(Malay, TheCutAnswerIsReplayedToTheNextEnterAndDescribedInCardNotation) {
    std::string json = kTable;
    json.replace(json.find(R"("nextRoundMs": 50)"), 17, R"("nextRoundMs": 50, "closeAtStick": 1)");
    StartWith(json);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, kFour);
    ASSERT_EQ(Ids(game, 4).size(), 4u);
    Stick(game, 0, Cards("5H 6H"));
    // The answer is cut mid-frame and the connection closed: the next enter's replay holds it.
    LobbyClient again(service->GamePort(), "/game");
    Enter(again, kFour);
    frames.clear();
    frames.push_back(again.Receive());
    frames.push_back(again.Receive());
    ASSERT_EQ(frames[1].id, S::kGamePlay);
    const auto play = Body<game::GamePlay>(frames[1]);
    ASSERT_GT(play.list_size(), 4);
    EXPECT_EQ(play.list(3).pack().cmd(), kStickReply) << "after the announcement, the deal and the own turn";

    WsPeerFrame stick;
    stick.id = kStick;
    game::C2SStickCard body;
    body.set_index(3);
    body.add_pickcards(Card("X1") | (Card("4H") << 9));
    body.add_pickcards(Card("5H"));
    body.set_role("777");
    body.set_leftorright(true);
    std::string bytes;
    body.SerializeToString(&bytes);
    stick.body.assign(bytes.begin(), bytes.end());
    EXPECT_EQ(LoopbackService::Describe(stick), "24629 index=3 leftOrRight=1 role=777 pickCards=X1>4H 5H");
}

}  // namespace
}  // namespace poke

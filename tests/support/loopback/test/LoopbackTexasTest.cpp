// The game server's scripted hold'em table, from a client's side of the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common.pb.h"
#include "game.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::Cards;
using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;
using S = LoopbackService;

// Plays scripted hold'em hands against the loopback game server and checks the frames, the chips
// and the refusals. A Texas test starts a service from kHand, opens a LobbyClient on the game port
// and sends Enter; the service then runs the script up to the own turn and waits there for a Raise
// or a fold. Ids reads a fixed number of frames, so an expected list has to cover everything sent
// up to the next own turn or the end of the hand. The TexasScript tests check script errors and
// Describe without a server.
constexpr uint16_t kRaise = 20486, kFold = 16416, kSwitch = 16448, kAutoBuyOut = 24628, kNotifyBegin = 16390,
                   kBegin = 16391, kTurn = 16392, kRetRaise = 20487, kDrawCard = 16467, kOver = 16403,
                   kRivalFold = 16423, kGoldChange = 20490, kNextRound = 16424, kSwitchReply = 16449,
                   kFoldReply = 16417;
// The game id that Enter names. A table switch answers with this id plus 1000.
constexpr int64_t kTable = 0x5000 + S::kTexasPlayMethod;

// Own seat 2 between a (0) and b (4); a deals, so the own seat pays the small
// blind and b the big one. Pre-flop a calls, the own call, b checks; on the
// flop the own bet of 1, b and a call; on the turn the own check, b folds, a
// checks; the pot of 303 is split between the own seat and a, the odd chip
// to the first winner.
constexpr const char* kHand = R"({"lobby": {"roleId": "me", "gold": 5000},
  "texas": {"ownSeat": 2, "point2Gold": 100, "nextHandMs": 50, "autoBuy": true, "minBetChip": 200,
    "rivals": [{"id": "a", "name": "Ann", "gold": 1000, "seat": 0}, {"id": "b", "name": "Bo", "gold": 1000, "seat": 4}],
    "switchRivals": [{"id": "k", "name": "Kiran", "gold": 700, "seat": 1}],
    "hands": [{"dealer": 0, "cards": ["2C 2D", "3C 3D", "AS KS", "", "7H 8H"], "desk": "AH AD 5C 9S TD",
               "streets": [[{"id": "a", "bet": 100}, {"own": true}, {"id": "b", "bet": 0}],
                           [{"own": true}, {"id": "b", "bet": 1}, {"id": "a", "bet": 1}],
                           [{"own": true}, {"id": "b", "fold": true}, {"id": "a", "bet": 0}]],
               "pots": [{"settles": [{"id": "me", "win": true, "score": "0x7000000", "best": "AS AH AD KS TD"},
                                     {"id": "a", "win": true, "score": 117440512, "best": "AH AD 2C 2D TD"},
                                     {"id": "b", "best": ""}]}]}]}})";

template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// Copies a repeated field into a vector, so that it compares directly with what Cards returns.
template <class R>
std::vector<int32_t> Values(const R& repeated) {
    return {repeated.begin(), repeated.end()};
}

struct Texas : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // Holds just the frames of the latest Ids call; whatever is needed from them must be read
    // before the next one.
    std::vector<WsPeerFrame> frames;
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // Receives exactly n frames. With n too small, the rest stays queued and shifts every later
    // comparison on that connection.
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
    // The amount is the chips added now, not the total bet: with 50 already posted as the small
    // blind, 50 calls the big blind of 100, and 0 is a check.
    static void Raise(LobbyClient& game, int32_t amount) {
        game::Raise raise;
        raise.set_role("me");
        raise.set_multiple(amount);
        game.Send(kRaise, 6, raise);
    }
};

TEST_F(Texas, PlaysTheStreetsBooksTheBlindsSplitsThePotAndReplaysTheNextHand) {
    StartWith(kHand);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, kTable);
    // point2Gold 100 makes the blinds 50 and 100. With the dealer on seat 0 and the blinds on
    // seats 2 and 4, a acts first; its call of 100 comes from the script. The second kTurn passes
    // to the own seat, where the service waits for the client.
    ASSERT_EQ(Ids(game, 7), (std::vector<uint16_t>{S::kGameEnterReply, kAutoBuyOut, kNotifyBegin, kBegin, kTurn,
                                                   kRetRaise, kTurn}));
    const auto seated = Body<game::EnterGameRsp>(frames[0]);
    ASSERT_EQ(seated.players_size(), 3);
    // Players are listed in seat order, a on 0, the own seat on 2 and b on 4, so index 1 is "me".
    EXPECT_EQ(seated.players(1).info().roleid(), "me");
    EXPECT_EQ(seated.players(1).pos(), 2);
    EXPECT_EQ(seated.players(1).info().gold(), 5000);
    EXPECT_FALSE(seated.reconnect());
    const auto autoBuy = Body<game::S2CTexasAutoBuyGold>(frames[1]);
    EXPECT_TRUE(autoBuy.changedstate());
    EXPECT_EQ(autoBuy.minbetchip(), 200);
    // The seats go out before the blinds: the client books those itself.
    const auto notice = Body<game::NotifyBegin>(frames[2]);
    EXPECT_EQ(notice.point2gold(), 100);
    EXPECT_EQ(notice.players(1).info().gold(), 5000);
    const auto begin = Body<game::Begin>(frames[3]);
    EXPECT_EQ(Values(begin.cards()), Cards("AS KS"));
    EXPECT_EQ(begin.bankerid(), "a");
    EXPECT_EQ(Body<game::Turn>(frames[4]).id(), "a");
    EXPECT_EQ(Body<game::RetRaise>(frames[5]).gold(), 100);
    EXPECT_EQ(Body<game::Turn>(frames[6]).id(), "me");

    // More than the seat holds is refused and answered with nothing; the call goes on to the flop.
    Raise(game, 5001);
    Raise(game, 50);
    // One call sets off everything up to the next own turn: the own call, b's turn and check, the
    // flop, the own turn. No frame stands for the 5001. The pool is the blinds of 50 and 100, a's
    // 100 and the own 50, so 300.
    ASSERT_EQ(Ids(game, 5), (std::vector<uint16_t>{kRetRaise, kTurn, kRetRaise, kDrawCard, kTurn}));
    EXPECT_EQ(Body<game::RetRaise>(frames[0]).gold(), 50);
    EXPECT_EQ(Body<game::RetRaise>(frames[0]).prizepool(), 300);
    EXPECT_EQ(Values(Body<game::DrawCard>(frames[3]).cards()), Cards("AH AD 5C"));
    ASSERT_EQ(service->Refusals().size(), 1u);
    EXPECT_EQ(service->Refusals()[0], "refused hold'em raise of 5001 by \"me\"");

    // The flop, then the turn card; on the turn b's fold leaves two, the last street ends the hand.
    Raise(game, 1);
    // The own seat, b and a each put in 1, which takes the pot from 300 to 303.
    ASSERT_EQ(Ids(game, 7), (std::vector<uint16_t>{kRetRaise, kTurn, kRetRaise, kTurn, kRetRaise, kDrawCard, kTurn}));
    EXPECT_EQ(Values(Body<game::DrawCard>(frames[5]).cards()), Cards("9S"));
    Raise(game, 0);
    ASSERT_EQ(Ids(game, 7), (std::vector<uint16_t>{kRetRaise, kTurn, kRivalFold, kTurn, kRetRaise, kOver, kGoldChange}));
    EXPECT_EQ(Body<game::RivalDroped>(frames[2]).id(), "b");
    // The big blind of 100 and the 1 put in on the flop.
    EXPECT_EQ(Body<game::RivalDroped>(frames[2]).lostmoney(), 101);
    const auto over = Body<game::TexasOver>(frames[5]);
    ASSERT_EQ(over.poolsettles_size(), 1);
    const game::Over& pot = over.poolsettles(0);
    EXPECT_EQ(pot.totalwin(), 303);
    EXPECT_EQ(pot.winerid(), "me");
    ASSERT_EQ(pot.settles_size(), 3);
    struct Row {
        const char* id;
        int32_t gold, winState;
        uint64_t score;
        const char *hole, *best;
    };
    // The script writes one score as hex text and the other as a number, but 0x7000000 is
    // 117440512, so they tie. 303 / 2 is 151 with 1 left over, hence 152 and 151. A winstate of 0
    // marks a winner; b, who folded, gets 1 with no gold and a score of 0.
    const Row rows[] = {{"me", 152, 0, 0x7000000, "AS KS", "AS AH AD KS TD"},
                        {"a", 151, 0, 117440512, "2C 2D", "AH AD 2C 2D TD"},
                        {"b", 0, 1, 0, "7H 8H", ""}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].id);
        const game::PlayerSettle& s = pot.settles(i);
        EXPECT_EQ(s.id(), rows[i].id);
        EXPECT_EQ(s.gold(), rows[i].gold);
        EXPECT_EQ(s.winstate(), rows[i].winState);
        EXPECT_EQ(s.texasscore(), rows[i].score);
        // Group 0 holds the two hole cards and group 1 the best five. The second group is present
        // even for b, whose best is empty in the script.
        ASSERT_EQ(s.groups_size(), 2);
        EXPECT_EQ(Values(s.groups(0).cards()), Cards(rows[i].hole));
        EXPECT_EQ(Values(s.groups(1).cards()), Cards(rows[i].best));
    }
    // The blind, the call and the bet of 1 out, the half pot in.
    EXPECT_EQ(Body<game::GoldCoinChange>(frames[6]).gold(), 5000 - 50 - 50 - 1 + 152);
    EXPECT_EQ(service->Gold(), 5051);
    EXPECT_EQ(service->TexasHandsEnded(), 1);

    // The next hand on the same connection, then an enter while it runs: the seats and its replay.
    ASSERT_EQ(Ids(game, 6), (std::vector<uint16_t>{kNextRound, kNotifyBegin, kBegin, kTurn, kRetRaise, kTurn}));
    EXPECT_EQ(Body<game::NotifyBegin>(frames[1]).round(), 2);
    LobbyClient again(service->GamePort(), "/game");
    Enter(again, kTable);
    // An enter during a hand gets the seats with reconnect set, and then the hand so far packed
    // into one kGamePlay frame instead of frame by frame.
    ASSERT_EQ(Ids(again, 3), (std::vector<uint16_t>{S::kGameEnterReply, kAutoBuyOut, S::kGamePlay}));
    EXPECT_TRUE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    const auto replay = Body<game::GamePlay>(frames[2]);
    std::vector<int32_t> replayed;
    // cmd carries the id of the frame packed in the item, so the replay can be compared with the
    // ids received live.
    for (const auto& item : replay.list()) replayed.push_back(item.pack().cmd());
    EXPECT_EQ(replayed, (std::vector<int32_t>{kNotifyBegin, kBegin, kTurn, kRetRaise, kTurn}))
        << "the next-hand notice is no part of the hand";
    EXPECT_EQ(replay.game_id(), kTable);
}

TEST_F(Texas, AFoldedWinnersPotGoesToThePlayerLeftAndASwitchDealsAtTheNewTable) {
    std::string json = kHand;
    // Puts the next hand off by a minute, so that its frames cannot come between the end of this
    // hand and the switch. 16 is the length of the text searched for; if kHand no longer contains
    // that text, find returns npos and replace throws.
    json.replace(json.find("\"nextHandMs\": 50"), 16, "\"nextHandMs\": 60000");
    StartWith(json);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, kTable);
    Ids(game, 7);
    EXPECT_TRUE(service->TexasSeated());
    // The client sends the fold as an empty body.
    game.Send(kFold, 6, common::EmptyMessage());
    // The hand's steps go on without the own seat; b's fold on the turn leaves a alone.
    ASSERT_EQ(Ids(game, 13), (std::vector<uint16_t>{kFoldReply, kTurn, kRetRaise, kDrawCard, kTurn, kRetRaise, kTurn,
                                                    kRetRaise, kDrawCard, kTurn, kRivalFold, kOver, kGoldChange}));
    // The small blind is all the own seat had put in before it folded.
    EXPECT_EQ(Body<game::DropCurRoundRsp>(frames[0]).lostmoney(), 50);
    // The script names the own seat a winner, but it folded: a takes all 252.
    const game::Over pot = Body<game::TexasOver>(frames[11]).poolsettles(0);
    // The pot is 101 from a, 101 from b and the own 50. Once b folds, the hand ends without a's
    // scripted check on the turn.
    EXPECT_EQ(pot.winerid(), "a");
    std::vector<std::pair<std::string, int32_t>> golds;
    // Rows that did not win become -1, so that they cannot be mistaken for a win of 0.
    for (const auto& row : pot.settles()) golds.emplace_back(row.id(), row.winstate() == 0 ? row.gold() : -1);
    EXPECT_EQ(golds, (std::vector<std::pair<std::string, int32_t>>{{"me", -1}, {"a", 252}, {"b", -1}}));
    EXPECT_EQ(service->Gold(), 5000 - 50);

    game.Send(kSwitch, 7, common::EmptyMessage());
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{kSwitchReply, kNotifyBegin, kBegin, kTurn}));
    const auto moved = Body<game::SwitchTableRsp>(frames[0]);
    EXPECT_EQ(moved.gameid(), kTable + 1000);
    // The switchRivals replace a and b. k sits on seat 1, whose cards in the script, 3C 3D, go to
    // nobody at the first table. The own seat brings along the 4950 it has left.
    ASSERT_EQ(moved.game_data().players_size(), 2);
    EXPECT_EQ(moved.game_data().players(0).info().roleid(), "k");
    EXPECT_EQ(moved.game_data().players(1).info().gold(), 5000 - 50);
    // The new table's hand: k deals, the own seat's turn comes with the other table's rivals skipped.
    EXPECT_EQ(Body<game::NotifyBegin>(frames[1]).gameid(), kTable + 1000);
    // The script's dealer is seat 0, which is empty at this table, so the deal falls to k.
    EXPECT_EQ(Body<game::Begin>(frames[2]).bankerid(), "k");
    EXPECT_EQ(Body<game::Turn>(frames[3]).id(), "me");
    game.Send(S::kGameQuit, 8, game::Quit());
    // The hand is waiting at the own turn, so no other frame can come before the quit reply.
    EXPECT_EQ(game.Receive().id, S::kGameQuitReply);
    EXPECT_FALSE(service->TexasSeated());
}

TEST(TexasScript, RefusesATableItCannotPlay) {
    const std::string seats = R"("rivals": [{"id": "a", "seat": 1}], )";
    // A fragment without its outer braces, so that a case can add streets or pots behind it. It is
    // valid by itself, which leaves the added part as the one thing to refuse.
    const std::string hand = R"("dealer": 0, "cards": ["AS KS", "2C 2D", "", "", ""], "desk": "3C 4C 5C 6C 7C")";
    struct Case {
        const char* what;
        std::string texas;
        const char* error;
    };
    // Cards are indexed by seat. No case gives an ownSeat, so the own seat is 0 and holds AS KS;
    // that is also why a rival on seat 0 clashes in the last case.
    const Case cases[] = {
        {"a seated rival without two cards", seats + R"("hands": [{"dealer": 0, "cards": ["AS KS", "2C", "", "", ""], "desk": "3C 4C 5C 6C 7C"}])",
         "a hold'em hand deals seat 1 no two cards"},
        {"four desk cards", seats + R"("hands": [{"cards": ["AS KS", "2C 2D", "", "", ""], "desk": "3C 4C 5C 6C"}])",
         "a hold'em hand's desk is not five cards"},
        {"a step of two kinds", seats + R"("hands": [{)" + hand + R"(, "streets": [[{"own": true, "id": "a"}]]}])",
         "a hold'em step is a rival's (\"id\"), the own turn or a trusteeship, one of them"},
        {"a step for someone not seated", seats + R"("hands": [{)" + hand + R"(, "streets": [[{"id": "z", "bet": 5}]]}])",
         "a hold'em step names \"z\", who is no rival"},
        {"a pot nobody wins", seats + R"("hands": [{)" + hand + R"(, "pots": [{"settles": [{"id": "a"}]}]}])",
         "a hold'em pot has no winning row"},
        {"a score that is no number", seats + R"("hands": [{)" + hand + R"(, "pots": [{"settles": [{"id": "a", "win": true, "score": "high"}]}]}])",
         "a hold'em settle row is not {id, win, score, best}"},
        {"two players on one seat", R"("rivals": [{"id": "a", "seat": 0}], "hands": [{)" + hand + "}]",
         "the hold'em rivals put two players on seat 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto script = LoopbackScript::FromJson(R"({"lobby": {"roleId": "me"}, "texas": {)" + c.texas + "}}");
        // Fatal, as an accepted script has no error to read on the next line. The message is then
        // compared whole, so a script refused for a different reason fails the test too.
        ASSERT_FALSE(script);
        EXPECT_EQ(script.error().message, c.error);
    }
}

TEST(TexasScript, DescribesTheAutoBuyInToggle) {
    game::C2STexasAutoBuyGold on;
    on.set_changedstate(true);
    game::C2STexasAutoBuyGold off;
    off.set_changedstate(false);
    // Kept as named strings: begin() and end() must come from the same object, and two calls of
    // SerializeAsString would give two.
    const std::string onBody = on.SerializeAsString(), offBody = off.SerializeAsString();
    EXPECT_EQ(LoopbackService::Describe({S::kTexasAutoBuy, 0, 0, {onBody.begin(), onBody.end()}}), "24627 changedState=1");
    EXPECT_EQ(LoopbackService::Describe({S::kTexasAutoBuy, 0, 0, {offBody.begin(), offBody.end()}}), "24627 changedState=0");
    // An empty body still parses, and the missing field reads as unset, distinct from a false that
    // was sent, which reads as 0.
    EXPECT_EQ(LoopbackService::Describe({S::kTexasAutoBuy, 0, 0, {}}), "24627 changedState=unset");
}

}  // namespace
}  // namespace poke

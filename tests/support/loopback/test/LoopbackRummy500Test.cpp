// The game server's scripted Rummy 500 table, from a client's side of the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
using S = LoopbackService;

// Three rivals: a stock draw, a pile take with a meld, and a forced discard;
// the round ends on the second own discard.
constexpr const char* kTable = R"({"lobby": {"roleId": "777", "gold": 5000},
  "rummy500": {"gameId": 99201, "point2Gold": 10, "turnTime": 20,
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}, {"id": "20002", "name": "Asha"},
               {"id": "20003", "name": "Dev"}],
    "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8C", "pileNum": 30,
                "stock": "X1 7H",
                "rivalMoves": [{"pick": "stock", "discard": "TD"},
                               {"pick": "pile", "take": "QH", "meld": {"index": 18, "cards": "QC QD QH"}, "discard": "2D"},
                               {"pick": "stock", "discard": "3S", "timeout": true}],
                "ai": {"after": 1, "hand": "5H 6H 7H 8D", "needUp": true, "id": 41},
                "endAfter": 2,
                "settles": [{"id": "777", "gold": 120, "resultType": 1, "win": "JC JD JH JS", "winScore": 40, "final": 40},
                            {"id": "20001", "gold": -40, "resultType": 2, "lost": "QS", "lostScore": 10, "final": -10}]}],
    "scores": [{"name": "Ravi", "list": [-10]}, {"name": "Me", "list": [40]}]}})";

// Decodes a frame's body as the message type named by the caller. A body that does not parse fails
// the test softly and names the frame's id, since a function that returns a value cannot use the
// fatal ASSERT form.
template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// Copies a repeated field into a plain vector, so that it compares directly with the lists that
// Cards() builds and gtest can print both sides.
template <class R>
std::vector<int32_t> Values(const R& repeated) {
    return {repeated.begin(), repeated.end()};
}

// Each test owns its service and therefore its own table state. The frames member holds just the
// batch read by the latest Ids call, so anything needed from an earlier batch has to be decoded
// into a local first.
struct Rummy500 : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    std::vector<WsPeerFrame> frames;
    // Fatal assertions need a function that returns void, so the started service is left in the
    // member instead of being returned. The ports are asked for only after this has run.
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    // Blocks until n frames have arrived and returns their ids in order of arrival, with frames[i]
    // belonging to ids[i]. It reads no further than n, so a surplus frame is not dropped: it turns
    // up as the first id of the next call and fails that comparison.
    std::vector<uint16_t> Ids(LobbyClient& game, std::size_t n) {
        frames.clear();
        std::vector<uint16_t> ids;
        for (std::size_t i = 0; i < n; ++i) {
            frames.push_back(game.Receive());
            ids.push_back(frames.back().id);
        }
        return ids;
    }
    // The default id is the one kTable gives its table; the two-player tests pass their own. The
    // tests here enter straight away, with no lobby login on the connection first.
    static void Enter(LobbyClient& game, int64_t gameId = 99201) {
        game::EnterGame enter;
        enter.set_token("loopback-login-token");
        enter.set_gameid(gameId);
        enter.set_gameinfo("");
        enter.set_name("Me");
        game.Send(S::kGameEnter, 5, enter);
    }
    // Type 0 draws from the stock and leaves poker at 0. Type 1 takes from the pile, and poker
    // names the deepest card wanted; the cards lying above it come along.
    static void Pick(LobbyClient& game, int type, int32_t poker = 0) {
        game::PickCardPersianRummyC2S pick;
        pick.set_picktype(type);
        pick.set_poker(poker);
        game.Send(S::kR500Pick, 6, pick);
    }
    // The cards are just the ones leaving the hand. With kR500NewMeld as index they open a meld,
    // and with a slot's number they extend it: sending JS to slot 0, which holds JC JD JH, makes
    // it JC JD JH JS.
    static void Stick(LobbyClient& game, int index, const std::vector<int32_t>& cards) {
        game::StickCardPersianRummyC2S stick;
        stick.set_index(index);
        for (int32_t c : cards) stick.add_pickcards(c);
        game.Send(S::kR500Stick, 7, stick);
    }
    static void Discard(LobbyClient& game, const char* card) {
        game::DisCardPersianRummyC2S discard;
        discard.set_card(Card(card));
        game.Send(S::kR500Discard, 8, discard);
    }
};

TEST_F(Rummy500, TheMatchOfARummy500PlayMethodNamesTheScriptedTable) {
    StartWith(kTable);
    LobbyClient lobby(service->LobbyPort());
    // The lobby asks with the client's own play methods (PlayMethodType's
    // Play_Rummy500 and Play_Rummy500Tow).
    EXPECT_EQ(S::kRummy500PlayMethod, 4);
    EXPECT_EQ(S::kRummy500TowPlayMethod, 6);
    // Method 1 has no table in the script and serves as the contrast: its game id is worked out
    // from the method, 0x5000 + 1 = 20481, while the Rummy 500 method gets the scripted 99201.
    for (int method : {S::kRummy500PlayMethod, 1}) {
        role::Match ask;
        ask.set_gametype(method);
        // The stake differs on purpose from the script's point2Gold of 10: the reply has to carry
        // the value that was asked for.
        ask.set_point2glod(50);
        lobby.Send(S::kMatch, 1, ask);
        const auto rsp = Body<role::MatchRsp>(lobby.Receive());
        EXPECT_EQ(rsp.port(), service->GamePort());
        EXPECT_EQ(rsp.gameid(), method == S::kRummy500PlayMethod ? 99201 : 0x5000 + method) << method;
        EXPECT_EQ(rsp.game_detail().point2glod(), 50);
    }
}

TEST_F(Rummy500, PlaysARoundOfDrawsMeldsTakesAndDiscardsToTheRoundEnd) {
    StartWith(kTable);
    LobbyClient game(service->GamePort(), "/game");
    Enter(game);
    // Entering a table that is not yet running brings the seats, the announcement, the deal and
    // the first turn, in this order. The indexes into frames below rely on it.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kR500Turn}));
    // Four seats: the three scripted rivals and the player.
    ASSERT_EQ(Body<game::EnterGameRsp>(frames[0]).players_size(), 4);
    const auto begin = Body<game::Begin>(frames[2]);
    EXPECT_EQ(Values(begin.cards()), Cards("JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S"));
    EXPECT_EQ(begin.firstcardid(), Card("8C")) << "the first pile card";
    EXPECT_EQ(begin.jackpot(), 30) << "the stock's count";
    EXPECT_EQ(begin.turn(), 20);
    EXPECT_EQ(Body<game::TurnPersianRummy>(frames[3]).id(), "777");

    Pick(game, 0);
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500PickReply});
    auto drawn = Body<game::PickCardPersianRummyS2C>(frames[0]);
    EXPECT_TRUE(drawn.status());
    // X1 stands first in the scripted stock, so the stock is dealt from the left.
    EXPECT_EQ(Values(drawn.pickcards()), Cards("X1"));
    // The counts follow from the deal: 30 in the stock less one is 29, and 13 cards in the hand
    // plus one is 14.
    EXPECT_EQ(drawn.pilenum(), 29);
    EXPECT_EQ(drawn.playercardnum(), 14);

    // A new meld takes the first free slot; an extension names the whole slot.
    Stick(game, S::kR500NewMeld, Cards("JC JD JH"));
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500StickReply});
    auto laid = Body<game::StickCardPersianRummyS2C>(frames[0]);
    EXPECT_TRUE(laid.status());
    EXPECT_EQ(laid.index(), 0);
    // Three jacks at ten points each.
    EXPECT_EQ(laid.playerscore(), 30);
    Stick(game, 0, {Card("JS")});
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500StickReply});
    laid = Body<game::StickCardPersianRummyS2C>(frames[0]);
    // The request held JS alone, but the reply lists the slot as it now stands, so a client can
    // redraw it without adding up the steps.
    EXPECT_EQ(Values(laid.pickcards()), Cards("JC JD JH JS"));
    // 14 cards after the draw, less the three jacks of the new meld and the one of the extension.
    EXPECT_EQ(laid.playercardnum(), 10);
    // Cards the hand does not hold are refused with the whole hand.
    Stick(game, S::kR500NewMeld, Cards("AS 2S 3S"));
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500StickReply});
    laid = Body<game::StickCardPersianRummyS2C>(frames[0]);
    EXPECT_FALSE(laid.status());
    // Still ten: a refused meld takes nothing from the hand.
    EXPECT_EQ(laid.handcards_size(), 10);

    Discard(game, "QH");
    // One discard sets off the whole circle without another request. The 13 frames are the own
    // reply and the AI ask (2), Ravi's turn, draw and discard (3), Asha's four with her meld,
    // Dev's three, and the turn coming back (1).
    ASSERT_EQ(Ids(game, 13), (std::vector<uint16_t>{S::kR500DiscardReply, S::kR500AiAsk,
                                                    S::kR500Turn, S::kR500PickReply, S::kR500DiscardReply,
                                                    S::kR500Turn, S::kR500PickReply, S::kR500StickReply, S::kR500DiscardReply,
                                                    S::kR500Turn, S::kR500PickReply, S::kR500TimeoutDiscard,
                                                    S::kR500Turn}))
        << "the own turn comes after the three rivals";
    const auto ai = Body<game::AiS2CStickCards>(frames[1]);
    // The id and the flag come from the script's "ai" entry, whose "after": 1 ties it to the first
    // own discard.
    EXPECT_EQ(ai.onlymessageid(), 41);
    EXPECT_TRUE(ai.isneedupcard());
    const auto hidden = Body<game::PickCardPersianRummyS2C>(frames[3]);
    EXPECT_EQ(hidden.role(), "20001");
    EXPECT_EQ(Values(hidden.pickcards()), std::vector<int32_t>{0}) << "a rival's stock card stays hidden";
    // Asha takes the pile down to the queen: the top first, the named card last.
    const auto take = Body<game::PickCardPersianRummyS2C>(frames[6]);
    EXPECT_EQ(take.picktype(), 1);
    // The pile was 8C, then the own QH, then Ravi's TD on top. Taking QH lifts TD and QH and
    // leaves 8C, on which Asha's 2D and Dev's 3S land afterwards.
    EXPECT_EQ(Values(take.pickcards()), Cards("TD QH"));
    const auto meld = Body<game::StickCardPersianRummyS2C>(frames[7]);
    // The script gives this meld the index 18, yet the reply carries a real slot: 0 holds the
    // jacks, so the queens go to 1.
    EXPECT_EQ(meld.index(), 1) << "the next free slot";
    EXPECT_EQ(meld.role(), "20002");
    // A scripted move with "timeout": true ends in this message in place of the ordinary discard
    // reply, and its cards come as a list.
    const auto forced = Body<game::TimeOutCard>(frames[11]);
    EXPECT_EQ(forced.role(), "20003");
    EXPECT_EQ(Values(forced.forcedisacards()), Cards("3S"));
    EXPECT_EQ(Body<game::TurnPersianRummy>(frames[12]).id(), "777");

    // The pile is 8C 2D 3S now: taking the two of diamonds takes the three above it too.
    Pick(game, 1, Card("2D"));
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500PickReply});
    EXPECT_EQ(Values(Body<game::PickCardPersianRummyS2C>(frames[0]).pickcards()), Cards("3S 2D"));
    // The ace of hearts is not in the pile, which is down to 8C after the last take. The refusal
    // sends that remaining pile back.
    Pick(game, 1, Card("AH"));
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500PickReply});
    const auto refused = Body<game::PickCardPersianRummyS2C>(frames[0]);
    EXPECT_FALSE(refused.status());
    EXPECT_EQ(Values(refused.discards()), Cards("8C"));

    Discard(game, "9D");
    // This is the second own discard, which "endAfter": 2 counts. The end follows the reply at
    // once, with no rival's turn in between.
    ASSERT_EQ(Ids(game, 2), (std::vector<uint16_t>{S::kR500DiscardReply, S::kR500End}));
    const auto end = Body<game::PersianRummyEnd>(frames[1]);
    // The items follow the script's "settles", not the seats: four sit at the table, but two are
    // settled.
    ASSERT_EQ(end.items_size(), 2);
    // The settle entries hold ids without names. This name matches the one sent by Enter, and
    // Ravi's matches his entry among the rivals.
    EXPECT_EQ(end.items(0).name(), "Me");
    EXPECT_EQ(Values(end.items(0).wincards()), Cards("JC JD JH JS"));
    EXPECT_EQ(end.items(1).name(), "Ravi");
    EXPECT_EQ(service->RoundsSettled(), 1);
    // The settle's 120 is added to the 5000 the player started with.
    EXPECT_EQ(service->Gold(), 5120);

    game.Send(S::kR500ScoreList, 9, common::EmptyMessage{});
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500ScoreListReply});
    const auto scores = Body<game::Rummy500ScoreList>(frames[0]);
    ASSERT_EQ(scores.perplayerscoreitems_size(), 2);
    // The list keeps the script's order, Ravi first, so the player is at index 1 here although the
    // settlement above put the player first.
    EXPECT_EQ(scores.perplayerscoreitems(1).playername(), "Me");
    EXPECT_EQ(Values(scores.perplayerscoreitems(1).scorelist()), std::vector<int32_t>{40});
}

// The two-player match: a round, the next after the pause, then the result;
// a player back at the running table is answered with the replay.
TEST_F(Rummy500, TheTwoPlayerMatchEndsWithItsResultAndAReturningPlayerGetsTheReplay) {
    // Neither round scripts rival moves and both end after one own discard, which keeps the
    // exchange short. The 30 ms pause lets the next round come without a long wait.
    StartWith(R"({"lobby": {"roleId": "777"},
      "rummy500": {"gameId": 99202, "twoPlayer": true, "nextRoundMs": 30,
        "rivals": [{"id": "20001", "name": "Ravi"}],
        "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8C", "endAfter": 1},
                   {"deal": "AC AD AH AS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8D", "endAfter": 1}],
        "bigSettle": [{"id": "777", "gold": 400, "name": "Me"}, {"id": "20001", "gold": -400, "name": "Ravi"}]}})");
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, 99202);
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kR500Turn}));
    Pick(game, 0);
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500PickReply});
    {
        // Back at the table mid-round: the seats, then the round so far.
        LobbyClient again(service->GamePort(), "/game");
        // The first connection stays open while the same player enters on a second one. The match
        // then goes on over the first, after the second is closed at the end of this block.
        Enter(again, 99202);
        ASSERT_EQ(Ids(again, 2), (std::vector<uint16_t>{S::kGameEnterReply, S::kGamePlay}));
        EXPECT_TRUE(Body<game::EnterGameRsp>(frames[0]).reconnect());
        const auto play = Body<game::GamePlay>(frames[1]);
        // Four messages match what the first connection received after its enter reply: the
        // announcement, the deal, the turn and the draw. The last is checked by its id.
        ASSERT_EQ(play.list_size(), 4);
        EXPECT_EQ(play.list(3).pack().cmd(), S::kR500PickReply);
    }
    Discard(game, "QH");
    ASSERT_EQ(Ids(game, 2), (std::vector<uint16_t>{S::kR500DiscardReply, S::kR500End}));
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kR500PrepareNextRound, S::kGameBegin, S::kR500Turn}))
        << "the next round, without a second announcement";
    EXPECT_EQ(Values(Body<game::Begin>(frames[1]).cards()), Cards("AC AD AH AS 2C 3C 4C 9D 9S KD QH 5S 6S"));
    // Both requests go out before a reply is read; the replies still arrive in the order of the
    // requests.
    Pick(game, 0);
    Discard(game, "QH");
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kR500PickReply, S::kR500DiscardReply, S::kR500End}));
    // With the last scripted round over, the match result takes the place of the notice for a next
    // round.
    ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kR500BigSettle});
    const auto big = Body<game::Rummy500BigSettle>(frames[0]);
    ASSERT_EQ(big.items_size(), 2);
    EXPECT_EQ(big.items(0).winroleid(), "777");
    EXPECT_EQ(big.items(0).winlostgold(), 400);
}

// A four-seat table's last round over, the player leaves and comes back: the
// ended round is not replayed; the table deals again. Between two rounds of
// the match an enter is only seated: the pending round deals.
TEST_F(Rummy500, AnEnterAfterTheRoundEndSitsDownToANewRound) {
    // With "running": true the first enter already lands in a round, so it is answered with the
    // replay and gets no announcement or deal of its own.
    StartWith(R"({"lobby": {"roleId": "777"},
      "rummy500": {"gameId": 99201, "running": true, "rivals": [{"id": "20001", "name": "Ravi"}],
        "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8C", "endAfter": 1}]}})");
    {
        LobbyClient game(service->GamePort(), "/game");
        Enter(game);
        ASSERT_EQ(Ids(game, 2), (std::vector<uint16_t>{S::kGameEnterReply, S::kGamePlay})) << "the running round";
        Pick(game, 0);
        Discard(game, "QH");
        ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kR500PickReply, S::kR500DiscardReply, S::kR500End}));
        // The quit is confirmed before the connection goes out of scope, so the second enter below
        // cannot overtake it.
        game.Send(S::kGameQuit, 9, game::Quit{});
        ASSERT_EQ(Ids(game, 1), std::vector<uint16_t>{S::kGameQuitReply});
    }
    LobbyClient game(service->GamePort(), "/game");
    Enter(game);
    // The full opening sequence again, with reconnect unset. The script has a single round, so the
    // new round deals the same cards.
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kR500Turn}));
    EXPECT_FALSE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    EXPECT_EQ(Values(Body<game::Begin>(frames[2]).cards()), Cards("JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S"));
}

TEST_F(Rummy500, AnEnterBetweenTheMatchsRoundsIsSeatedAndThePendingRoundDeals) {
    // The pause is 300 ms here, ten times that of the match test above, because the second
    // connection has to open and enter before the next round is dealt.
    StartWith(R"({"lobby": {"roleId": "777"},
      "rummy500": {"gameId": 99202, "twoPlayer": true, "nextRoundMs": 300, "rivals": [{"id": "20001", "name": "Ravi"}],
        "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8C", "endAfter": 1},
                   {"deal": "AC AD AH AS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8D", "endAfter": 1}]}})");
    LobbyClient game(service->GamePort(), "/game");
    Enter(game, 99202);
    ASSERT_EQ(Ids(game, 4), (std::vector<uint16_t>{S::kGameEnterReply, S::kGameNotifyBegin, S::kGameBegin, S::kR500Turn}));
    Pick(game, 0);
    Discard(game, "QH");
    ASSERT_EQ(Ids(game, 3), (std::vector<uint16_t>{S::kR500PickReply, S::kR500DiscardReply, S::kR500End}));
    LobbyClient again(service->GamePort(), "/game");
    Enter(again, 99202);
    // Just the seat reply: no replay, as the round is over, and no deal, as one is already
    // pending. Its frames then reach this newer connection.
    ASSERT_EQ(Ids(again, 1), std::vector<uint16_t>{S::kGameEnterReply});
    EXPECT_FALSE(Body<game::EnterGameRsp>(frames[0]).reconnect());
    ASSERT_EQ(Ids(again, 3), (std::vector<uint16_t>{S::kR500PrepareNextRound, S::kGameBegin, S::kR500Turn}))
        << "the pending round, not a first round dealt over it";
    EXPECT_EQ(Values(Body<game::Begin>(frames[1]).cards()), Cards("AC AD AH AS 2C 3C 4C 9D 9S KD QH 5S 6S"));
}

TEST(Rummy500Script, RefusesATableItCannotPlay) {
    struct Case {
        const char* what;
        const char* script;
        const char* error;
    };
    // The expected texts tell which check refused the script. The match of three also has an empty
    // list of rounds but must fail on its rivals, so that check comes first.
    const std::vector<Case> cases = {
        {"no rivals", R"({"rummy500": {"rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S", "upCard": "8C"}]}})",
         "one to three rivals"},
        {"a match of three", R"({"rummy500": {"twoPlayer": true, "rivals": [{"id": "1"}, {"id": "2"}], "rounds": []}})",
         "one to three rivals"},
        {"a short deal", R"({"rummy500": {"rivals": [{"id": "1"}], "rounds": [{"deal": "JC", "upCard": "8C"}]}})",
         "not 13 cards"},
        {"a draw from nowhere", R"({"rummy500": {"rivals": [{"id": "1"}], "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S",
            "upCard": "8C", "rivalMoves": [{"pick": "deck", "discard": "2D"}]}]}})", "not the stock or the pile"},
        {"an unknown card", R"({"rummy500": {"rivals": [{"id": "1"}], "rounds": [{"deal": "JC JD JH JS 2C 3C 4C 9D 9S KD QH 5S 6S",
            "upCard": "8C", "stock": "ZZ"}]}})", "notation does not know"},
        {"no rounds", R"({"rummy500": {"rivals": [{"id": "1"}]}})", "no rounds"},
    };
    for (const Case& c : cases) {
        auto script = LoopbackScript::FromJson(c.script);
        ASSERT_FALSE(script) << c.what;
        // A fragment is enough, which leaves the rest of the message free to change.
        EXPECT_NE(script.error().message.find(c.error), std::string::npos) << c.what << ": " << script.error().message;
    }
}

TEST(Rummy500Record, DescribesTheRummy500RequestsFieldByField) {
    game::PickCardPersianRummyC2S stock;
    stock.set_picktype(0);
    stock.set_poker(0);
    // Starts as a copy of the stock draw; both fields are then overwritten.
    game::PickCardPersianRummyC2S pile = stock;
    pile.set_picktype(1);
    pile.set_poker(Card("8C"));
    game::StickCardPersianRummyC2S stick;
    stick.set_index(2);
    stick.add_pickcards(Card("5C"));
    // One number can carry two cards: X1 in the low bits and 4C shifted up by nine. The record
    // writes the pair as X1>4C.
    stick.add_pickcards(Card("X1") | (Card("4C") << 9));
    game::DisCardPersianRummyC2S discard;
    discard.set_card(Card("QH"));
    game::MoveCard move;
    // This message holds its cards as a string with one byte a card, unlike the repeated numbers
    // of the others, so the codes are narrowed to char.
    move.set_card(std::string{static_cast<char>(Card("2C")), static_cast<char>(Card("KD"))});
    game::AiC2SStickCards ai;
    ai.set_onlymessageid(41);
    ai.set_index(0);
    ai.add_handcards(Card("5H"));
    struct Case {
        uint16_t id;
        std::string body;
        const char* line;
    };
    // Each line opens with the message id in decimal. A poker of 0 is printed as the number, any
    // other value here as card text, and an empty body leaves the id alone without a trailing
    // space.
    const std::vector<Case> cases = {
        {S::kR500Pick, stock.SerializeAsString(), "24576 pickType=0 poker=0"},
        {S::kR500Pick, pile.SerializeAsString(), "24576 pickType=1 poker=8C"},
        {S::kR500Stick, stick.SerializeAsString(), "24578 index=2 pickCards=5C X1>4C"},
        {S::kR500Discard, discard.SerializeAsString(), "24582 card=QH"},
        {S::kR500MoveCard, move.SerializeAsString(), "24584 card=2C KD"},
        {S::kR500AiAnswer, ai.SerializeAsString(), "24592 onlyMessageID=41 index=0 handCards=5H"},
        {S::kR500ScoreList, "", "24624"},
    };
    // Error code and session are zero and do not show in the line.
    for (const Case& c : cases)
        EXPECT_EQ(LoopbackService::Describe({c.id, 0, 0, {c.body.begin(), c.body.end()}}), c.line);
}

}  // namespace
}  // namespace poke

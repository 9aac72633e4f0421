/*
 * Plays rounds on the local test table and checks what the server answers, when it answers and
 * what the table holds afterwards. A test builds a TestTable, usually brings it to the player's
 * first turn with EnterToFirstTurn, clears the recorded frames and sends a request. The request
 * waits in the server's queue, so frames have to run before the reply can be read. The server and
 * its turn clock are singletons, and the server ignores a second enter, which is why a test that
 * loops over cases resets the table before it builds the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/cards/strategyUtil.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/SingleBase.h"
#include "client/localserver/rummy500/AllMsgHandle.h"
#include "client/localserver/rummy500/Rummy500ServerWeb.h"
#include "client/localserver/rummy500/ServerTurn.h"
#include "client/net/IWebConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/localserver_rummy500/TestTableFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kFrame;
using test::kMe;
using test::List;
using test::LogCapture;
using test::Seconds;
using testServer::kRobotId;

// A connection config that reacts to nothing, so the server receives only what the test itself
// sends.
class QuietConfig : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override {}
    std::string GetWebUniqueName() override { return "test"; }
    void TryTimeOutCallBack() override {}
};

// The enter through the table's connection: the reply in the server's next
// frame, the notify-begin 0.5 s and the deal 1 s after it, the first turn,
// the player's own, at 4 s; the robot gets only its deal and the turn.
TEST(TestServer, EnterRepliesAtOnceThenNotifiesDealsAndGivesThePlayerTheFirstTurn) {
    test::TestTable table;
    QuietConfig config;
    Rummy500ServerWeb web(&config);
    const double sent = test::Now();
    const game::EnterGame enterRequest;
    web.SendMsg(eMsgId::CMD_C2S_GAME_ENTER, &enterRequest);
    // Stops 0.2 s after the first turn, which comes 4 s after the enter reply, and long before
    // that turn's 30 s run out. The exact list below therefore sees the whole opening and nothing
    // later.
    Seconds(4.2);

    EXPECT_EQ(table.frames.Ids(),
              (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                                   eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN}));
    const auto enter = table.frames.Of<game::EnterGameRsp>(eMsgId::CMD_S2C_GAME_ENTER).at(0);
    EXPECT_LE(enter.first - sent, 1.5 * kFrame);
    ASSERT_EQ(enter.second.players_size(), 1);
    EXPECT_EQ(enter.second.players(0).info().roleid(), kMe);
    EXPECT_EQ(enter.second.players(0).info().headinfo().name(), "Me");

    const auto notify = table.frames.Of<game::NotifyBegin>(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN).at(0);
    EXPECT_NEAR(notify.first - enter.first, 0.5, 1.5 * kFrame);
    ASSERT_EQ(notify.second.players_size(), 2);
    EXPECT_EQ(notify.second.players(1).info().roleid(), kRobotId);
    EXPECT_EQ(notify.second.players(1).pos(), 1);
    EXPECT_EQ(notify.second.players(1).info().headinfo().icon(), 10);

    const auto deal = table.frames.Of<game::Begin>(eMsgId::CMD_S2C_GAME_BEGIN).at(0);
    EXPECT_NEAR(deal.first - enter.first, 1.0, 1.5 * kFrame);
    EXPECT_EQ(List(deal.second.cards()), (std::vector<int32_t>{27, 43, 59, 75, 21, 22}));
    EXPECT_EQ(deal.second.firstcardid(), table.Data().mThrowCards.at(0));
    EXPECT_EQ(deal.second.turn(), 30);

    const auto turn = table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN).at(0);
    EXPECT_NEAR(turn.first - enter.first, 4.0, 1.5 * kFrame);
    EXPECT_EQ(turn.second.id(), kMe);
    EXPECT_EQ(turn.second.turn(), 30);

    // The robot's own copy of its 13 cards; 54 - 6 - 13 - the open card.
    EXPECT_EQ(table.Robot().mCards_, table.Bot().mCards);
    EXPECT_EQ(table.Robot().mCards_.size(), 13u);
    EXPECT_EQ(table.Data().mPileCards.size(), 34u);
    EXPECT_EQ(table.Data().mThrowCards.size(), 1u);
}

// Requests wait for the server's next frame: the connection hands over a
// copy, so a body the game reuses right after the send is read as sent.
TEST(TestServer, TheConnectionQueuesACopyOfEachBody) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    QuietConfig config;
    Rummy500ServerWeb web(&config);
    {
        // The body lives only inside this block and is changed after the send. A queue that kept
        // its address would answer with 59 or read a dead object, while a copy answers with 43.
        game::DisCardPersianRummyC2S discard;
        discard.set_card(43);
        web.SendMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD, &discard);
        discard.set_card(59);
    }
    test::Frames(2);
    const auto discards = table.frames.Of<game::DisCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD);
    ASSERT_EQ(discards.size(), 1u);
    EXPECT_EQ(discards[0].second.card(), 43);
    EXPECT_EQ(discards[0].second.role(), kMe);
}

TEST(TestServer, OneDrawATurn) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    table.Pick(kMe, 0);
    // Lets the first draw be handled before the other two are sent, so they meet a turn that has
    // already drawn.
    test::Frames(2);
    table.Pick(kMe, 0);
    table.Pick(kMe, 1, table.Data().mThrowCards.back());
    test::Frames(2);

    const auto picks = table.frames.Of<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK);
    ASSERT_EQ(picks.size(), 1u);
    const auto& pick = picks[0].second;
    EXPECT_EQ(pick.picktype(), 0);
    EXPECT_EQ(pick.role(), kMe);
    EXPECT_TRUE(pick.status());
    // The draw moves one card: the stock goes from 34 to 33 and the hand from 6 to 7.
    EXPECT_EQ(pick.pilenum(), 33);
    EXPECT_EQ(pick.playercardnum(), 7);
    ASSERT_EQ(pick.pickcards_size(), 1);
    EXPECT_EQ(table.Me().mCards.back(), pick.pickcards(0));
    EXPECT_EQ(table.Data().mThrowCards.size(), 1u);
}

// The taken cards run from the pile's top down to the asked one.
TEST(TestServer, TakingTheBottomOfAThreeCardPileTakesAllTopFirst) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    // The back of the vector is the top of the pile, so 3D is the bottom and asking for it takes
    // all three.
    table.Data().mThrowCards = Cards("3D 8S KC");
    table.Pick(kMe, 1, Card("3D"));
    test::Frames(2);

    const auto picks = table.frames.Of<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].second.picktype(), 1);
    EXPECT_EQ(List(picks[0].second.pickcards()), Cards("KC 8S 3D"));
    EXPECT_EQ(picks[0].second.playercardnum(), 9);
    EXPECT_EQ(picks[0].second.pilenum(), 34);
    EXPECT_TRUE(table.Data().mThrowCards.empty());
    EXPECT_EQ(std::vector<int32_t>(table.Me().mCards.end() - 3, table.Me().mCards.end()), Cards("KC 8S 3D"));
}

TEST(TestServer, ATakeOfACardNotOnThePileIsRefusedAndTheTurnMayStillDraw) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    table.Data().mThrowCards = Cards("3D 8S");
    LogCapture log;
    table.Pick(kMe, 1, Card("9H"));
    test::Frames(2);
    // A refusal sends the client nothing. The error log is the only sign of it, and pile and hand
    // keep their 2 and 6 cards.
    EXPECT_TRUE(table.frames.Ids().empty());
    EXPECT_EQ(table.Data().mThrowCards, Cards("3D 8S"));
    EXPECT_EQ(table.Me().mCards.size(), 6u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "not on the pile"));

    // The refused take did not use up the turn's one draw. 8S is the top card, so this take is
    // just that card and 3D stays on the pile.
    table.Pick(kMe, 1, Card("8S"));
    test::Frames(2);
    const auto picks = table.frames.Of<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(List(picks[0].second.pickcards()), Cards("8S"));
}

// A new meld takes the next free slot; a later meld on that slot is
// answered with every card it holds, oldest first, bits and all.
TEST(TestServer, ANewMeldTakesTheNextFreeSlotAndExtendsInPlace) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    table.Data().mTableCards = {Cards("2C 3C 4C"), Cards("9D 9S 9H")};
    // The marked joker carries JC in its extension bits, while the hand below gets the plain card
    // 1. The server has to match the two when the card is laid, yet keep the bits in its reply.
    const int32_t joker = strategyUtil::AddExtensionData(1, Card("JC"));
    table.Me().mCards.push_back(1);
    // 18 asks for a new meld. Slots 0 and 1 are taken, so the reply names slot 2, and the next
    // request uses that number to extend the meld.
    table.Stick(kMe, 18, Cards("JD JS JH"));
    test::Frames(2);
    table.Stick(kMe, 2, {joker});
    test::Frames(2);

    const auto sticks =
        table.frames.Of<game::StickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK);
    ASSERT_EQ(sticks.size(), 2u);
    EXPECT_EQ(sticks[0].second.index(), 2);
    EXPECT_EQ(List(sticks[0].second.pickcards()), Cards("JD JS JH"));
    EXPECT_EQ(sticks[0].second.playercardnum(), 4);
    EXPECT_EQ(sticks[1].second.index(), 2);
    EXPECT_EQ(List(sticks[1].second.pickcards()),
              (std::vector<int32_t>{Card("JD"), Card("JS"), Card("JH"), joker}));
    EXPECT_EQ(sticks[1].second.role(), kMe);
    EXPECT_TRUE(sticks[1].second.status());
    // 6 dealt cards and the joker, less 3 and less 1, leave 3. The plain 1 is gone although the
    // request named the marked card.
    EXPECT_EQ(table.Me().mCards, (std::vector<int32_t>{27, 21, 22}));
    EXPECT_EQ(table.Data().mTableCards.size(), 3u);
    // A meld does not end the turn.
    EXPECT_TRUE(table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN).empty());
}

// Refused melds change nothing and send nothing. A full table refuses a new
// meld: its reply would name slot 18, the client's new-meld slot.
TEST(TestServer, MeldsOutsideTheNextFreeSlotAreRefused) {
    const std::vector<int32_t> someMeld = Cards("2C 3C 4C");
    // Each case puts the given number of melds on the table and then asks for the given slot. With
    // 2 melds the next free slot is 2, so asking for 4 would leave a gap.
    struct Case {
        const char* name;
        size_t melds;
        int32_t index;
    } cases[] = {
        {"a slot beyond the next free one", 2, 4},
        {"a new meld while 18 lie on the table", 18, 18},
        {"a new meld named above 18 on a full table", 18, 25},
        {"a negative slot", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetTable();
        test::TestTable table;
        table.EnterToFirstTurn();
        table.frames.Clear();
        table.Data().mTableCards.assign(c.melds, someMeld);
        LogCapture log;
        table.Stick(kMe, c.index, Cards("JD JS JH"));
        test::Frames(2);
        EXPECT_TRUE(table.frames.Ids().empty());
        EXPECT_EQ(table.Data().mTableCards.size(), c.melds);
        EXPECT_EQ(table.Me().mCards.size(), 6u);
        EXPECT_EQ(log.Count(engine::LogType::Error, "failed to lay"), 1);
    }
}

// A discard works on the plain card and echoes the card as sent; the turn passes.
TEST(TestServer, ADiscardEchoesItsBitsAndPassesTheTurn) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    // 27 is the first card of the dealt hand, here sent with 5 in its extension bits. The reply
    // repeats the marked value, while the pile and the hand deal in the plain 27.
    const int32_t marked = strategyUtil::AddExtensionData(27, 5);
    table.Discard(kMe, marked);
    test::Frames(2);

    const auto discards =
        table.frames.Of<game::DisCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD);
    ASSERT_EQ(discards.size(), 1u);
    EXPECT_EQ(discards[0].second.card(), marked);
    EXPECT_EQ(discards[0].second.role(), kMe);
    EXPECT_EQ(discards[0].second.playercardnum(), 5);
    EXPECT_FALSE(discards[0].second.isforce());
    EXPECT_EQ(table.Data().mThrowCards.back(), 27);
    EXPECT_EQ(table.Me().mCards, (std::vector<int32_t>{43, 59, 75, 21, 22}));
    const auto turns = table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].second.id(), kRobotId);
}

// At 30 s the server ends the turn for its holder: a stock draw when it has
// not drawn, then its last card, then the next turn.
TEST(TestServer, ATimedOutTurnIsDrawnAndDiscardedForItsHolder) {
    // The second field tells whether the player draws before the time runs out, the last how many
    // draws the time-out then adds: 1 when the player has not drawn, 0 otherwise.
    struct Case {
        const char* name;
        bool drawnFirst;
        size_t picksAtTimeOut;
    } cases[] = {{"not drawn", false, 1}, {"drawn", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetTable();
        test::TestTable table;
        table.EnterToFirstTurn();
        const double turnAt =
            table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN).at(0).first;
        if (c.drawnFirst) {
            table.Pick(kMe, 0);
            test::Frames(2);
        }
        table.frames.Clear();
        // Runs to 0.2 s before the time-out. Time already spent in the turn is taken off, because
        // the drawn case has used two more frames.
        Seconds(30 - (test::Now() - turnAt) - 0.2);
        EXPECT_TRUE(table.frames.Ids().empty());
        // Ends 0.2 s after the time-out. The robot waits at least 1 s before it draws, so none of
        // its own moves are among the frames.
        Seconds(0.4);

        const auto picks =
            table.frames.Of<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK);
        const auto discards =
            table.frames.Of<game::DisCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD);
        const auto turns = table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN);
        ASSERT_EQ(picks.size(), c.picksAtTimeOut);
        ASSERT_EQ(discards.size(), 1u);
        ASSERT_EQ(turns.size(), 1u);
        EXPECT_EQ(discards[0].second.role(), kMe);
        EXPECT_FALSE(discards[0].second.isforce());
        // Either way one card was drawn and one discarded, so 6 + 1 - 1 = 6.
        EXPECT_EQ(discards[0].second.playercardnum(), 6);
        if (!picks.empty()) {
            // The drawn card is the last in the hand, so the time-out throws that very card.
            EXPECT_EQ(discards[0].second.card(), picks[0].second.pickcards(0));
        }
        EXPECT_EQ(table.Data().mThrowCards.back(), discards[0].second.card());
        EXPECT_EQ(turns[0].second.id(), kRobotId);
        EXPECT_NEAR(turns[0].first - turnAt, 30.0, 2 * kFrame);
        EXPECT_FALSE(table.Me().isPickCard);
    }
}

// The test table has no round end: an empty hand, or an empty stock when a
// draw is due, stops the clock, and later requests are not answered.
TEST(TestServer, TheRoundStopsWhenAHandEmptiesOrTheStockRunsOutAtADraw) {
    // Each case gives what brings the round to its stop and the replies still sent for it. No turn
    // message is listed: a meld or discard that empties the hand is answered, but no turn follows.
    struct Case {
        const char* name;
        std::function<void(test::TestTable&)> act;
        std::vector<eMsgId> answered;
    } cases[] = {
        {"a meld empties the hand",
         [](test::TestTable& t) {
             t.Me().mCards = Cards("JD JS JH");
             t.Stick(kMe, 18, Cards("JD JS JH"));
         },
         {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK}},
        {"a discard empties the hand",
         [](test::TestTable& t) {
             t.Me().mCards = Cards("JD");
             t.Discard(kMe, Card("JD"));
         },
         {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD}},
        {"a draw from an empty stock",
         [](test::TestTable& t) {
             t.Data().mPileCards.clear();
             t.Pick(kMe, 0);
         },
         {}},
        {"the time-out's draw from an empty stock",
         [](test::TestTable& t) { t.Data().mPileCards.clear(); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetTable();
        test::TestTable table;
        table.EnterToFirstTurn();
        table.frames.Clear();
        LogCapture log;
        c.act(table);
        // Passes the 30 s time-out. The last case reaches the stop only there; for the others the
        // wait shows that the clock no longer plays the turn.
        Seconds(31);
        EXPECT_EQ(table.frames.Ids(), c.answered);
        EXPECT_TRUE(testServer::ServerTurn::Instance().IsRoundOver());
        EXPECT_EQ(log.Count("the test round cannot go on"), 1);

        table.frames.Clear();
        // Gives the hand and the stock cards again, so that a lack of cards cannot be what keeps
        // the requests below unanswered. Only the stopped round is left as the reason.
        table.Me().mCards = Cards("2C 3C");
        table.Data().mPileCards = Cards("4C");
        table.Pick(kMe, 0);
        table.Discard(kMe, Card("2C"));
        table.Send(kMe, eMsgId::CMD_C2S_GAME_ENTER, game::EnterGame());
        Seconds(5);
        EXPECT_TRUE(table.frames.Ids().empty());
        // The log was not cleared: 1 warning from the stop and 1 for each of the draw, the discard
        // and the enter make 4.
        EXPECT_EQ(log.Count(engine::LogType::Warning, "the test round cannot go on"), 4);
    }
}

TEST(TestServer, ASecondEnterIsIgnored) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    LogCapture log;
    table.Send(kMe, eMsgId::CMD_C2S_GAME_ENTER, game::EnterGame());
    // Long enough for a whole opening, so a second deal or first turn would show, and still inside
    // the 30 s of the running turn.
    Seconds(4.2);
    EXPECT_TRUE(table.frames.Ids().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "ignored a second enter"));
    EXPECT_EQ(table.Me().mCards.size(), 6u);
}

// Logout releases the table with the other singletons: the old clock and the
// old robot are gone, and the next enter plays a fresh table.
TEST(TestServer, LogoutReleasesTheTableAndTheNextEnterStartsAfresh) {
    test::TestTable table;
    table.EnterToFirstTurn();
    // Leaves the old table with 33 cards in the stock and 7 in the hand, so the 34 checked at the
    // end can come only from a new deal.
    table.Pick(kMe, 0);
    test::Frames(2);
    SingleBase::ReleaseAll();
    MonoSingletonBase::ReleaseAll();
    table.frames.Clear();
    // Longer than the old turn had left of its 30 s, so a surviving clock would send its time-out.
    Seconds(31);
    EXPECT_TRUE(table.frames.Ids().empty());

    test::LogInAsMe();
    table.EnterToFirstTurn();
    const auto deals = table.frames.Of<game::Begin>(eMsgId::CMD_S2C_GAME_BEGIN);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(List(deals[0].second.cards()), (std::vector<int32_t>{27, 43, 59, 75, 21, 22}));
    EXPECT_EQ(table.Data().mPileCards.size(), 34u);
    EXPECT_EQ(table.Robot().mCards_.size(), 13u);
    // A robot object left over from the old table would carry the same name and could be found in
    // place of the new one.
    EXPECT_EQ(engine::World::Instance().FindByName("rummy500Ai_9999"), table.Robot().gameObject());
}

TEST(TestServer, ARequestWithoutItsBodyIsLoggedAndTheQueueGoesOn) {
    test::TestTable table;
    table.EnterToFirstTurn();
    table.frames.Clear();
    LogCapture log;
    testServer::LocalServerFinal::Instance().Client2Server(
        kMe, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, static_cast<const google::protobuf::Message*>(nullptr));
    // Queued right behind the draw without a body and handled in the same frames. Its reply and
    // the next turn show that the failure costs only that one request.
    table.Discard(kMe, 27);
    test::Frames(2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to handle a draw"));
    EXPECT_EQ(table.frames.Ids(), (std::vector<eMsgId>{eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD,
                                                       eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN}));
}

}  // namespace
}  // namespace poke

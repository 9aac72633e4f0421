/*
 * Checks how the client's table state follows the server's messages, from entering through deal,
 * turns, draws, melds and discards to the end of round and match. The helpers build a server reply
 * and give it to Push; the tests then compare the shared state in data, the events a NetBus saw
 * and the fixture's counters with what that reply should cause. Stages are told apart by the
 * number posted with ePlayStage: 0 enter, 1 deal, 2 play, 3 round end, 4 next round or match
 * result. Each bus is set up after the table has been prepared, so the events of the preparation
 * stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/cards/RummyEmptyLinked.h"
#include "client/cards/strategyUtil.h"
#include "tests/rummy500/Rummy500NetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kOwn;
using test::NetBus;

// The push helpers put fixed numbers in their replies and the tests expect exactly those: 22 cards
// in the stock and 14 in the hand after a pick, a score of 45 and 9 cards after a meld, 12 cards
// after a discard. They need not match the cards dealt, so finding 14 beside a shown hand of four
// proves that the count came from the reply.
struct Rummy500NetRound : test::Rummy500NetTable {
    // Type 0 is a draw from the stock, 1 a take from the pile. The hand and pile lists matter for
    // a refusal (status false) of the own draw, where they replace the client's lists; left at
    // their defaults they go out empty.
    void Pick(const std::string& role, int32_t type, const std::vector<int32_t>& cards, bool status = true,
              const std::vector<int32_t>& hand = {}, const std::vector<int32_t>& pile = {}) {
        game::PickCardPersianRummyS2C pick;
        pick.set_picktype(type);
        for (int32_t v : cards) pick.add_pickcards(v);
        pick.set_role(role);
        pick.set_pilenum(22);
        pick.set_status(status);
        pick.set_playercardnum(14);
        for (int32_t v : hand) pick.add_handscards(v);
        for (int32_t v : pile) pick.add_discards(v);
        Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, pick);
    }
    // The index is the table slot for the meld and is sent as given, so a test can also name a
    // slot that does not exist. The hand list is what a refused meld is corrected from.
    void Stick(const std::string& role, int32_t index, const std::vector<int32_t>& cards, bool status = true,
               const std::vector<int32_t>& hand = {}) {
        game::StickCardPersianRummyS2C stick;
        stick.set_index(index);
        for (int32_t v : cards) stick.add_pickcards(v);
        stick.set_status(status);
        stick.set_role(role);
        stick.set_playerscore(45);
        stick.set_playercardnum(9);
        for (int32_t v : hand) stick.add_handcards(v);
        Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, stick);
    }
    void Discard(const std::string& role, int32_t card, bool status = true, const std::vector<int32_t>& pile = {},
                 const std::vector<int32_t>& hand = {}) {
        game::DisCardPersianRummyS2C discard;
        discard.set_card(card);
        discard.set_status(status);
        discard.set_role(role);
        discard.set_playercardnum(12);
        for (int32_t v : pile) discard.add_discards(v);
        for (int32_t v : hand) discard.add_handcards(v);
        Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, discard);
    }
    // Reads the pile as the player sees it, which local moves change before the server has
    // answered. The confirmed list, mCards, is compared separately where both matter.
    std::vector<int32_t> Pile() const { return data->mDisCardsData.mClientCards; }
};

// Positions are relative to the own seat, which is 0, with the rivals counted on from there. The
// own record is read last here, so a position worked out while the records come in, before the own
// seat is known, would be wrong.
TEST_F(Rummy500NetRound, SeatsAreWorkedOutFromTheOwnSeatWhateverTheOrder) {
    Seated(2);  // the own record comes last
    EXPECT_EQ(data->mPlayers.GetPlayerById(kOwn)->mPos, 0);
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-b")->mPos, 1);
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-c")->mPos, 2);
}

TEST_F(Rummy500NetRound, TheEnterReplyPlaysTheEnterStageAndAWatcherGetsItsTip) {
    Open();
    NetBus bus({eMsg::ePlayStage, eMsg::eFreshPlayer, eMsg::eGameEnter, eMsg::eObserver});
    game::EnterGameRsp reply;
    *reply.add_players() = test::SeatOf("r-b", 1);
    auto own = test::SeatOf(kOwn, 0);
    // The watcher flag sits on the own record, and it is the reason eObserver is expected as the
    // last event below.
    own.mutable_info()->set_iswatcher(true);
    *reply.add_players() = own;
    Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    // The whole sequence is compared, so two events posted in the wrong order fail here just as a
    // lost one does.
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::ePlayStage, eMsg::eFreshPlayer, eMsg::eGameEnter, eMsg::eObserver}));
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{0}));
}

// A refused enter: outside a tutorial the table ends without a quit and says so; inside, only the tutorial's data goes.
TEST_F(Rummy500NetRound, ARefusedEnterEndsTheTableOrReleasesTheTutorial) {
    for (bool inTutorial : {false, true}) {
        SCOPED_TRACE(inTutorial ? "tutorial" : "table");
        tutorial = inTutorial;
        test::OpenedViews().clear();
        Open();
        NetBus bus({eMsg::eGameOver, eMsg::eQuitGame});
        // The reply has no body, just the error code 172, which must turn up in the box text as
        // SERVER_ERROR_172. No quit may go out in either pass.
        PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 172);
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
        if (inTutorial) {
            EXPECT_TRUE(bus.seen.empty());
            EXPECT_EQ(tutorialReleases, 1);
            EXPECT_TRUE(test::OpenedBoxes().empty());
        } else {
            EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eGameOver, eMsg::eQuitGame}));
            // An ASSERT, because the next line reads element 0 and would run past the end of an
            // empty list.
            ASSERT_EQ(test::OpenedBoxes().size(), 1u);
            EXPECT_EQ(test::OpenedBoxes()[0].text, "SERVER_ERROR_172");
        }
        // Game over is posted while the network object still exists, and the object is dropped
        // after that, so the next pass opens its table without the old one listening.
        Post(eMsg::eGameOver);
        net.reset();
    }
}

TEST_F(Rummy500NetRound, TheDealFillsTheHandAndPlaysTheDealStage) {
    Seated();
    NetBus bus({eMsg::eFreshUI, eMsg::eFreshPlayer, eMsg::eGameBegin, eMsg::ePlayStage});
    // Each field has its own target: the four cards become the hand and also the initial hand size
    // of 4, turn 25 the turn time, and jackpot 31 the number of cards left in the stock.
    game::Begin begin;
    for (int32_t v : Cards("2C 3C 4C KH")) begin.add_cards(v);
    begin.set_turn(25);
    begin.set_jackpot(31);
    begin.set_bankerid("r-c");
    Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    EXPECT_EQ(data->mTableRemainCardsNum, 31);
    // The confirmed hand and the shown hand start out equal after the deal. Later a local move may
    // let them differ until the reply to it arrives.
    EXPECT_EQ(*data->mHandCardsData.mCards, Cards("2C 3C 4C KH"));
    EXPECT_EQ(Hand(), Cards("2C 3C 4C KH"));
    EXPECT_EQ(data->mPlayers.GetInitHandCardsNum(), 4);
    EXPECT_EQ(data->mGameBeginData.bankerid(), "r-c");
    EXPECT_TRUE(data->IsBeginGame);
    EXPECT_EQ(data->mTurn.mTurnTime, 25);
    EXPECT_EQ(matchResultCleared, 1);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshUI, eMsg::eFreshPlayer, eMsg::eGameBegin, eMsg::ePlayStage}));
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{1}));
}

TEST_F(Rummy500NetRound, OnlyTheFirstTurnOfARoundEntersThePlayStage) {
    Dealt(Cards("2C 3C 4C"));
    NetBus bus({eMsg::ePlayStage, eMsg::eFreshUI, eMsg::eHintBtnActive});
    // The stage machine marks the play stage begun when it plays it.
    bus.onPost = [this](eMsg ms, const std::any& extra) {
        // Nothing else in this test sets the flag, so without this line the second turn would
        // still find the play stage not begun.
        if (ms == eMsg::ePlayStage && std::any_cast<int32_t>(extra) == 2) data->mIsPlayStage = true;
    };
    // A step holding card 5 is planted first, so the null check below shows that the own turn
    // dropped it, rather than passing on a pointer that was null all along.
    data->mCalcMidder = std::make_shared<test::StepProbe>(5);
    Turn(kOwn);
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{2}));
    EXPECT_EQ(sounds, (std::vector<int>{15}));
    EXPECT_TRUE(data->mTurn.mIsMyTurn);
    EXPECT_TRUE(data->mExData.mHintActiveData()._isOwnTurn);
    EXPECT_EQ(data->mCalcMidder, nullptr);
    EXPECT_TRUE(data->mUiData.mPickCardTip);
    EXPECT_EQ(test::Refreshes(bus), (std::vector<eRummy500UI>{eRummy500UI::eTipPickCard}));
    // The rival's turn adds no stage and no sound: both lists still hold the single entry from the
    // own turn, while the own-turn mark of the hint is switched off.
    Turn("r-b");
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{2}));
    EXPECT_FALSE(data->mExData.mHintActiveData()._isOwnTurn);
    EXPECT_EQ(sounds.size(), 1u);
}

// In a tutorial the own turn refreshes it, and the own draw and discard each complete a step.
TEST_F(Rummy500NetRound, ATutorialFollowsTheOwnTurnDrawAndDiscard) {
    tutorial = true;
    Dealt(Cards("2C 3C"));
    NetBus bus({eMsg::eRefreshTutorial});
    Turn("r-b");
    EXPECT_EQ(bus.Count(eMsg::eRefreshTutorial), 0);
    Turn(kOwn);
    EXPECT_EQ(bus.Count(eMsg::eRefreshTutorial), 1);
    // The rival draws the same card that the player draws next, so the count of 0 here and 1 after
    // it shows that the role decides and not the card.
    Pick("r-b", 0, {Card("9D")});
    EXPECT_EQ(tutorialTriggers, 0);
    Pick(kOwn, 0, {Card("9D")});
    EXPECT_EQ(tutorialTriggers, 1);
    Discard(kOwn, Card("2C"));
    EXPECT_EQ(tutorialTriggers, 2);
    // Traced through the pushes: 2C 3C, plus the own 9D, minus the discarded 2C. The rival's 9D
    // was not added, or it would appear twice.
    EXPECT_EQ(Hand(), Cards("3C 9D"));
}

TEST_F(Rummy500NetRound, AnOwnStockDrawJoinsTheHandAndAsksForTheMeldSearch) {
    Dealt(Cards("2C 3C 4C"));
    Turn(kOwn);
    NetBus bus({eMsg::eSelfPickCard, eMsg::eHintBtnActive, eMsg::eHintCalcBegin, eMsg::eFreshUI});
    Pick(kOwn, 0, {Card("9D")});
    EXPECT_EQ(Hand(), Cards("2C 3C 4C 9D"));
    EXPECT_EQ(data->mTableRemainCardsNum, 22);
    EXPECT_EQ(data->mPlayers.GetPlayerById(kOwn)->mHandCardsNum, 14);
    EXPECT_TRUE(data->mExData.mHintActiveData()._isPickCard);
    EXPECT_FALSE(data->mUiData.mPickCardTip);
    // A step card of -1 means that the next meld is not tied to a particular card, which is the
    // rule after a stock draw. A pile take names a card here instead.
    EXPECT_EQ(StepCard(), -1);
    EXPECT_EQ(bus.Count(eMsg::eHintCalcBegin), 1);
    // The new card flies in from the stock.
    ASSERT_NE(data->mUiData.GetPickCardsMoveData(), nullptr);
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mOrgData, Cards("9D"));
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mBeginPosType, CardStartPos::Pick);
}

// A take of three from the pile, two of which the hand already shows: one card flies in, the next meld
// must hold the taken card (the bottom one, last of the list), and the pile loses all three.
TEST_F(Rummy500NetRound, AnOwnPileTakeReconcilesTheHandAndThePile) {
    Dealt(Cards("2C 3C"), Cards("KH 5D 6D 7D"));
    Turn(kOwn);
    // This line and the next play the move as the player sees it before the reply: 6D and 7D
    // already show in the hand and are gone from the shown pile.
    data->mHandCardsData.AddLocalCards(Cards("6D 7D"), CardStartPos::Dis);
    data->mDisCardsData.RemoveLocalCards(Cards("6D 7D"));
    // Drops any flight left by the local move, so that the one found after the reply must come
    // from the reply.
    data->mUiData.ClearPickMoveCardsData();
    NetBus bus({eMsg::eRy500HandCardTipFrmDisAreaNetMsg, eMsg::eThrowHintSelect, eMsg::eHintBtnActive,
                eMsg::eFreshUI});
    Pick(kOwn, 1, Cards("6D 7D 5D"));
    EXPECT_EQ(Hand(), Cards("2C 3C 6D 7D 5D"));
    ASSERT_NE(data->mUiData.GetPickCardsMoveData(), nullptr);
    // The reply names 6D 7D 5D and two of them are in the hand already, which leaves 5D to fly in.
    // Adding the whole list would show 6D and 7D twice.
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mOrgData, Cards("5D"));
    EXPECT_EQ(Pile(), Cards("KH"));
    EXPECT_EQ(data->mDisCardsData.mCards, Cards("KH"));
    EXPECT_EQ(selectCards, Cards("5D"));
    EXPECT_EQ(StepCard(), Card("5D"));
    EXPECT_EQ(bus.Count(eMsg::eRy500HandCardTipFrmDisAreaNetMsg), 1);
    EXPECT_EQ(bus.Count(eMsg::eThrowHintSelect), 1);
}

TEST_F(Rummy500NetRound, AnOwnPileTakeNamingNoCardKeepsThePlainStep) {
    Dealt(Cards("2C 3C"), Cards("KH"));
    Turn(kOwn);
    test::LogCapture log;
    // With an empty list there is no last card to tie the next meld to. The step must stay at -1,
    // nothing is selected, and hand and pile keep their cards.
    Pick(kOwn, 1, {});
    EXPECT_EQ(StepCard(), -1);
    EXPECT_TRUE(selectCards.empty());
    EXPECT_EQ(Hand(), Cards("2C 3C"));
    EXPECT_EQ(Pile(), Cards("KH"));
    EXPECT_EQ(log.Count("the reply names none"), 1);
}

TEST_F(Rummy500NetRound, ARivalsDrawFliesToItsHeadAndAPileTakeLeavesThePile) {
    Dealt(Cards("2C"), Cards("KH 5D"));
    Pick("r-b", 0, {Card("9D")});
    ASSERT_NE(data->mUiData.GetPickCardsMoveData(), nullptr);
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mTargetRoleId, "r-b");
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mBeginPosType, CardStartPos::Pick);
    // 9D is in neither the own hand nor the pile afterwards: a rival's stock draw changes the
    // flight data and the counts, not the card lists the player sees.
    EXPECT_EQ(Pile(), Cards("KH 5D"));
    EXPECT_EQ(Hand(), Cards("2C"));
    Pick("r-c", 1, Cards("5D"));
    // The same getter now describes the second draw, so a new draw replaces the flight of the one
    // before it.
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mTargetRoleId, "r-c");
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData()->mBeginPosType, CardStartPos::Dis);
    EXPECT_EQ(Pile(), Cards("KH"));
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-c")->mHandCardsNum, 14);
}

TEST_F(Rummy500NetRound, ARefusedOwnDrawTakesTheServersWholeLists) {
    Dealt(Cards("2C 3C"), Cards("KH 5D"));
    data->mHandCardsData.AddLocalCards(Cards("5D"), CardStartPos::Dis);
    data->mDisCardsData.RemoveLocalCards(Cards("5D"));
    // Status false makes the sent lists count and not the named card. 5D, moved into the hand
    // locally, returns to the pile because both lists are taken over whole; undoing the one card
    // alone would not mend other differences between client and server.
    Pick(kOwn, 1, Cards("5D"), false, Cards("2C 3C"), Cards("KH 5D"));
    EXPECT_EQ(Hand(), Cards("2C 3C"));
    EXPECT_EQ(data->mDisCardsData.mCards, Cards("KH 5D"));
    EXPECT_TRUE(data->mDisCardsData.IsCorrect());
}

TEST_F(Rummy500NetRound, DrawsOfUnseatedRolesOnlyCountTheStock) {
    Dealt(Cards("2C"), Cards("KH"));
    test::LogCapture log;
    // The count of 0 below means something because eFreshPlayer is on this bus's list. The stock
    // number belongs to the table, so it is taken over even though r-x has no seat.
    NetBus bus({eMsg::eFreshPlayer});
    Pick("r-x", 1, Cards("KH"));
    EXPECT_EQ(data->mTableRemainCardsNum, 22);
    EXPECT_EQ(Pile(), Cards("KH"));
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 0);
    // A rival's refusal is only logged.
    Pick("r-b", 1, Cards("KH"), false, {}, {});
    // The refusal carried empty lists, so KH still lying here shows that they were not taken over.
    // Treating a rival's refusal like an own one would have emptied the pile.
    EXPECT_EQ(Pile(), Cards("KH"));
    EXPECT_EQ(log.Count("server logic happen error"), 1);
}

TEST_F(Rummy500NetRound, AnOwnDiscardIsConfirmedAndARefusedOneCorrected) {
    Dealt(Cards("2C 3C KH"), Cards("9S"));
    // Shown at once, confirmed by the reply.
    data->mHandCardsData.RemoveLocalCards(&*std::make_unique<std::vector<int32_t>>(Cards("KH")));
    data->mDisCardsData.AddLocalCards(Cards("KH"));
    // The reply names a card that already lies on the shown pile. It must settle the confirmed
    // lists without laying the card down again: 9S KH and not 9S KH KH.
    Discard(kOwn, Card("KH"));
    EXPECT_EQ(*data->mHandCardsData.mCards, Cards("2C 3C"));
    EXPECT_EQ(data->mDisCardsData.mCards, Cards("9S KH"));
    EXPECT_EQ(Pile(), Cards("9S KH"));
    EXPECT_EQ(data->mPlayers.GetPlayerById(kOwn)->mHandCardsNum, 12);

    // Refused: the card the player threw comes back, the pile is the server's.
    data->mHandCardsData.RemoveLocalCards(&*std::make_unique<std::vector<int32_t>>(Cards("3C")));
    data->mDisCardsData.AddLocalCards(Cards("3C"));
    // The refusal brings the server's hand and pile. 3C goes from the shown pile back to the hand,
    // while KH, confirmed by the push before, stays on the pile.
    Discard(kOwn, Card("3C"), false, Cards("9S KH"), Cards("2C 3C"));
    EXPECT_EQ(Hand(), Cards("2C 3C"));
    EXPECT_EQ(Pile(), Cards("9S KH"));
}

TEST_F(Rummy500NetRound, ARivalsDiscardKeepsItsRepresentedBitsOnThePile) {
    Dealt(Cards("2C"), Cards("9S"));
    // The joker's number also carries the card it represents, so it is not the same number as a
    // plain X1. The pile has to keep the full value, or the comparison and the order lookup below
    // would be asking for a card that is not there.
    const int32_t joker = strategyUtil::AddExtensionData(Card("X1"), Card("7S"));
    Discard("r-b", joker);
    EXPECT_EQ(Pile(), (std::vector<int32_t>{Card("9S"), joker}));
    // Pile order counts from 0, so with 9S at 0 the joker is at 1.
    EXPECT_EQ(data->mDisCardsData.GetCardOrder(joker), 1);
    ASSERT_NE(data->mUiData.GetRecordDisCardData(), nullptr);
    EXPECT_EQ(data->mUiData.GetRecordDisCardData()->mRoleId, "r-b");
}

TEST_F(Rummy500NetRound, AForcedDiscardLeavesTheHandForThePileAndAnEmptyOneChangesNothing) {
    Dealt(Cards("2C 3C KH"), Cards("9S"));
    // The same planted step serves both notices: it must outlive the empty one and be dropped by
    // the one that names a card.
    data->mCalcMidder = std::make_shared<test::StepProbe>(-1);
    NetBus bus({eMsg::eFreshPlayer});
    game::TimeOutCard none;
    none.set_role(kOwn);
    Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD, none);
    EXPECT_NE(data->mCalcMidder, nullptr);
    EXPECT_EQ(Hand(), Cards("2C 3C KH"));
    // Copies the empty notice together with its role, so the added KH is the sole difference
    // between the two pushes.
    game::TimeOutCard forced = none;
    forced.add_forcedisacards(Card("KH"));
    Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD, forced);
    EXPECT_EQ(data->mCalcMidder, nullptr);
    EXPECT_EQ(Hand(), Cards("2C 3C"));
    EXPECT_EQ(Pile(), Cards("9S KH"));
    // The bus listened through both notices, so the zero covers the real forced discard as well,
    // not just the empty one.
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 0);
}

TEST_F(Rummy500NetRound, AConfirmedMeldLaysTheSlotAndTipsItsKind) {
    Dealt(Cards("5S 6S 7S KH"));
    NetBus bus({eMsg::eHintCalcBegin, eMsg::eDiscardTip, eMsg::eFreshUI});
    // The message names a slot and cards but no kind; the run in the tip has to be worked out from
    // 5S 6S 7S. Those three leave the hand of four, so KH remains.
    Stick(kOwn, 0, Cards("5S 6S 7S"));
    EXPECT_EQ(Slot(0), Cards("5S 6S 7S"));
    EXPECT_EQ(*data->mHandCardsData.mCards, Cards("KH"));
    EXPECT_EQ(data->mUiData.GetTipGroupResultData(), eLinkedType::eRun);
    EXPECT_EQ(data->mPlayers.GetPlayerById(kOwn)->mScore, 45);
    EXPECT_EQ(data->mPlayers.GetPlayerById(kOwn)->mHandCardsNum, 9);
    EXPECT_EQ(sounds, (std::vector<int>{41}));
    EXPECT_EQ(StepCard(), -1);
    EXPECT_EQ(bus.Count(eMsg::eHintCalcBegin), 1);
    EXPECT_EQ(bus.Count(eMsg::eDiscardTip), 1);

    // A rival's set: no hand change, the kind of its slot.
    bus.Clear();
    // The tip follows the slot laid last and changes from run to set. A new meld search belongs to
    // the own meld, hence the 0 counted after the bus was cleared.
    Stick("r-b", 1, Cards("9C 9D 9H"));
    EXPECT_EQ(Slot(1), Cards("9C 9D 9H"));
    EXPECT_EQ(data->mUiData.GetTipGroupResultData(), eLinkedType::eSet);
    EXPECT_EQ(bus.Count(eMsg::eHintCalcBegin), 0);
    EXPECT_EQ(*data->mHandCardsData.mCards, Cards("KH"));
}

// Slot 18 is the new-meld node: replies naming it or -1 lay nothing and read nothing out of range,
// while the counts and a refusal's whole hand still apply.
TEST_F(Rummy500NetRound, AMeldReplyOutsideTheSlotsLaysNothing) {
    // The meld slots run from 0 to 17, so 18 is the first index past them, -1 lies below the range
    // and 40 well above it.
    for (int32_t index : {18, -1, 40}) {
        SCOPED_TRACE(index);
        Dealt(Cards("5S 6S 7S KH"));
        test::LogCapture log;
        NetBus bus({eMsg::eFreshUI});
        Stick("r-b", index, Cards("9C 9D 9H"));
        EXPECT_NE(dynamic_cast<RummyEmptyLinked*>((*data->mTableGroupData->mLinks)[18].get()), nullptr);
        EXPECT_EQ(data->mPlayers.GetPlayerById("r-b")->mScore, 45);
        EXPECT_TRUE(test::Refreshes(bus).empty());
        // Read before the second push on purpose of the count: it belongs to the rival's reply
        // alone.
        EXPECT_EQ(log.Count("outside 0 to 17"), 1);
        // 2D was not dealt, so finding it in the hand proves that the refusal's list was applied
        // although the index names no meld slot.
        Stick(kOwn, index, Cards("5S 6S 7S"), false, Cards("5S 6S 7S KH 2D"));
        EXPECT_EQ(*data->mHandCardsData.mCards, Cards("5S 6S 7S KH 2D"));
        Post(eMsg::eGameOver);
        net.reset();
    }
}

TEST_F(Rummy500NetRound, AReplyLayingNoMeldGivesTheTipNoKind) {
    Dealt(Cards("KH"));
    // A kind is set beforehand so that eNone below has to be written by the reply. 2C and 9H form
    // neither a run nor a set, and an old kind left standing would announce a meld that was not
    // laid.
    data->mUiData.SetTipGroupResultData(eLinkedType::eRun);
    Stick("r-b", 3, Cards("2C 9H"));
    EXPECT_EQ(data->mUiData.GetTipGroupResultData(), eLinkedType::eNone);
}

TEST_F(Rummy500NetRound, TheRoundEndStoresTheFirstGameMarkOnlyForASeatedPlayer) {
    // The watcher goes first because the loop itself does not remove the stored key: after a
    // seated pass it could still be there and spoil the check for its absence.
    for (bool watcher : {true, false}) {
        SCOPED_TRACE(watcher ? "watcher" : "seated");
        Dealt(Cards("KH"));
        data->mPlayers.GetPlayerById(kOwn)->mPlayer.mutable_info()->set_iswatcher(watcher);
        NetBus bus({eMsg::ePlayStage, eMsg::eR500jiesuan, eMsg::eFreshTurn});
        // Gives the turn to r-b, so that the empty role after the round end is a real change. The
        // bus is then cleared because a first turn posts stage 2, which would stand before the
        // expected stage 3.
        Turn("r-b");
        bus.Clear();
        game::PersianRummyEnd end;
        end.add_items();
        Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_END, end);
        EXPECT_FALSE(data->IsBeginGame);
        EXPECT_EQ(data->mSettleData.items_size(), 1);
        EXPECT_EQ(data->mTurn.TurnRoleId, "");
        EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::ePlayStage, eMsg::eR500jiesuan, eMsg::eFreshTurn}));
        EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{3}));
        EXPECT_EQ(engine::Settings::HasKey(Rummy500NetSystem::kFirstGameKey), !watcher);
        Post(eMsg::eGameOver);
        net.reset();
    }
}

TEST_F(Rummy500NetRound, TheNextRoundSeatsThePlayersAgainAndNobodyHasTheTurn) {
    Dealt(Cards("KH"));
    Turn("r-b");
    NetBus bus({eMsg::ePlayStage, eMsg::eNextNewGame, eMsg::eFreshPlayer, eMsg::eFreshTurn, eMsg::eObserver});
    game::PrepareNextRound next;
    *next.add_players() = test::SeatOf("r-d", 3);
    auto own = test::SeatOf(kOwn, 1);
    own.mutable_info()->set_iswatcher(true);
    *next.add_players() = own;
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::ePlayStage, eMsg::eNextNewGame, eMsg::eFreshPlayer,
                                           eMsg::eFreshTurn, eMsg::eObserver}));
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{4}));
    // Seat 3 seen from the own seat 1 gives 3 - 1 = 2, so the positions follow the new own seat
    // and not the one from the last round.
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-d")->mPos, 2);
    EXPECT_EQ(data->mTurn.TurnRoleId, "");
    EXPECT_FALSE(data->IsBeginGame);
}

TEST_F(Rummy500NetRound, TheMatchEndOpensTheResultOnlyWhenTheRivalIsGone) {
    struct Case {
        const char* name;
        bool rivalSeated;
        bool resultOpen;
        int opened;
    };
    // The result opens when no rival is seated and no result is open yet. The first and third case
    // each break one of these conditions, but the settlement data has to be stored in all three.
    for (const Case& c : {Case{"rival seated", true, false, 0}, Case{"rival gone", false, false, 1},
                          Case{"result already open", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        test::OpenedViews().clear();
        matchResultOpen = c.resultOpen;
        Open();
        game::EnterGameRsp reply;
        *reply.add_players() = test::SeatOf(kOwn, 0);
        if (c.rivalSeated) *reply.add_players() = test::SeatOf("r-b", 1);
        Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        NetBus bus({eMsg::ePlayStage});
        game::Rummy500BigSettle settle;
        settle.add_items();
        settle.add_items();
        Push(eMsgId::CMD_S2C_GAME_RUMMY500_BIGSETTLE, settle);
        EXPECT_TRUE(data->mRummy500TowData.mIsBigSettle);
        ASSERT_TRUE(data->mRummy500TowData.BigSettleData);
        EXPECT_EQ(data->mRummy500TowData.BigSettleData->size(), 2u);
        EXPECT_EQ(test::OpenedCount("RummyTowJiesuanResult_view"), c.opened);
        // Stage 4 goes together with opening the view. When the view stays shut, no stage at all
        // may be posted.
        EXPECT_EQ(test::Stages(bus), c.opened ? std::vector<int32_t>{4} : std::vector<int32_t>{});
        Post(eMsg::eGameOver);
        net.reset();
    }
}

TEST_F(Rummy500NetRound, TheScoreListAndRobotRequestsGoOnTheBus) {
    Seated();
    NetBus bus({eMsg::eR500ReapDetail, eMsg::eRummy500RemoteAi});
    game::Rummy500ScoreList list;
    list.add_perplayerscoreitems();
    Push(eMsgId::CMD_S2C_GAME_RUMMY500SCORE_SCORELIST, list);
    game::AiS2CStickCards request;
    request.add_handcards(Card("4D"));
    request.set_isneedupcard(true);
    request.set_onlymessageid(812);
    Push(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK, request);
    // The extras are read by position below, extras[0] belonging to seen[0], so a wrong sequence
    // must stop the test here. The casts check the payload type too, since std::any_cast throws
    // when the stored type is a different one.
    ASSERT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eR500ReapDetail, eMsg::eRummy500RemoteAi}));
    EXPECT_EQ(std::any_cast<game::Rummy500ScoreList>(bus.extras[0]).perplayerscoreitems_size(), 1);
    const auto& asked = std::any_cast<game::AiS2CStickCards>(bus.extras[1]);
    EXPECT_EQ(asked.onlymessageid(), 812);
    EXPECT_TRUE(asked.isneedupcard());
}

TEST_F(Rummy500NetRound, TheMatchAnnouncementOpensTheScoreHistoryInTheMatchModeOnly) {
    for (PlayMethodType mode : {Play_Rummy500, Play_Rummy500Tow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        test::OpenedViews().clear();
        // The mode is set before the table is entered. It is the one thing that differs between
        // the passes, so it alone must explain whether the history opens.
        GameLobby::Instance().mCurChooseGameType = mode;
        Seated();
        game::NotifyBegin notify;
        *notify.add_players() = test::SeatOf(kOwn, 0);
        *notify.add_players() = test::SeatOf("r-b", 1);
        // Index 1 is r-b, the second record added. Its flag is set while the own record's is not,
        // so the checks below show that the state is taken per player, in both modes.
        notify.mutable_players(1)->mutable_info()->set_trusteeship(true);
        Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
        EXPECT_EQ(test::OpenedCount("rummy500Detail_view"), mode == Play_Rummy500Tow ? 1 : 0);
        EXPECT_TRUE(data->GetPlayerIsTrusteeship("r-b"));
        EXPECT_FALSE(data->GetPlayerIsTrusteeship(kOwn));
        Post(eMsg::eGameOver);
        net.reset();
    }
}

}  // namespace
}  // namespace poke

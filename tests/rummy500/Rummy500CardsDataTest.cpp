/*
 * Exercises the hand and the discard pile as pairs of lists, one for what the server confirmed and
 * one for what the player sees. A move first changes the seen list through the local calls, and
 * the server's reply then goes through the single or whole update, which should animate just the
 * difference. The tests build a Turn, make such calls and compare the lists with the counts of
 * flights and fan layouts. Flights are counted from bus messages, layouts from a callback.
 */
#include <gtest/gtest.h>

#include "client/cards/strategyUtil.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "tests/rummy500/Rummy500Fixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

using test::Cards;
using test::EnterTable;

// The callback set by Turn captures its own address, so it must be dropped between tests, or a
// later relayout would write to a destroyed Turn.
const bool kReset = test::AlsoResetBetweenTests([] { Rummy500HandCardsData::SetRelayout(nullptr); });

// A table mid-turn: the dealt hand and a pile, with the bus and the fan's layouts counted.
struct Turn {
    // hand and pile below refer into this object, so data has to be declared before them and keeps
    // it alive.
    std::shared_ptr<Rummy500Data> data = EnterTable();
    Rummy500HandCardsData& hand = data->mHandCardsData;
    Rummy500DisCardsData& pile = data->mDisCardsData;
    int layouts = 0;
    test::TableBus bus{{eMsg::eFreshUI, eMsg::eGameNetMsgSend}};

    Turn(const char* dealt, const char* piled) {
        Rummy500HandCardsData::SetRelayout([this] { ++layouts; });
        hand.SetDealCards(Cards(dealt));
        pile.mCards = Cards(piled);
        pile.mClientCards = Cards(piled);
    }
    int HandFlights() const { return bus.FreshCount(eRummy500UI::eHandCardsAdd); }
    int PileFlights() const { return bus.FreshCount(eRummy500UI::eDiscardAdd); }
};

TEST(Rummy500Cards, AnOwnDiscardAndItsReplyMoveTheCardOnce) {
    Turn t("3C 4C 5C 9D KH", "2S");
    const auto card = Cards("9D");
    t.hand.RemoveLocalCards(&card);
    t.pile.AddLocalCards(card);
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C 5C KH"));
    EXPECT_EQ(t.pile.mClientCards, Cards("2S 9D"));
    ASSERT_EQ(t.PileFlights(), 1);
    EXPECT_EQ(t.data->mUiData.GetRecordDisCardData()->mRoleId, "me");

    // The reply agrees: nothing more moves.
    t.hand.RemoveOrFreshServerCardsSingle(&card);
    t.pile.AddOrFreshServerCardsSingle(card, "me");
    EXPECT_EQ(*t.hand.mCards, Cards("3C 4C 5C KH"));
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C 5C KH"));
    EXPECT_EQ(t.pile.mClientCards, Cards("2S 9D"));
    EXPECT_TRUE(t.pile.IsCorrect());
    EXPECT_EQ(t.PileFlights(), 1);
    EXPECT_EQ(t.HandFlights(), 0);
    EXPECT_EQ(t.layouts, 0);
}

TEST(Rummy500Cards, ATakeOfThreeFromThePileFliesInOnce) {
    Turn t("3C 4C 5C", "2S 7H 8H 9H");
    const auto taken = Cards("7H 8H 9H");
    t.pile.RemoveLocalCards(taken);
    t.hand.AddLocalCards(taken, CardStartPos::Dis);
    EXPECT_EQ(t.pile.mClientCards, Cards("2S"));
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C 5C 7H 8H 9H"));
    ASSERT_EQ(t.HandFlights(), 1);
    EXPECT_EQ(t.data->mUiData.GetPickCardsMoveData()->mBeginPosType, CardStartPos::Dis);
    EXPECT_EQ(t.data->mUiData.GetPickCardsMoveData()->mOrgData, taken);

    t.hand.AddOrFreshServerCardsSingle(&taken);
    t.pile.RemoveOrFreshServerCardsSingle(taken, "");
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C 5C 7H 8H 9H"));
    EXPECT_EQ(t.pile.mClientCards, Cards("2S"));
    EXPECT_EQ(t.HandFlights(), 1);
    EXPECT_EQ(t.PileFlights(), 0);
}

TEST(Rummy500Cards, ARefusedDiscardBringsTheCardBackFromTheStock) {
    Turn t("3C 4C 5C 9D KH", "2S");
    const auto card = Cards("9D");
    t.hand.RemoveLocalCards(&card);
    t.pile.AddLocalCards(card);
    std::vector<int32_t> wholeHand = Cards("KH 9D 3C 4C 5C");
    // The seen hand is 3C 4C 5C KH by now. The server's list has another order, but just 9D is
    // missing, so it is appended and the rest stays put.
    t.hand.UpdateOrFreshServerCardsWhole(&wholeHand);
    t.pile.UpdateOrFreshServerCardsWhole(Cards("2S"), "");
    // The order the player gave stays; the returned card goes to the end.
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C 5C KH 9D"));
    EXPECT_EQ(t.pile.mClientCards, Cards("2S"));
    ASSERT_EQ(t.HandFlights(), 1);
    EXPECT_EQ(t.data->mUiData.GetPickCardsMoveData()->mBeginPosType, CardStartPos::Pick);
    EXPECT_EQ(t.data->mUiData.GetPickCardsMoveData()->mOrgData, card);
    EXPECT_EQ(t.PileFlights(), 1);  // only the own discard's
}

TEST(Rummy500Cards, ServerCardsLeavingTheHandCloseTheirGapsAndLayTheFanOut) {
    Turn t("3C 4C 5C 9D KH", "");
    // 4C and 9D are gone and QS is new. The survivors keep the player's order as 3C 5C KH and QS
    // is appended; the removal costs one layout and the addition one flight.
    std::vector<int32_t> whole = Cards("KH 3C 5C QS");
    t.hand.UpdateOrFreshServerCardsWhole(&whole);
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 5C KH QS"));
    EXPECT_EQ(t.layouts, 1);
    EXPECT_EQ(t.HandFlights(), 1);
    // A null list is accepted by these four calls and leaves the hand alone.
    t.hand.RemoveLocalCards(nullptr);
    t.hand.AddOrFreshServerCardsSingle(nullptr);
    t.hand.RemoveOrFreshServerCardsSingle(nullptr);
    t.hand.UpdateOrFreshServerCardsWhole(nullptr);
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 5C KH QS"));
}

TEST(Rummy500Cards, RepresentedBitsNeverReachTheHand) {
    Turn t("3C 4C", "");
    // The value carries the represented 5C in extra bits. The hand must store and find the plain
    // X1, or the removal with the same extended value would miss it.
    const int32_t joker = strategyUtil::AddExtensionData(test::Card("X1"), test::Card("5C"));
    const std::vector<int32_t> drawn{joker};
    t.hand.AddOrFreshServerCardsSingle(&drawn);
    EXPECT_EQ(*t.hand.mCards, Cards("3C 4C X1"));
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C X1"));
    t.hand.RemoveOrFreshServerCardsSingle(&drawn);
    EXPECT_EQ(*t.hand.mCards, Cards("3C 4C"));
    EXPECT_EQ(*t.hand.mClientCards, Cards("3C 4C"));
}

TEST(Rummy500Cards, ADraggedCardSendsTheNewOrderOnce) {
    Turn t("3C 4C 5C 9D KH QS", "");
    t.hand.ExchangeClientCards(test::Card("QS"), 0);
    EXPECT_EQ(*t.hand.mClientCards, Cards("QS 3C 4C 5C 9D KH"));
    const auto sends = t.bus.Of(eMsg::eGameNetMsgSend);
    ASSERT_EQ(sends.size(), 1u);
    const auto& msg = std::any_cast<const NetMsg&>(sends[0].extra);
    EXPECT_EQ(msg.id, eMsgId::CMD_C2S_GAME_PERSIANRUMMY_MOVECARD);
    const auto& body = dynamic_cast<const game::MoveCard&>(*msg.obj);
    std::string expected;
    // The message packs the whole hand in its new order as one byte per card, so six cards give a
    // six-byte string.
    for (int32_t v : Cards("QS 3C 4C 5C 9D KH")) expected.push_back(static_cast<char>(v));
    EXPECT_EQ(body.card(), expected);
}

TEST(Rummy500Cards, PileCardsFlyFromTheirRoleAndAreFoundByTheirWholeValue) {
    Turn t("3C", "2S");
    // An empty role id counts as the own player, which is why the record says me.
    t.pile.AddOrFreshServerCardsSingle(Cards("4D"), "");
    ASSERT_EQ(t.PileFlights(), 1);
    EXPECT_EQ(t.data->mUiData.GetRecordDisCardData()->mRoleId, "me");
    t.pile.AddOrFreshServerCardsSingle(Cards("5D"), "rival");
    EXPECT_EQ(t.data->mUiData.GetRecordDisCardData()->mRoleId, "rival");
    EXPECT_EQ(t.data->mUiData.GetRecordDisCardData()->mCardsValue, Cards("5D"));

    // The pile is now 2S 4D 5D, so 4D has index 1; a card that is absent gives -1 and one logged
    // error.
    EXPECT_EQ(t.pile.GetCardOrder(test::Card("4D")), 1);
    test::LogCapture log;
    EXPECT_EQ(t.pile.GetCardOrder(test::Card("KH")), -1);
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);

    // Order is ignored but copies count: the confirmed cards are 2S 4D 5D, so 5D 2S 4D agrees,
    // while 5D 2S 2S has the right size and still fails.
    t.pile.mClientCards = Cards("5D 2S 4D");
    EXPECT_TRUE(t.pile.IsCorrect());
    t.pile.mClientCards = Cards("5D 2S 2S");
    EXPECT_FALSE(t.pile.IsCorrect());
}

}  // namespace
}  // namespace poke

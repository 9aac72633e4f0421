// The card flights: discards onto the discard area's two rows, the deal's
// first card from the stock, picks into the own fan or to a rival's head,
// and a replay that lays everything out at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/rummy500/Rummy500DiscardFre.h"
#include "client/rummy500/Rummy500HandCardsAddFre.h"
#include "tests/rummy500/Rummy500FreshFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Cards sit 21.5 apart from x 36.75, so card 20 lies at 36.75 + 20 * 21.5 = 466.75 and card 21
// starts the second row at x 36.75 again. Card 42 does not wrap a second time: it stays in the
// lower row at column 21, 36.75 + 21 * 21.5 = 488.25. Index -1 gives the place one step left of
// the first card, 15.25.
TEST(Rummy500FlightPlaces, TheDiscardAreaHasTwoRowsOf21AndNoThird) {
    struct Case {
        int32_t n;
        glm::vec3 at;
    };
    const Case cases[] = {
        {0, {36.75f, -63.2f, 0.f}},   {20, {466.75f, -63.2f, 0.f}}, {21, {36.75f, -204.6f, 0.f}},
        {42, {488.25f, -204.6f, 0.f}}, {-1, {15.25f, -63.2f, 0.f}},
    };
    for (const auto& c : cases) ExpectNear(Rummy500DiscardFre::GetCardLocalPos(c.n), c.at, std::to_string(c.n));
}

// Drives the two card refreshers with queued move records. Within this unnamed namespace the class
// name hides the fixture's Flight record, so the tests bind entries of flights with auto instead
// of naming their type.
class Flight : public Rummy500FreshScene {
protected:
    engine::GameObject* head = nullptr;
    // The base scene must be up first, because seating the rival needs its view, data and world.
    void SetUp() override {
        Rummy500FreshScene::SetUp();
        head = SeatRival();
    }
    // A world position, as the targets in flights are, so the two compare directly whatever the
    // parents.
    glm::vec3 HeadAt() const { return engine::RectTransform::Of(head)->position(); }
    glm::vec3 StockAt() const { return view->pilecardPos_tr->position(); }
    // Queues one discard record and runs the refresher that consumes it. The cards must already be
    // in the pile, since the landing place comes from their index there. A who of "-1" gives the
    // flight from the stock.
    void Discard(const std::vector<int32_t>& cards, const std::string& who) {
        data->mUiData.AddDisMoveCardsData(std::make_shared<RecordDisCardData>(RecordDisCardData{cards, who}));
        FreshUi(eRummy500UI::eDiscardAdd);
    }
    // Queues one pick record and refreshes the hand slot. For an own pick the hand must already
    // hold the picked cards, because the flights are taken from the whole hand.
    void Pick(const std::vector<int32_t>& cards, const std::string& who, CardStartPos from) {
        data->mUiData.AddPickMoveCardsData(std::make_shared<PickCardMoveData>(PickCardMoveData{cards, who, from}));
        FreshUi(eRummy500UI::eHandCardsAdd);
    }
    // Cards lying on the discard area, oldest first.
    void PileHolds(const char* cards) {
        // Both lists of the pile are set alike, so a refresher sees the same cards whichever one
        // it reads.
        data->mDisCardsData.mClientCards = Cards(cards);
        data->mDisCardsData.mCards = Cards(cards);
    }
    // Replaces the whole hand; the order of the string is the order of the fan, and so of the
    // flight indices.
    void HandHolds(const char* cards) { data->mHandCardsData.SetDealCards(Cards(cards)); }
};

TEST_F(Flight, ADiscardLeavesTheOwnHandFromWhereItIsOrARivalsHeadAt07AndLandsInItsPlace) {
    struct Case {
        std::string who;
        bool fromHead;
    };
    // Both passes start with the card lying in the own hand at full scale. The rival's pass
    // therefore shows that the start is moved to the head and the scale set to 0.7, not merely
    // left as it was.
    for (const Case& c : {Case{kSelf, false}, Case{"rival", true}}) {
        flights.clear();
        sounds.clear();
        PileHolds("KD 5H");
        engine::RectTransform* card = CardRt(Card("5H"));
        card->gameObject()->SetParent(view->HandCards_tr->gameObject());
        card->anchoredPosition = {200.f, -250.f};
        card->localScale = glm::vec3(1.f);
        // Taken before the refresh, which changes the card's parent. The world position has to
        // survive that change for the own discard to start where the player sees it.
        const glm::vec3 inHand = card->position();

        Discard(Cards("5H"), c.who);
        EXPECT_EQ(Count(41), 1) << c.who;
        // In flight the card hangs under the fly node; it joins the discard area on arrival.
        EXPECT_EQ(card->gameObject()->parent(), view->flyNode_tr->gameObject()) << c.who;
        ExpectNear(card->position(), c.fromHead ? HeadAt() : inHand, c.who);
        EXPECT_FLOAT_EQ(card->localScale.x, c.fromHead ? 0.7f : 1.f) << c.who;
        ASSERT_EQ(flights.size(), 1u) << c.who;
        const auto& f = flights[0];
        EXPECT_EQ(f.card.Get(), card->gameObject());
        // 5H is the second card of the pile, so its place is index 1. The flight takes that place
        // in world coordinates, while the check after landing uses the local form of the same
        // index.
        ExpectNear(f.pos, Rummy500DiscardFre::GetDiscardPosInWord(1), c.who);
        ExpectNear(f.scale, glm::vec3(0.7f));
        EXPECT_FLOAT_EQ(f.duration, 1.f);
        EXPECT_EQ(f.index, -1);

        // Landing sets position, rotation and scale and then calls the arrival callback; it is the
        // callback that moves the card under the discard area.
        LandFlights();
        EXPECT_EQ(card->gameObject()->parent(), view->discard_tr->gameObject());
        ExpectNear(card->localPosition(), Rummy500DiscardFre::GetCardLocalPos(1), c.who);
        // Sibling order has to follow pile order, with the older KD before the newer 5H.
        EXPECT_EQ(CardOb(Card("KD"))->GetSiblingIndex() < card->gameObject()->GetSiblingIndex(), true) << c.who;
        // The record is used up, so a later refresh cannot replay the same discard.
        EXPECT_EQ(data->mUiData.GetRecordDisCardData(), nullptr);
    }
}

// Three suits of seven ranks make 21 cards, indices 0 to 20, and KH becomes index 21. That puts 7S
// at the end of the first row and KH at the start of the second.
TEST_F(Flight, The22ndDiscardStartsTheSecondRow) {
    std::string pile;
    for (const char* s : {"C", "D", "S"})
        for (const char* r : {"A", "2", "3", "4", "5", "6", "7"}) pile += std::string(r) + s + " ";
    pile += "KH";
    PileHolds(pile.c_str());
    // Guards the built string: a card lost in parsing would shift the indices and make the row
    // checks meaningless.
    ASSERT_EQ(data->mDisCardsData.mClientCards.size(), 22u);
    Discard(Cards("KH"), "rival");
    ASSERT_EQ(flights.size(), 1u);
    LandFlights();
    ExpectNear(CardRt(Card("KH"))->localPosition(), {36.75f, -204.6f, 0.f});
    ExpectNear(CardRt(Card("7S"))->localPosition(), {466.75f, -63.2f, 0.f});
}

TEST_F(Flight, TheDealsFirstCardFliesFromTheStockAtHalfSizeTurningAndGrowingIn1s) {
    PileHolds("9H");
    Discard(Cards("9H"), "-1");
    engine::RectTransform* card = CardRt(Card("9H"));
    // This move does not go through the flyCard hook, so nothing is held for LandFlights and the
    // test has to run frames to bring the card down.
    EXPECT_TRUE(flights.empty());
    ExpectNear(card->position(), StockAt());
    EXPECT_FLOAT_EQ(card->localScale.x, 0.5f);
    // Halfway through the second the scale is strictly between its start 0.5 and its end 0.7.
    Run(0.5);
    EXPECT_GT(card->localScale.x, 0.5f);
    EXPECT_LT(card->localScale.x, 0.7f);
    EXPECT_EQ(card->gameObject()->parent(), view->flyNode_tr->gameObject());
    // 0.5 + 0.6 = 1.1 s in all, just past the 1 s flight, so the card has arrived and changed
    // parent.
    Run(0.6);
    EXPECT_EQ(card->gameObject()->parent(), view->discard_tr->gameObject());
    ExpectNear(card->localPosition(), Rummy500DiscardFre::GetCardLocalPos(0));
    EXPECT_FLOAT_EQ(card->localScale.x, 0.7f);
}

// The two refreshers differ with nothing queued: the discard one does nothing audible, the hand
// one still plays its sound but starts no flight and leaves the fan alone.
TEST_F(Flight, WithoutARecordTheDiscardRefreshIsSilentAndThePickOnlySounds) {
    FreshUi(eRummy500UI::eDiscardAdd);
    EXPECT_EQ(Count(41), 0);
    FreshUi(eRummy500UI::eHandCardsAdd);
    EXPECT_EQ(Count(41), 1);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(fanRefreshes, 0);
}

TEST_F(Flight, AnOwnStockPickStartsAtTheStockAndTheWholeFanReFliesThenLaysOutOnTheLastArrival) {
    HandHolds("5H 6H 7H 8C");
    Pick(Cards("8C"), kSelf, CardStartPos::Pick);
    engine::RectTransform* drawn = CardRt(Card("8C"));
    EXPECT_EQ(drawn->gameObject()->parent(), view->HandCards_tr->gameObject());
    // The drawn card already belongs to the hand here, yet keeps the stock's world position as its
    // starting point.
    ExpectNear(drawn->position(), StockAt());
    // One flight per hand card, not just one for the drawn card, because a longer hand shifts the
    // places of the others too.
    ASSERT_EQ(flights.size(), 4u);
    const auto hand = Cards("5H 6H 7H 8C");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(flights[i].card.Get(), CardOb(hand[i])) << i;
        EXPECT_EQ(flights[i].index, static_cast<int32_t>(i));
        // The targets come from the fixture's fan hook, 100 apart at y -300, so 8C at index 3 goes
        // to x 300.
        ExpectNear(flights[i].pos, {100.f * static_cast<float>(i), -300.f, 0.f});
        EXPECT_FLOAT_EQ(flights[i].duration, 0.3f);
        ExpectNear(flights[i].scale, glm::vec3(1.f));
    }
    // The record is gone as soon as the flights start, not when they land.
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData(), nullptr);
    // Only the arrival of the last index lays the fan out.
    for (size_t i : {0u, 2u, 1u}) flights[i].done(flights[i].index);
    EXPECT_EQ(fanRefreshes, 0);
    // Index 3 is the last of four. The callbacks are called by hand, not through LandFlights, so
    // that 0, 2 and 1 can arrive first and show that they lay nothing out.
    flights[3].done(flights[3].index);
    EXPECT_EQ(fanRefreshes, 1);
}

TEST_F(Flight, AnOwnPilePickResizesTheTakenCardsAndTakesThemIntoTheFanFromTheArea) {
    PileHolds("KD 4D 5D");
    // No discard record is queued, so this refresh starts no flight; the count of 4 at the end
    // would otherwise be higher.
    FreshUi(eRummy500UI::eDiscardAdd);
    HandHolds("5H 6H 4D 5D");
    engine::RectTransform* taken = CardRt(Card("4D"));
    const glm::vec3 onPile = taken->position();
    Pick(Cards("4D 5D"), kSelf, CardStartPos::Dis);
    for (int32_t v : Cards("4D 5D")) {
        EXPECT_EQ(CardOb(v)->parent(), view->HandCards_tr->gameObject());
        // The fixture's pool makes cards of 113 by 163, so 105 by 152 shows that the pick itself
        // sets the size of a hand card.
        EXPECT_FLOAT_EQ(CardRt(v)->rect().width, 105.f);
        EXPECT_FLOAT_EQ(CardRt(v)->rect().height, 152.f);
    }
    // Neither the new parent nor the new size may shift the card: it has to set off from its place
    // on the pile.
    ExpectNear(taken->position(), onPile);
    EXPECT_EQ(flights.size(), 4u);
}

TEST_F(Flight, ARivalsStockPickFliesTheCardBackToItsHeadAndHidesIt) {
    engine::GameObject* back = data->mUnKnowCard->gameObject();
    // Hidden beforehand so that the check after the pick proves the pick switched it on.
    back->SetActive(false);
    Pick(Cards("QS"), "rival", CardStartPos::Pick);
    EXPECT_TRUE(back->activeSelf());
    ExpectNear(engine::RectTransform::Of(back)->position(), StockAt());
    ASSERT_EQ(flights.size(), 1u);
    // The flying object is the shared back, not the object of QS, so a rival's stock card is not
    // shown to the player.
    EXPECT_EQ(flights[0].card.Get(), back);
    ExpectNear(flights[0].pos, HeadAt());
    ExpectNear(flights[0].scale, glm::vec3(0.6f));
    // A single back has no place in a fan, hence the index -1 where pile picks number their cards.
    EXPECT_EQ(flights[0].index, -1);
    LandFlights();
    EXPECT_FALSE(back->activeSelf());
}

TEST_F(Flight, ARivalsPilePickFliesTheRealCardsToItsHeadAndGivesThemBack) {
    PileHolds("KD 4D 5D");
    FreshUi(eRummy500UI::eDiscardAdd);
    // The objects are noted before the pick, because they are handed back to the pool when they
    // land.
    const std::vector<engine::GameObject*> taken = {CardOb(Card("4D")), CardOb(Card("5D"))};
    Pick(Cards("4D 5D"), "rival", CardStartPos::Dis);
    ASSERT_EQ(flights.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(flights[i].card.Get(), taken[i]);
        ExpectNear(flights[i].pos, HeadAt());
        EXPECT_EQ(flights[i].index, static_cast<int32_t>(i));
    }
    // A card still in flight must not be in the pool, where it could be given out again; the
    // release belongs to the arrival.
    EXPECT_TRUE(released.empty());
    LandFlights();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].Get(), taken[0]);
    EXPECT_EQ(released[1].Get(), taken[1]);

    // A rival without a head: the cards fly to the world's origin.
    Pick(Cards("KD"), "ghost", CardStartPos::Dis);
    ASSERT_EQ(flights.size(), 1u);
    // The missing head is no reason to drop the flight: its target falls back to zero and the card
    // still moves.
    ExpectNear(flights[0].pos, glm::vec3(0.f));
}

TEST_F(Flight, DuringAReplayNothingFliesOrSoundsAndEverythingIsLaidOutAtOnce) {
    data->mIsReBuild = true;
    PileHolds("KD 4D 5D");
    Discard(Cards("5D"), "rival");
    EXPECT_EQ(CardOb(Card("5D"))->parent(), view->discard_tr->gameObject());
    // 5D is the third card of the pile, index 2. No frame runs and no flight is landed before this
    // check, so the refresh itself put the card there.
    ExpectNear(CardRt(Card("5D"))->localPosition(), Rummy500DiscardFre::GetCardLocalPos(2));
    EXPECT_EQ(data->mUiData.GetRecordDisCardData(), nullptr);

    Pick(Cards("4D 5D"), "rival", CardStartPos::Dis);
    // In a replay the release and the fan layout happen inside the refresh, since there is no
    // arrival to trigger them.
    EXPECT_EQ(released.size(), 2u);
    EXPECT_EQ(fanRefreshes, 1);
    EXPECT_EQ(data->mUiData.GetPickCardsMoveData(), nullptr);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(Count(41), 0);
}

TEST_F(Flight, WithoutAnInstalledCardMoverACardLandsAtOnceAndWithoutMeldSlotsANodeIsSkippedWithALine) {
    // Clears all hooks at once. The discard then has nobody to fly its card and runs the landing
    // step directly, and the meld layout gets no slot for its nodes.
    Rummy500FreshHooks::Set({});
    PileHolds("KD 5H");
    Discard(Cards("5H"), "rival");
    EXPECT_EQ(CardOb(Card("5H"))->parent(), view->discard_tr->gameObject());
    ExpectNear(CardRt(Card("5H"))->localPosition(), Rummy500DiscardFre::GetCardLocalPos(1));

    LogCapture log;
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("5C 6C 7C"), "rival");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to use meld node meld0"));
}

}  // namespace
}  // namespace poke::test

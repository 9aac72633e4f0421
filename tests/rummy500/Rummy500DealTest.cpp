/*
 * Steps the dealing animation on a table view and checks it at chosen moments. The cards start
 * stacked on the pile and fly one after another through a middle row into the fan; then the pile
 * slides to its resting place and the discard area fades in. Positions, parents, scales and alpha
 * are compared after each run of the clock, so the order and length of the runs matter. Cutting
 * the animation short must still bring the pile and the area to their end state.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "client/cards/GinPokeUtil.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500DealingAni.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500FanFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr const char* k13 = "AC 2C 3C 5D 6D 7D 9S TS JS QH KH AH 4H";

class Rummy500Deal : public test::Rummy500Table {
protected:
    // Index i is the card at place i of the hand order, so it can be checked against fan slot i.
    std::vector<engine::RectTransform*> HandRects() const {
        std::vector<engine::RectTransform*> out;
        for (int32_t v : Order())
            out.push_back(engine::RectTransform::Of(TableCardSingleGet::Instance().GetSingleCard(v, nullptr)));
        return out;
    }
    static float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }
    glm::vec3 PileAt() const { return view->pilecard_tr->position(); }
};

TEST_F(Rummy500Deal, ThirteenCardsLandInTheFanWithinThreeSecondsAndThePileAndDiscardAreaFollow) {
    Hand(k13);
    const glm::vec3 pileStart = PileAt();
    const glm::vec3 pileRest = view->pilecardPos_tr->position();
    ASSERT_GT(Distance(pileStart, pileRest), 1.f) << "the template keeps the pile away from its resting place";
    // Made transparent first so that the fade to 0.5 can be seen.
    view->disArea_img->SetColor({1.f, 1.f, 1.f, 0.f});
    Rummy500DealingAni deal;
    // Thirteen cards 0.2 s apart take 2.6 s, and the pile and discard area add the 0.4 s that an
    // empty hand needs: 3 s in all.
    EXPECT_FLOAT_EQ(deal.BeginAni({}), 3.f);
    EXPECT_FLOAT_EQ(deal.GetAniTime(), 3.f);
    const std::vector<engine::RectTransform*> cards = HandRects();
    for (engine::RectTransform* rt : cards) {
        EXPECT_EQ(rt->gameObject()->parent(), view->cards_tr->gameObject());
        EXPECT_NEAR(rt->localScale.x, Rummy500CardRotate::kStackScale, 1e-5) << "stacked on the pile";
        EXPECT_LT(Distance(rt->position(), pileStart), 1e-3f);
    }
    Run(2.5);
    EXPECT_LT(Distance(PileAt(), pileStart), 1e-3f) << "the pile waits for the last card";
    EXPECT_FLOAT_EQ(view->disArea_img->color().a, 0.f);
    Run(0.35);
    EXPECT_LT(Distance(PileAt(), pileRest), 1e-3f) << "slid by 2.8 s";
    // The clock now stands at 3.05 s, just past the end.
    Run(0.2);
    EXPECT_NEAR(view->disArea_img->color().a, 0.5f, 1e-4) << "faded in by 3 s";
    glm::vec3 pos;
    glm::quat rot;
    for (size_t i = 0; i < cards.size(); ++i) {
        CardsControlManager::Instance().GetOrgPosAndRot(static_cast<int32_t>(i), 13, pos, rot);
        EXPECT_EQ(cards[i]->gameObject()->parent(), view->HandCards_tr->gameObject()) << i;
        EXPECT_LT(Distance(cards[i]->position(), pos), 1e-2f) << "card " << i << " stands on its fan slot";
    }
}

TEST_F(Rummy500Deal, EachCardTurnsInTheMiddleRowFiftyUnitsRightOfTheOneBefore) {
    Hand(k13);
    Rummy500DealingAni deal;
    deal.BeginAni({});
    const std::vector<engine::RectTransform*> cards = HandRects();
    // Card i starts at i x 0.2 s and turns in the row from 0.2 to 0.4 s into its flight.
    auto inRow = [&](int i) { return view->dealingCardMiddle_tr->InverseTransformPoint(cards[static_cast<size_t>(i)]->position()); };
    // At 0.5 s card 1, which started at 0.2 s, is 0.3 s into its flight and so halfway through its
    // turn. Its x of -275, in the row's own units, and card 2's -225 both fit -325 + 50 x i.
    Run(0.5);
    EXPECT_LT(Distance(inRow(1), {-275.f, 0.f, 0.f}), 1e-2f);
    // At 0.7 s card 2, started at 0.4 s, has reached the same point of its flight.
    Run(0.2);
    EXPECT_LT(Distance(inRow(2), {-225.f, 0.f, 0.f}), 1e-2f) << "50 units right of card 1's place";
    EXPECT_EQ(cards[2]->gameObject()->parent(), view->HandCards_tr->gameObject()) << "handed to the hand root at the row";
    EXPECT_NEAR(cards[2]->localScale.x, 1.f, 1e-4);
}

TEST_F(Rummy500Deal, AnEmptyHandTakesFourTenthsOfASecondForThePileAndTheDiscardArea) {
    Hand("");
    view->disArea_img->SetColor({1.f, 1.f, 1.f, 0.f});
    Rummy500DealingAni deal;
    EXPECT_FLOAT_EQ(deal.BeginAni({}), 0.4f);
    Run(0.45);
    EXPECT_LT(Distance(PileAt(), view->pilecardPos_tr->position()), 1e-3f);
    EXPECT_NEAR(view->disArea_img->color().a, 0.5f, 1e-4);
}

TEST_F(Rummy500Deal, CuttingTheDealShortLeavesEveryCardAtScaleOneUnderTheHandRootWhereItStands) {
    Hand(k13);
    Rummy500DealingAni deal;
    deal.BeginAni({});
    // At 1.05 s cards 0 to 5 have started and 6 to 12 still wait on the pile, so the cut has to
    // deal with both kinds.
    Run(1.05);
    const std::vector<engine::RectTransform*> cards = HandRects();
    std::vector<glm::vec3> before;
    for (engine::RectTransform* rt : cards) before.push_back(rt->position());
    // Cards may change parent here, so world positions are compared; local ones could differ
    // without any visible move.
    deal.EndAni();
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->gameObject()->parent(), view->HandCards_tr->gameObject()) << i;
        EXPECT_EQ(cards[i]->localScale, glm::vec3(1.f)) << i;
        EXPECT_LT(Distance(cards[i]->position(), before[i]), 1e-2f) << "card " << i << " stays where it was";
    }
    EXPECT_EQ(view->pilecard_tr->localPosition(), view->pilecardPos_tr->localPosition());
    EXPECT_EQ(view->disArea_img->color(), (engine::Color{1.f, 1.f, 1.f, 0.5f}));
    Run(1.0);
    EXPECT_LT(Distance(cards[12]->position(), before[12]), 1e-2f) << "no flight runs on";
    // The final layout then eases them into the fan.
    CardsControlManager::Instance().RefreshCardList();
    Run(2.0);
    glm::vec3 pos;
    glm::quat rot;
    CardsControlManager::Instance().GetOrgPosAndRot(12, 13, pos, rot);
    EXPECT_LT(Distance(cards[12]->position(), pos), 1e-2f);
}

TEST_F(Rummy500Deal, ACardBeyondThePreparedOnesIsLoggedAndGivesNone) {
    Hand("AC 2C");
    Rummy500DealingAni deal;
    // Capture has to begin before the call. Index 2 is one past the last card of a two-card hand.
    test::LogCapture log;
    EXPECT_EQ(deal.CardRotate().GetCard(2), nullptr);
    EXPECT_TRUE(log.Has("index 2 超过了范围"));
}

}  // namespace
}  // namespace poke

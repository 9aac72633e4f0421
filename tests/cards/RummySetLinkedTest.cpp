/*
 * Builds a set node from three cards of one rank and checks which selections may join it, what its
 * jokers then stand for, and which cards of a hand it offers to take in.
 */
#include <gtest/gtest.h>

#include "client/cards/CardsCalcInfo.h"
#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/RummySeleData.h"
#include "client/cards/RummySetLinked.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

TEST(RummySetLinked, JoiningATableSet) {
    struct Case {
        const char* selection;
        bool connects;
    } cases[] = {
        {"9D", true}, {"9D TD", false}, {"TD", false}, {"X1 X2", true}, {"9H X1", true},
    };
    // One node serves all the rows. Rank alone decides: 9D TD is refused for its ten, while 9H X1
    // joins although a 9H already lies on the table.
    LinkedHandle node = GroupLinkedFactor::CalcInfo(Cards("9C 9S 9H"));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->GetType(), eLinkedType::eSet);
    EXPECT_EQ(*node->GetInfo(), Cards("9C 9S 9H"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        auto data = RummySeleData::InnerGeter::GetData();
        data->Init(Cards(c.selection));
        EXPECT_EQ(node->Connect(*data), c.connects);
        if (!c.connects) {
            continue;
        }
        node->Select(*data);
        for (const auto& choice : data->mChooseJoker) EXPECT_TRUE(choice.empty());
        // Index 2 is passed although the choice lists are empty: for a set the jokers' card does
        // not depend on the choice.
        node->Confire(*data, 2);
        // Every joker stands for the clubs card of the rank.
        for (int32_t j : data->mJokers) EXPECT_EQ(strategyUtil::GetExtensionData(j), Card("9C"));
    }
}

TEST(RummySetLinked, ExtensionOffers) {
    LinkedHandle node = GroupLinkedFactor::CalcInfo(Cards("5C 5S 5H"));
    ASSERT_TRUE(node);
    struct Case {
        const char* hand;
        int32_t budget;
        std::vector<std::vector<int32_t>> offers;
    } cases[] = {
        {"5D 8C", 0, {Cards("5D")}},
        {"5D X1 X2", 1, {Cards("5D X1")}},
        {"8C X1", 1, {Cards("X1")}},
        {"8C", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        CardsCalcInfo hand;
        hand.ClearInfo();
        hand.CalcInfo(Cards(c.hand));
        CardLists offers;
        // The budget caps the jokers in an offer: 5D X1 X2 with budget 1 gives 5D X1, not both
        // jokers. Without the missing five, X1 is offered alone, and with budget 0 there is no
        // offer.
        node->eatCard(hand.mSuit2Cards_, hand.mRank2Cards_, hand.mJoker_, c.budget, offers);
        std::vector<std::vector<int32_t>> got;
        for (auto& o : offers) got.push_back(*o);
        EXPECT_EQ(got, c.offers);
    }
}

}  // namespace
}  // namespace poke

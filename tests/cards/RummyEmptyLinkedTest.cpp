/*
 * Takes a RummyEmptyLinked node from its pool, feeds it a selection through Connect, Select and
 * Confire, and checks which kind of meld it settles on, what it offers the jokers and which cards
 * they end up standing for. The other tests pin the kind that a refused two-card selection leaves
 * behind, and the pool counts around the lifetime of a node and its two inner nodes.
 */
#include <gtest/gtest.h>

#include "client/cards/RummyEmptyLinked.h"
#include "client/cards/RummySeleData.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

TEST(RummyEmptyLinked, NewMelds) {
    using K = RummyEmptyLinked::eConnectType;
    struct Case {
        const char* selection;
        bool connects;
        K kind;
        std::array<const char*, 3> choices;
        const char* jokersStandFor;  // after Confire(0)
    } cases[] = {
        {"4S 5S 6S", true, K::eRun, {"", "", ""}, ""},
        {"4S 4D 4H", true, K::eSet, {"", "", ""}, ""},
        {"4S X1 X2", true, K::eRun, {"2S 3S", "3S 5S", "5S 6S"}, "2S 3S"},
        {"4S 6S X1", true, K::eRun, {"", "", ""}, "5S"},
        {"4S 4D X1", true, K::eSet, {"", "", ""}, "4C"},
        {"4S 5D X1", false, K::eNone, {"", "", ""}, ""},
        {"QS KS AS", false, K::eNone, {"", "", ""}, ""},
        {"X1 X2 X1", false, K::eNone, {"", "", ""}, ""},
        // A new run from ace to king leaves the joker no rank.
        {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH X1", false, K::eNone, {"", "", ""}, ""},
        {"2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH X1", true, K::eRun, {"AH", "", ""}, "AH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        LinkedHandle node = TakeLinked<RummyEmptyLinked>();
        auto data = RummySeleData::InnerGeter::GetData();
        data->Init(Cards(c.selection));
        ASSERT_EQ(node->Connect(*data), c.connects);
        auto* empty = static_cast<RummyEmptyLinked*>(node.get());
        EXPECT_EQ(empty->mConnect(), c.kind);
        // Select and Confire also run after a refused Connect: the choices must then stay empty
        // and no joker may be given a card.
        node->Select(*data);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(data->mChooseJoker[k], Cards(c.choices[k])) << k;
        // Choice 0 gives the jokers of 4S X1 X2 the cards 2S and 3S. With 4S 6S X1 no choice is
        // offered, yet confirming still puts the joker in the gap at 5S.
        node->Confire(*data, 0);
        std::vector<int32_t> standFor;
        for (int32_t j : data->mJokers) {
            // A joker that stands for nothing has extension 0 and is skipped, so a refused row
            // compares equal to an empty list.
            if (strategyUtil::GetExtensionData(j) != 0) standFor.push_back(strategyUtil::GetExtensionData(j));
        }
        EXPECT_EQ(standFor, Cards(c.jokersStandFor));
    }
}

TEST(RummyEmptyLinked, TwoCardsKeepTheEarlierKind) {
    LinkedHandle node = TakeLinked<RummyEmptyLinked>();
    auto* empty = static_cast<RummyEmptyLinked*>(node.get());
    auto data = RummySeleData::InnerGeter::GetData();
    data->Init(Cards("4S 4D 4H"));
    ASSERT_TRUE(node->Connect(*data));
    data->Init(Cards("4S 5S"));
    EXPECT_FALSE(node->Connect(*data));
    EXPECT_EQ(empty->mConnect(), RummyEmptyLinked::eConnectType::eSet);
}

// The undecided node owns its two inner nodes: giving it back returns all three, once.
TEST(RummyEmptyLinked, ReturnsItsInnerNodesToTheirPools) {
    using Run = RummyEmptyLinked::selfRun;
    using Set = RummyEmptyLinked::SelfSet;
    { LinkedHandle warm = TakeLinked<RummyEmptyLinked>(); }
    // The warm-up above left at least one idle object per pool, so the take below lowers each
    // count by exactly one instead of creating objects.
    const int runs = NewTypePool<Run>::CountInactive();
    const int sets = NewTypePool<Set>::CountInactive();
    const int empties = NewTypePool<RummyEmptyLinked>::CountInactive();
    {
        LinkedHandle node = TakeLinked<RummyEmptyLinked>();
        EXPECT_EQ(NewTypePool<Run>::CountInactive(), runs - 1);
        EXPECT_EQ(NewTypePool<Set>::CountInactive(), sets - 1);
    }
    EXPECT_EQ(NewTypePool<Run>::CountInactive(), runs);
    EXPECT_EQ(NewTypePool<Set>::CountInactive(), sets);
    EXPECT_EQ(NewTypePool<RummyEmptyLinked>::CountInactive(), empties);
    // As many runs in total as idle ones means that none is still out and none was created on the
    // way.
    EXPECT_EQ(NewTypePool<Run>::CountAll(), runs);
}

}  // namespace
}  // namespace poke

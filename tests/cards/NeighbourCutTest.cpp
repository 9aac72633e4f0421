// The live gin analysis against the brute-force cut of the fan into
// neighbouring runs, sets and single cards.
#include <gtest/gtest.h>

#include "client/cards/PosPokeStrategy.h"
#include "tests/cards/GinHandFixture.h"
#include "tests/cards/NeighbourCut.h"

namespace poke {
namespace {

using namespace test;

// The yardstick itself, on fans whose best cut is worked out by hand.
TEST(NeighbourCut, FindsTheLeastDeadwoodOfTheFansOrder) {
    struct Case {
        const char* fan;
        int32_t deadwood;
        bool lonesOnly;
    } cases[] = {
        {"5C 6C 7C 9D", 9, true},
        {"5C 9D 6C 7C", 27, true},
        // Out of order in the fan: no run.
        {"5C 7C 6C", 18, true},
        {"KS QS JS", 0, true},
        {"QS KS AS", 21, true},
        {"5C 6C", 11, true},
        {"9S 9H 9C 9D", 0, false},
        // The seven serves the run or the set: the set leaves 5 + 6.
        {"5C 6C 7C 7D 7S", 11, false},
        // Sets at both ends, runs through the middle: 4D 4S | 4H 5H 6H | 7D 7S 7C | 6C 5C.
        {"4D 4S 4H 5H 6H 7D 7S 7C 6C 5C", 19, false},
        {"", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fan);
        const auto fan = Cards(c.fan);
        const NeighbourCut cut = BestNeighbourCut(fan);
        EXPECT_EQ(cut.deadwood, c.deadwood);
        EXPECT_EQ(cut.lonesOnly, c.lonesOnly);
        // Never better than the best melds of the cards in any order.
        EXPECT_GE(cut.deadwood, LeastDeadwood(fan));
    }
}

int32_t AnalysedDeadwood(PosPokeStrategy& strategy, const std::vector<int32_t>& fan) {
    PokeList hand = MakeHand(fan);
    strategy.Begin(hand);
    strategy.Sort(false);
    strategy.End();
    const int32_t dead = Deadwood(hand);
    PokeData::ReleaseAll(hand);
    return dead;
}

// The analysis melds only neighbours, so no cut of the fan does worse than
// it; where every meldable stretch stands alone it must find them all.
TEST(NeighbourCut, TheAnalysisIsNeverBelowTheBestCutAndMeetsItWhereNothingIsToChoose) {
    struct Set {
        const char* name;
        std::vector<std::vector<int32_t>> hands;
    } sets[] = {
        {"random", RandomGinHands(20261226, 1500)},
        {"meld-rich", MeldRichGinHands(1226, 1500)},
        {"random, other seed", RandomGinHands(7, 1500)},
    };
    PosPokeStrategy strategy(10);
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        int lonesWithMelds = 0;
        for (const auto& fan : set.hands) {
            const NeighbourCut cut = BestNeighbourCut(fan);
            const int32_t analysed = AnalysedDeadwood(strategy, fan);
            ASSERT_GE(analysed, cut.deadwood) << "fan " << ::testing::PrintToString(fan);
            if (cut.lonesOnly) {
                EXPECT_EQ(analysed, cut.deadwood) << "fan " << ::testing::PrintToString(fan);
                lonesWithMelds += cut.meldable > 0;
            }
        }
        // The equal case is really tried, on hands that hold melds.
        EXPECT_GT(lonesWithMelds, 20);
    }
}

}  // namespace
}  // namespace poke

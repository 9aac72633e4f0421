#include <gtest/gtest.h>

#include "client/cards/AutoPokeStrategy.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using namespace test;

TEST(AutoPokeStrategy, SortsTheHandAndMovesMeldsToTheFront) {
    auto hand = MakeHand(Cards("KH 7C 9D 5C 6C 9S 9H"));
    AutoPokeStrategy s(10);
    s.Begin(hand);
    s.Sort(false);  // ignored: melds always move to the front
    s.End();
    EXPECT_EQ(Deadwood(hand), 10);
    auto melds = MeldsByTag(hand);
    ASSERT_EQ(melds.size(), 2u);
    // The melded cards come first, the king last.
    for (size_t i = 0; i + 1 < hand.size(); ++i) EXPECT_NE(hand[i]->mTag, 0) << i;
    EXPECT_EQ(hand.back()->mValue, Card("KH"));
    PokeData::ReleaseAll(hand);
}

TEST(AutoPokeStrategy, RunsGrowWithLooseCardsWhereverTheyLie) {
    auto hand = MakeHand(Cards("9C 2D 5C 6C 7C 4C KS 8C"));
    AutoPokeStrategy s(10);
    s.Begin(hand);
    s.Sort(true);
    s.End();
    auto melds = MeldsByTag(hand);
    ASSERT_EQ(melds.size(), 1u);
    EXPECT_EQ(melds.begin()->second.size(), 6u);
    EXPECT_EQ(Deadwood(hand), 12);
    PokeData::ReleaseAll(hand);
}

TEST(AutoPokeStrategy, RandomHandsAgainstTheRules) {
    std::mt19937 rng(7);
    AutoPokeStrategy s(10);
    for (int round = 0; round < 300; ++round) {
        const auto values = RandomHand(rng, 10 + round % 2);
        auto hand = MakeHand(values);
        s.Begin(hand);
        s.Sort(true);
        s.End();
        SCOPED_TRACE(round);
        for (const auto& [tag, cards] : MeldsByTag(hand)) {
            EXPECT_TRUE(IsValidMeld(cards)) << "tag " << tag;
        }
        // Melded cards first.
        bool loose = false;
        for (const auto& p : hand) {
            if (p->mTag == 0)
                loose = true;
            else {
                EXPECT_FALSE(loose);
            }
        }
        EXPECT_EQ(hand.size(), values.size());
        EXPECT_EQ(s.mBestResult()->GetMax(), Deadwood(hand));
        EXPECT_GE(Deadwood(hand), LeastDeadwood(values));
        PokeData::ReleaseAll(hand);
    }
}

}  // namespace
}  // namespace poke

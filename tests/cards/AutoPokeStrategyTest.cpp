/*
 * Runs AutoPokeStrategy on gin hands and judges the outcome from the cards themselves. A pass of
 * Begin, Sort and End reorders the list in place and leaves a meld tag on each card, 0 meaning
 * loose, so the checks wait until after End. Fixed hands pin an exact deadwood, random ones are
 * held to the rules, and the last test checks that the sorts are stable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "client/cards/AutoPokeStrategy.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using namespace test;

TEST(AutoPokeStrategy, SortsTheHandAndMovesMeldsToTheFront) {
    // 5C 6C 7C and the three nines are melds, so only the king stays loose and deadwood is 10.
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
    // The clubs 4 to 9 lie scattered but form one run of six; 2D and KS remain, 2 + 10 = 12.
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
    // One strategy serves all 300 rounds, so state left over from one hand could show up as a
    // failure in a later one.
    AutoPokeStrategy s(10);
    for (int round = 0; round < 300; ++round) {
        // Even rounds deal 10 cards, odd rounds 11.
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
        // Once a loose card has been seen, no tagged card may follow it.
        for (const auto& p : hand) {
            if (p->mTag == 0)
                loose = true;
            else {
                EXPECT_FALSE(loose);
            }
        }
        EXPECT_EQ(hand.size(), values.size());
        EXPECT_EQ(s.mBestResult()->GetMax(), Deadwood(hand));
        // The grouping need not be the best one, but a deadwood below the possible minimum would
        // mean miscounted cards.
        EXPECT_GE(Deadwood(hand), LeastDeadwood(values));
        PokeData::ReleaseAll(hand);
    }
}

// Every sort of the strategies keeps cards of one key in their input order,
// whatever the standard library: 48 cards where each key occurs often, in a
// fixed scrambled order, each marked (mTag1) with its input position.
TEST(PokeStrategySorts, EqualKeysKeepTheirInputOrder) {
    std::vector<int32_t> values;
    for (int32_t copy = 0; copy < 2; ++copy)
        for (int32_t suit = 1; suit <= 4; ++suit)
            for (int32_t rank = 1; rank <= 6; ++rank) values.push_back(suit * 16 + rank);
    std::mt19937 rng(55);
    std::shuffle(values.begin(), values.end(), rng);
    AutoPokeStrategy s(10);
    struct Case {
        const char* name;
        // Two of the sorts capture the strategy, which a plain function pointer cannot hold; the
        // keys capture nothing.
        std::function<void(PokeList&)> sort;
        int32_t (*key)(const PokeData&);
    } cases[] = {
        {"SortRank", [](PokeList& l) { PokeStrategy::SortRank(l); },
         [](const PokeData& p) { return p.mRank(); }},
        {"SortValue", [](PokeList& l) { PokeStrategy::SortValue(l); },
         [](const PokeData& p) { return p.mValue; }},
        {"SortNoTag by rank", [&](PokeList& l) { s.SortNoTag(l, true); },
         [](const PokeData& p) { return p.mRank(); }},
        {"SortNoTag by value", [&](PokeList& l) { s.SortNoTag(l, false); },
         [](const PokeData& p) { return p.mValue; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = MakeHand(values);
        for (size_t i = 0; i < list.size(); ++i) list[i]->mTag1 = static_cast<int32_t>(i);
        c.sort(list);
        ASSERT_EQ(list.size(), values.size());
        for (size_t i = 1; i < list.size(); ++i) {
            const int32_t before = c.key(*list[i - 1]), key = c.key(*list[i]);
            ASSERT_LE(before, key) << i;
            if (before == key) {
                // Equal keys must show strictly rising input positions.
                EXPECT_LT(list[i - 1]->mTag1, list[i]->mTag1) << "key " << key << " at " << i;
            }
        }
        PokeData::ReleaseAll(list);
    }
}

}  // namespace
}  // namespace poke

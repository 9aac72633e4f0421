/*
 * Tests GinPokeRules::Calc with two hand-written tables and with 20000 seeded random groups. The
 * tables give the expected flags and named joker directly, while the random groups are judged a
 * second time by RefStrict, which tries the possible windows by brute force. Calc answers through
 * reference arguments, so the tests preset those to see what it writes. The wild rank is shared
 * static state, which is why Deal comes before the cards of a group are built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "client/cards/GinPokeRules.h"
#include "tests/cards/Gin13FakeGame.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Card;
using test::GinCards;
using test::ScopedJoker;
using test::Text;

struct StrictCase {
    // Cards are rank then suit letter, X1 and X2 are printed jokers, and each apostrophe marks a
    // further copy of the same card.
    const char* group;
    // Rank that is wild in all four suits; 0 means that only printed jokers count.
    int joker;
    bool isRun, isPure, isSet;
    const char* changeJoker;  // "" for none
};

class GinPokeRulesTest : public ::testing::Test {
protected:
    // Writes the same wild rank to the static default and to the fake game, so that code reading
    // either one sees the same joker.
    void Deal(int joker) {
        GinPokeData::SetDefalutJokerV(joker);
        mGame.mCurrentJoker = joker;
    }
    // Declared first, so it is constructed before the game and the rules and destroyed after them.
    ScopedJoker mJoker{0};
    test::FakeGin13Game mGame;
    GinPokeRules mRules;
};

// The ace never bridges the two ends: in KS AS 2S the slots are 13, 1, 2 or 13, 14, 2, and neither
// triple fits three consecutive slots.
TEST_F(GinPokeRulesTest, AtMostOneJokerStandsInARun) {
    const StrictCase cases[] = {
        {"5S 6S 7S", 0, true, true, false, ""},
        {"5S X1 7S", 0, true, false, false, ""},
        {"5S 6S 7S X1", 0, true, false, false, "X1"},  // a spare joker
        {"5S X1 7S X2", 0, false, false, false, ""},
        {"5S X1 X2 8S", 0, false, false, false, ""},
        {"QS KS AS", 0, true, true, false, ""},  // only by the ace-high table
        {"KS AS 2S", 0, false, false, false, ""},
        {"AS AS' KS", 0, false, false, false, ""},  // two copies of the ace
        {"KS AS' AS", 0, false, false, false, ""},  // ... whatever their order
        {"AS AS' X1", 0, false, false, false, "X1"},  // ... even with a spare joker
        {"X1 X2 X1", 0, true, true, false, ""},
        {"9S 9S' 9S''", 0, true, true, false, ""},
        // wild sevens
        {"5S 6S 7S", 7, true, true, false, ""},      // own slot at the end
        {"5S 6S 7S 8S", 7, true, true, false, ""},   // own slot inside
        {"5S 7S 8S", 7, false, false, false, "7S"},  // 6S missing; the set test names the joker
        {"5S 6S 7H", 7, true, false, false, "7H"},   // another suit's seven is spare
        {"5S 6S 8S X1", 8, true, false, false, ""},  // wild 8S in place, PJ for 7S
        {"9S X1", 0, false, false, false, ""},
    };
    for (const auto& c : cases) {
        Deal(c.joker);
        // Flags start true and change starts at 0, so a row expecting false or -1 fails if Calc
        // leaves an output untouched.
        bool isSet = true, isJoker = true, isRun = true, isPure = true;
        int change = 0;
        mRules.Calc(GinCards(c.group), isSet, isJoker, isRun, isPure, change);
        EXPECT_EQ(isRun, c.isRun) << c.group;
        EXPECT_EQ(isPure, c.isPure) << c.group;
        EXPECT_EQ(isSet, c.isSet) << c.group;
        EXPECT_FALSE(isJoker);
        // An empty string starts with its terminator, which is zero, so the expected value becomes
        // -1, meaning that no joker is named.
        EXPECT_EQ(change, *c.changeJoker ? Card(c.changeJoker) : -1) << c.group;
    }
}

// The isPure column is not compared here. 9S 9H X1 X2 has an allowed size of four but still fails,
// because two normal cards go with exactly one joker.
TEST_F(GinPokeRulesTest, SetsHoldThreeOrFourCards) {
    const StrictCase cases[] = {
        {"9S 9H 9D", 0, false, false, true, ""},        {"9S 9H X1", 0, false, false, true, "X1"},
        {"9S 9S' X1", 0, false, false, false, "X1"},  // named whatever the outcome
        {"9S X1 X2", 0, false, false, false, ""},     // one normal card is never a set
        {"9S 9H 9D 9C", 0, false, false, true, ""},     {"9S 9H 9D X1", 0, false, false, true, "X1"},
        {"9S 9H 9D 9C X1", 0, false, false, false, ""},  // five cards
        {"9S 9H X1 X2", 0, false, false, false, ""},    {"7S 7H X1", 7, false, false, true, ""},
        {"7S 7H 7D X1", 7, false, false, true, "X1"},   {"7S 7H X1 X2", 7, false, false, false, ""},
    };
    for (const auto& c : cases) {
        Deal(c.joker);
        // Preset to false, the reverse of the run table, so that a row expecting a set proves that
        // Calc raised the flag.
        bool isSet = false, isJoker = false, isRun = false, isPure = false;
        int change = 0;
        mRules.Calc(GinCards(c.group), isSet, isJoker, isRun, isPure, change);
        EXPECT_EQ(isRun, c.isRun) << c.group;
        EXPECT_EQ(isSet, c.isSet) << c.group;
        EXPECT_EQ(change, *c.changeJoker ? Card(c.changeJoker) : -1) << c.group;
    }
}

// Two cards are too few for any group, yet Calc must still overwrite all four flags and change.
// The other three operations give no result under these rules, even for a good run.
TEST_F(GinPokeRulesTest, ShortGroupsAndBaseOperations) {
    bool isSet = true, isJoker = true, isRun = true, isPure = true;
    int change = 0;
    mRules.Calc(GinCards("9S 9H"), isSet, isJoker, isRun, isPure, change);
    EXPECT_FALSE(isSet || isJoker || isRun || isPure);
    EXPECT_EQ(change, -1);
    bool invalid = true;
    EXPECT_FALSE(mRules.GroupCalc(GinCards("5S 6S 7S"), invalid).has_value());
    // The flag went in as true, so GroupCalc clears it even though it returns nothing.
    EXPECT_FALSE(invalid);
    EXPECT_FALSE(mRules.CombineCards(GinCards("5S"), {}).has_value());
    EXPECT_FALSE(mRules.NewRuleCombine(GinCards("5S"), {}).has_value());
}

TEST(GinPokeRulesHelpersTest, Lookups) {
    const std::vector<int> slots = {100, 0, 5, 0, 100};
    EXPECT_EQ(GinPokeRules::FindFirst(slots, 0), 1);
    EXPECT_EQ(GinPokeRules::FindLast(slots, 0), 3);
    const std::vector<int> onlyFront = {0, 4};
    EXPECT_EQ(GinPokeRules::FindLast(onlyFront, 0), -1);  // index 0 is not searched from the end
    const auto cards = GinCards("5S 6S X1 7H");
    // Suits count from 1 in the order C, D, S, H, so 3 is spades. The answer 2 is the first card
    // past the spades; with spades alone it is the last index, and with no cards -1.
    EXPECT_EQ(GinPokeRules::SelectIndexOfSuit(cards, 3), 2);
    EXPECT_EQ(GinPokeRules::SelectIndexOfSuit(GinCards("5S 6S"), 3), 1);
    EXPECT_EQ(GinPokeRules::SelectIndexOfSuit({}, 3), -1);
    EXPECT_EQ(GinPokeRules::IndexOf(cards, 4, 7), 3);
    // 9S and 9S' share a suit, so the five cards cannot all differ.
    auto five = GinCards("9S 9H 9D 9C 9S'");
    EXPECT_FALSE(GinPokeRules::isUniqueSuitAndSameRank(&five));
    auto four = GinCards("9S 9H 9D 9C");
    EXPECT_TRUE(GinPokeRules::isUniqueSuitAndSameRank(&four));
    EXPECT_EQ(Text(four), "9C 9D 9S 9H");  // sorted by suit on the way
    EXPECT_TRUE(GinPokeRules::isUniqueSuitAndSameRank(nullptr));
}

// ---- seeded random groups against the rules of this set ---------------------
// A run: one suit, ace low tried before ace high, every card on its own slot
// of a window of consecutive slots; a wild joker of the suit on its natural
// slot is free, every other joker stands in for a card; at most one stands
// in, pure when none does. Copies of one card, or printed jokers only, are
// pure runs. A set: three or four cards of one rank in distinct suits, two
// normal cards only with exactly one joker.
struct Strict {
    // RefStrict returns as soon as it finds a run, so run and set are never both true, and pure
    // implies run.
    bool run = false, pure = false, set = false;
};

Strict RefStrict(const std::vector<GinPokeData>& g) {
    Strict v;
    if (g.size() < 3) return v;
    const auto first = g.front();
    // Compares suit and rank rather than the card value, so copies from different decks match. It
    // has to come before the joker split, since a group of printed jokers alone would otherwise
    // fail the set rule.
    if (std::all_of(g.begin(), g.end(), [](auto& c) { return c.mSuit == 0; }) ||
        std::all_of(g.begin(), g.end(), [&](auto& c) { return c.mSuit == first.mSuit && c.mRank == first.mRank; })) {
        v.run = v.pure = true;
        return v;
    }
    std::vector<GinPokeData> normals, jokers;
    for (const auto& c : g) (c.mIsJoker() ? jokers : normals).push_back(c);
    const int size = static_cast<int>(g.size());
    // False when every card is a joker, which also keeps normals[0] from being read on an empty
    // vector.
    const bool oneSuit = !normals.empty() && std::all_of(normals.begin(), normals.end(),
                                                         [&](auto& c) { return c.mSuit == normals[0].mSuit; });
    for (bool low : {true, false}) {
        if (!oneSuit) break;
        const int suit = normals[0].mSuit;
        std::set<int> slots;
        bool distinct = true;
        for (const auto& c : normals)
            distinct = slots.insert(c.mRank == 1 ? (low ? 1 : 14) : c.mRank).second && distinct;
        if (!distinct) continue;
        // Slot of a wild joker in the run's own suit. Printed jokers have suit 0 and never match.
        int natural = -1;
        for (const auto& c : jokers)
            if (c.mSuit == suit) natural = c.mRank == 1 ? (low ? 1 : 14) : c.mRank;
        // Larger than any joker count here, so it stays above 1 when no window fits.
        int best = 99;
        for (int a = 1; a + size - 1 <= 14; ++a) {
            const int b = a + size - 1;
            // Once the normal cards sit on distinct slots inside a window as wide as the group,
            // the open slots number exactly the jokers.
            if (*slots.begin() < a || *slots.rbegin() > b) continue;
            const bool own = natural >= a && natural <= b && !slots.count(natural);
            best = std::min(best, static_cast<int>(jokers.size()) - (own ? 1 : 0));
        }
        if (best <= 1) {
            v.run = true;
            v.pure = best == 0;
            return v;
        }
    }
    if (g.size() > 4) return v;
    std::set<int> suits;
    bool sameRank = true;
    for (const auto& c : normals) {
        suits.insert(c.mSuit);
        sameRank = sameRank && c.mRank == normals[0].mRank;
    }
    const size_t n = normals.size();
    // Only jokers, not all printed. The wild ones share a rank, so suits alone decide: 7S 7H X1 is
    // a set, while a second printed joker spoils it.
    if (n == 0) {
        std::set<int> wildSuits;
        int printed = 0;
        bool unique = true;
        for (const auto& c : jokers)
            c.mSuit == 0 ? (void)++printed : (void)(unique = wildSuits.insert(c.mSuit).second && unique);
        v.set = printed <= 1 && unique;
    } else if (n >= 2 && (n != 2 || g.size() == 3)) {
        // A single normal card never gets here. 9S 9S' X1 does, but its two cards give one suit,
        // so it is no set.
        v.set = sameRank && suits.size() == n;
    }
    return v;
}

// Half-regular groups are drawn so that runs, sets and near misses all turn up often, and Calc
// must agree with RefStrict on each.
TEST_F(GinPokeRulesTest, RandomGroupsFollowTheRulesOfThisSet) {
    std::mt19937 rng(5122);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int runs = 0, sets = 0;
    for (int round = 0; round < 20000; ++round) {
        const int wild = uniform(0, 2) == 0 ? 0 : uniform(1, 13);
        Deal(wild);
        std::vector<GinPokeData> g;
        const int suit = uniform(1, 4);
        // Serves as the first slot of a run or as the shared rank of a set.
        const int start = uniform(1, 12);
        const bool asSet = uniform(0, 2) == 0;
        const int len = uniform(3, asSet ? 4 : 6);
        for (int k = 0; k < len; ++k) {
            int v;
            if (uniform(0, 4) == 0) {
                // One card in five is a joker candidate. Without a wild rank, the suited choice
                // falls back to an ordinary five, which often breaks the group.
                v = uniform(0, 1) ? uniform(1, 2) : GinPokeUtil::SuitRank2Value(uniform(1, 4), wild > 0 ? wild : 5);
            } else if (asSet) {
                v = GinPokeUtil::StackSuitRank2Value(uniform(0, 1), uniform(1, 4), start);
            } else {
                // One card in six slips a slot forward, leaving a gap or doubling its neighbour.
                // Slot 14 is the high ace and becomes rank 1 below.
                const int slot = std::min(start + k + (uniform(0, 5) == 0 ? 1 : 0), 14);
                v = GinPokeUtil::StackSuitRank2Value(uniform(0, 1), uniform(0, 7) == 0 ? uniform(1, 4) : suit,
                                                     slot == 14 ? 1 : slot);
            }
            g.emplace_back(v, -1);
        }
        // Cards were drawn in slot order, so shuffling makes Calc find the run by itself.
        std::shuffle(g.begin(), g.end(), rng);
        bool isSet = false, isJoker = false, isRun = false, isPure = false;
        int change = -1;
        mRules.Calc(g, isSet, isJoker, isRun, isPure, change);
        const Strict ref = RefStrict(g);
        const std::string what = Text(g) + " wild " + std::to_string(wild);
        ASSERT_EQ(isRun, ref.run) << what;
        ASSERT_EQ(isPure, ref.pure) << what;
        ASSERT_EQ(isSet, ref.set) << what;
        // RefStrict does not say which joker to name, so this only checks that the named card is a
        // joker of the group.
        if (change != -1) {
            ASSERT_TRUE(std::any_of(g.begin(), g.end(), [&](auto& c) { return c.mValue == change && c.mIsJoker(); }))
                << what;
        }
        runs += isRun;
        sets += isSet;
    }
    // Without these floors, a generator that produced almost no valid groups would let the
    // comparison pass on false flags alone.
    EXPECT_GT(runs, 2000);
    EXPECT_GT(sets, 1000);
}

}  // namespace
}  // namespace poke

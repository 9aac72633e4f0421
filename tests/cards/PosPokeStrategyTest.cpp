/*
 * Runs the whole hand analysis and checks the melds it tags, the deadwood left over, gin and
 * knock, and the card to throw. Analyse makes the calls in their working order and hands back the
 * tagged cards with the answers. The expectations are either worked out by hand or, for random
 * hands, compared with LeastDeadwood, which ignores the order of the cards and so gives a lower
 * bound.
 */
#include <gtest/gtest.h>

#include "client/cards/PosPokeStrategy.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using namespace test;

struct Analysis {
    // Owned by the result: each test gives the cards back with ReleaseAll, which the pool size
    // check relies on.
    PokeList hand;
    int32_t deadwood = 0;
    bool gin = false;
    bool knock = false;
    int32_t knockPoints = 0;
    int32_t throwCard = 0;
};

// The controller's steps: begin, sort, gin, knock, discard choice, end.
Analysis Analyse(PosPokeStrategy& s, const std::vector<int32_t>& values) {
    Analysis a;
    a.hand = MakeHand(values);
    s.Begin(a.hand);
    s.Sort(false);
    a.gin = s.isGen();
    int32_t high = 0;
    // Knocking is asked about only without gin, and a throw only after one of the two. All of it
    // happens before End closes the analysis.
    if (!a.gin) {
        a.knock = s.isKike(a.knockPoints, high);
    }
    if (a.gin || a.knock) {
        a.throwCard = s.GetGinOrKikeDiscardCard().mValue;
    }
    s.End();
    // Counted from the tags on the caller's own cards, independently of the strategy's own total.
    a.deadwood = Deadwood(a.hand);
    return a;
}

TEST(PosPokeStrategy, MeldsDependOnTheHandOrder) {
    struct Case {
        const char* hand;
        int32_t deadwood;
        std::vector<std::string> melded;
    } cases[] = {
        {"5C 6C 7C 9D", 9, {"5C", "6C", "7C"}},
        {"5C 9D 6C 7C", 27, {}},
        {"4C 5C 6C 7C", 0, {"4C", "5C", "6C", "7C"}},
        // The 7 touches the 4 end in every pass, which it does not continue.
        {"7C 4C 5C 6C", 7, {"4C", "5C", "6C"}},
        // Sets first, forward, leaves 5 and 6 (11) against 7 and 7 (14).
        {"5C 6C 7C 7D 7S", 11, {"7C", "7D", "7S"}},
        {"9S 9H 9C 9D", 0, {"9S", "9H", "9C", "9D"}},
        {"QS KS AS", 21, {}},
    };
    PosPokeStrategy s(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        auto a = Analyse(s, Cards(c.hand));
        EXPECT_EQ(a.deadwood, c.deadwood);
        // The best result can still be read after End, and its total must agree with the tags.
        EXPECT_EQ(s.mBestResult()->GetMax(), c.deadwood);
        std::vector<int32_t> melded;
        for (const auto& p : a.hand) {
            if (p->mTag != 0) melded.push_back(p->mValue);
        }
        std::vector<int32_t> want;
        for (const auto& m : c.melded) want.push_back(Card(m));
        // Both lists are sorted because only membership matters here, not the order in the hand.
        std::sort(melded.begin(), melded.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(melded, want);
        EXPECT_LE(MeldsByTag(a.hand).size(), 1u);
        PokeData::ReleaseAll(a.hand);
    }
}

TEST(PosPokeStrategy, SixInARowIsOneMeldWithOneTag) {
    PosPokeStrategy s(10);
    auto a = Analyse(s, Cards("3C 4C 5C 6C 7C 8C"));
    auto melds = MeldsByTag(a.hand);
    ASSERT_EQ(melds.size(), 1u);
    EXPECT_EQ(melds.begin()->second.size(), 6u);
    ASSERT_EQ(s.mBestResult()->mLis.size(), 1u);
    EXPECT_EQ(s.mBestResult()->mLis[0]->mPokes().size(), 6u);
    PokeData::ReleaseAll(a.hand);
}

// The search takes neighbouring melds greedily; it is not a least-deadwood search.
TEST(PosPokeStrategy, PinnedHandGivesTheGreedyResult) {
    const auto values = Cards("4D 4S 4H 5H 6H 7D 7S 7C 6C 5C");
    PosPokeStrategy s(10);
    auto a = Analyse(s, values);
    // Both sets leave 5 + 6 + 6 + 5 = 22, and both runs leave 4 + 4 + 7 + 7, also 22. The heart
    // run with the sevens leaves 4 + 4 + 6 + 5 = 19, which the greedy search does not reach.
    EXPECT_EQ(a.deadwood, 22);
    EXPECT_EQ(LeastDeadwood(values), 19);
    PokeData::ReleaseAll(a.hand);
}

// A declaration needs eleven cards, one of them to throw. The limit is inclusive and applies after
// the throw: loose J and 10 leave 10 and may knock, while J, 10 and A leave 11 and may not.
TEST(PosPokeStrategy, GinKnockAndTheCardToThrow) {
    struct Case {
        const char* name;
        const char* hand;
        int32_t limit;
        bool gin;
        bool knock;
        int32_t knockPoints;
        const char* toThrow;  // nullptr: nothing to declare
    } cases[] = {
        {"all melded but a king", "AC 2C 3C 5D 5S 5H 9H TH JH QH KS", 10, true, false, 0, "KS"},
        // Melds of four and three: the last card of the first meld of four goes.
        {"no loose card", "AC 2C 3C 4C 5D 5S 5H 9H TH JH QH", 10, true, false, 0, "4C"},
        // Loose K, 3 and A: 14 in all, 4 once the king is thrown.
        {"loose K 3 A", "2C 3C 4C 5C 9H TH JH QH KS 3D AS", 10, false, true, 4, "KS"},
        {"loose K 3 A, knock limit 0", "2C 3C 4C 5C 9H TH JH QH KS 3D AS", 0, false, false, 0, nullptr},
        // J and 10 are both worth 10; the higher rank goes.
        {"loose J and 10", "2C 3C 4C 5D 5S 5H 9H TH JH JS TD", 10, false, true, 10, "JS"},
        {"loose J 10 and A", "2C 3C 4C 5C 9H TH JH QH JS TD AD", 10, false, false, 0, nullptr},
        {"ten cards never declare", "AC 2C 3C 5D 5S 5H 9H TH JH KS", 10, false, false, 0, nullptr},
        {"ten cards, one loose", "AC 2C 3C 5D 5S 5H 9H TH JH 4D", 10, false, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosPokeStrategy s(c.limit);
        auto a = Analyse(s, Cards(c.hand));
        EXPECT_EQ(a.gin, c.gin);
        EXPECT_EQ(a.knock, c.knock);
        // The points are compared only after a knock, since otherwise isKike has nothing to
        // report.
        if (c.knock) {
            EXPECT_EQ(a.knockPoints, c.knockPoints);
        }
        if (c.toThrow != nullptr) {
            EXPECT_EQ(a.throwCard, Card(c.toThrow));
        }
        PokeData::ReleaseAll(a.hand);
    }
}

TEST(PosPokeStrategy, WithoutAnAnalysisTheThrowIsZeroed) {
    // Begin has not been called, so there is no result to choose a card from.
    PosPokeStrategy s(10);
    GinPokeData none = s.GetGinOrKikeDiscardCard();
    EXPECT_EQ(none.mValue, 0);
    EXPECT_EQ(none.mJoker, 0);
}

TEST(PosPokeStrategy, TagsGoIntoTheCallersObjectsInHandOrder) {
    const auto values = Cards("9D 5C 6C 7C KH");
    auto hand = MakeHand(values);
    std::vector<PokeData*> before;
    for (auto& p : hand) before.push_back(p.get());
    PosPokeStrategy s(10);
    s.Begin(hand);
    s.Sort(false);
    s.End();
    // Without moving, each position still holds the very same object, so callers may keep their
    // pointers.
    for (size_t i = 0; i < hand.size(); ++i) EXPECT_EQ(hand[i].get(), before[i]);
    EXPECT_EQ(hand[0]->mTag, 0);
    EXPECT_NE(hand[1]->mTag, 0);
    EXPECT_EQ(hand[1]->mTag, hand[3]->mTag);
    EXPECT_EQ(hand[4]->mTag, 0);

    // moveToLeft puts the meld in front, the rest keeps its order.
    s.Begin(hand);
    s.Sort(true);
    s.End();
    std::vector<int32_t> order;
    for (auto& p : hand) order.push_back(p->mValue);
    EXPECT_EQ(order, Cards("5C 6C 7C 9D KH"));
    PokeData::ReleaseAll(hand);
}

// The passes' copies go back to the pool: analyses over and over do not grow it.
TEST(PosPokeStrategy, RepeatedAnalysesReuseTheirCopies) {
    PosPokeStrategy s(10);
    const auto values = Cards("AC 2C 3C 5D 5S 5H 9H TH JH KS 4D");
    auto a = Analyse(s, values);
    PokeData::ReleaseAll(a.hand);
    // The first round fills the pool with as many copies as this hand needs, which sets the size
    // to hold. The hand itself is released first, so its cards are counted too.
    size_t pooled = PokeData::PoolSize();
    for (int i = 0; i < 20; ++i) {
        auto b = Analyse(s, values);
        PokeData::ReleaseAll(b.hand);
    }
    EXPECT_EQ(PokeData::PoolSize(), pooled);
}

TEST(PosPokeStrategy, RandomHandsAgainstTheRules) {
    // A fixed seed repeats the same hands on every run, so the round number in the trace is enough
    // to find a failing one.
    std::mt19937 rng(20261226);
    PosPokeStrategy s(10);
    for (int round = 0; round < 400; ++round) {
        const auto values = RandomHand(rng, round % 2 == 0 ? 10 : 11);
        auto a = Analyse(s, values);
        SCOPED_TRACE(round);
        for (const auto& [tag, cards] : MeldsByTag(a.hand)) {
            EXPECT_TRUE(IsValidMeld(cards)) << "tag " << tag;
        }
        // Every melded card lies next to a card of its own meld.
        for (size_t i = 0; i < a.hand.size(); ++i) {
            int32_t tag = a.hand[i]->mTag;
            if (tag == 0) continue;
            bool left = i > 0 && a.hand[i - 1]->mTag == tag;
            bool right = i + 1 < a.hand.size() && a.hand[i + 1]->mTag == tag;
            EXPECT_TRUE(left || right) << "position " << i;
        }
        EXPECT_EQ(s.mBestResult()->GetMax(), a.deadwood);
        // Not an equality, because the analysis melds neighbours only and takes them greedily.
        EXPECT_GE(a.deadwood, LeastDeadwood(values));
        PokeData::ReleaseAll(a.hand);
    }
}

}  // namespace
}  // namespace poke

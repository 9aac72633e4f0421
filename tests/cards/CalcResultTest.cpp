/*
 * Checks CalcResult on hands whose melds are dictated by the test, so no strategy takes part. Fill
 * builds the marked cards, the meld list and the lookup by tag from two parallel lists; the tests
 * then query deadwood, the end conditions and the card to throw.
 */
#include <gtest/gtest.h>

#include "client/cards/CalcResult.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using namespace test;

// A result from tags given per card: 0 loose, else the meld's tag.
void Fill(CalcResult& r, const std::vector<int32_t>& values, const std::vector<int32_t>& tags) {
    r.mMarkedData = MakeHand(values);
    // Needs one tag per value, in the same order.
    for (size_t i = 0; i < values.size(); ++i) r.mMarkedData[i]->mTag = tags[i];
    std::map<int32_t, std::vector<int32_t>> melds;
    for (size_t i = 0; i < values.size(); ++i)
        if (tags[i] != 0) melds[tags[i]].push_back(values[i]);
    for (auto& [tag, cards] : melds) {
        auto meld = std::make_unique<PokeInnerData>(cards);
        meld->mTag = tag;
        r.mLis.push_back(std::move(meld));
    }
    // Comes after the last meld is added, so that the lookup covers the whole list.
    r.BuildDic();
}

TEST(CalcResult, DeadwoodCountsAnAceAsOne) {
    CalcResult r;
    Fill(r, Cards("AC QD 5C 6C 7C"), {0, 0, 1, 1, 1});
    // Ace 1 plus queen 10; the clubs run adds nothing.
    EXPECT_EQ(r.GetMax(), 11);
    ASSERT_NE(r.mDic(1), nullptr);
    EXPECT_EQ(r.mDic(1)->mPokes().size(), 3u);
    EXPECT_EQ(r.mDic(2), nullptr);
}

TEST(CalcResult, TestsWithTheFixedLimit) {
    CalcResult r;
    Fill(r, Cards("AC 2C 3C 5D 5S 5H 9H TH JH KS 3D AS"), {1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0});
    int32_t now = 0, high = 0;
    EXPECT_TRUE(r.isKike(now, high));
    // King 10, three 3 and ace 1 make 14; without the king, 4 would remain.
    EXPECT_EQ(now, 14);  // the full sum stays
    EXPECT_EQ(high, 10);
    EXPECT_FALSE(r.isGen(0));
}

TEST(CalcResult, ThrowCard) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<int32_t> tags;
        bool ok;
        int32_t value;
        bool removed;
    } cases[] = {
        {"ten cards", "AC 2C 3C 5D 5S 5H 9H TH JH KS", {1, 1, 1, 2, 2, 2, 3, 3, 3, 0}, false, 99, false},
        {"highest loose card",
         "AC 2C 3C 5D 5S 5H 9H TH JH KS QD",
         {1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0},
         true,
         Card("KS"),
         false},
        {"highest card of the long melds",
         "AC 2C 3C 4C 5D 5S 5H 9H TH JH QH",
         {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3},
         true,
         Card("QH"),
         true},
        {"no long meld",
         "AC 2C 3C 5D 5S 5H 9H TH JH 4S 4D",
         {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4},
         true,
         -1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcResult r;
        Fill(r, Cards(c.hand), c.tags);
        // 99 is a marker: the refused ten-card hand must leave it untouched, while a hand with
        // nothing to throw succeeds with -1.
        int32_t value = 99;
        EXPECT_EQ(r.ThrowCard(value, true), c.ok);
        EXPECT_EQ(value, c.value);
        bool stillThere = false;
        // A card thrown from a meld of four must also leave that meld, as QH does here.
        for (auto& m : r.mLis) stillThere = stillThere || m->ContainPoke(c.value);
        if (c.removed) {
            EXPECT_FALSE(stillThere);
        }
    }
}

}  // namespace
}  // namespace poke

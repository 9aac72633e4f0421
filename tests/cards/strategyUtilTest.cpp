/*
 * Checks the integer helpers beneath the meld code: packing the card a joker stands for into the
 * joker's own value, turning cards into bits of a 64-bit set, and searching rows indexed by rank
 * for gaps, stretches and places where jokers fit.
 */
#include <gtest/gtest.h>

#include "client/cards/strategyUtil.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// Builds a row in which slot r holds the card 16 + r, of suit 1, and -1 marks an empty slot. The
// ranks must lie within the row, as the index is not checked.
RankRow Row(const std::vector<int32_t>& ranks) {
    RankRow row;
    row.fill(-1);
    for (int32_t r : ranks) row[static_cast<size_t>(r)] = 16 + r;
    return row;
}

// Copies the pooled lists into plain vectors, which compare by content.
std::vector<std::vector<int32_t>> Plain(const CardLists& lists) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& l : lists) out.push_back(*l);
    return out;
}

TEST(strategyUtil, RepresentedCard) {
    const int32_t laid = strategyUtil::AddExtensionData(1, Card("7S"));
    // The represented card sits above the lowest nine bits: 55 * 512 + 1 = 28161, with 55 = 3 * 16
    // + 7 for 7S.
    EXPECT_EQ(laid, 28161);
    EXPECT_EQ(strategyUtil::GetExtensionData(laid), 55);
    EXPECT_EQ(strategyUtil::RemoveExtensionData(laid), 1);
    EXPECT_EQ(strategyUtil::GetRealRank(laid), 7);
    EXPECT_EQ(strategyUtil::GetRealSuit(laid), 3);
    EXPECT_EQ(strategyUtil::GetRealPreData(Card("9H")), Card("9H"));
    EXPECT_EQ(strategyUtil::GetRealPrePokeData(GinPokeData(laid, -1)).mValue, 55);

    std::vector<int32_t> list = {laid, Card("8S")};
    EXPECT_EQ(strategyUtil::RemoveExtensionDatas(&list), &list);
    EXPECT_EQ(list, (std::vector<int32_t>{1, Card("8S")}));
    EXPECT_EQ(strategyUtil::RemoveExtensionDatas(nullptr), nullptr);
}

TEST(strategyUtil, CardSetIds) {
    EXPECT_EQ(strategyUtil::GetCardMoveMask(17), uint64_t{1} << 2);
    // Both values fit (suit - 1) * 13 + rank + 1: 17 gives 0 + 1 + 1 = 2, and 77 gives 39 + 13 + 1
    // = 53.
    EXPECT_EQ(strategyUtil::GetCardMoveMask(77), uint64_t{1} << 53);
    EXPECT_EQ(strategyUtil::GetCardMoveMask(2), uint64_t{1} << 1);
    // A laid joker counts as itself.
    EXPECT_EQ(strategyUtil::GetCardMoveMask(strategyUtil::AddExtensionData(2, 55)), uint64_t{1} << 1);
    EXPECT_EQ(strategyUtil::GetCardMoveMask(0), 0u);
    // Rank 14 is no card and gets no bit, so it cannot pass for a card of the next suit.
    EXPECT_EQ(strategyUtil::GetCardMoveMask(14 + 16), 0u);
    std::vector<int32_t> a = {17, 77}, b = {77, 17};
    EXPECT_EQ(strategyUtil::GetListId(&a), strategyUtil::GetListId(&b));
    EXPECT_EQ(strategyUtil::GetListId(nullptr), 0u);
    // Every card of a deck has its own bit.
    uint64_t all = 0;
    for (int32_t v : {1, 2}) all |= strategyUtil::GetCardMoveMask(v);
    for (int32_t s = 1; s <= 4; ++s)
        for (int32_t r = 1; r <= 13; ++r) all |= strategyUtil::GetCardMoveMask(s * 16 + r);
    // Two jokers and 52 cards; if two of them shared a bit, the count would fall below 54.
    EXPECT_EQ(__builtin_popcountll(all), 54);
}

TEST(strategyUtil, RankRowsAndInnerGaps) {
    RankRow out;
    int32_t min = 0, max = 0;
    EXPECT_TRUE(strategyUtil::SetRankArray(out, Row({5, 6, 7}), Cards("9C TC"), min, max));
    EXPECT_EQ(min, 5);
    EXPECT_EQ(max, 10);
    std::vector<int32_t> gaps;
    EXPECT_EQ(strategyUtil::CheckInnerEmpty(out, gaps), (std::vector<int32_t>{8}));
    // A rank may be filled once: here the row already holds a six, and below the two fours clash
    // with each other.
    EXPECT_FALSE(strategyUtil::SetRankArray(out, Row({5, 6, 7}), Cards("6C"), min, max));
    EXPECT_FALSE(strategyUtil::SetRankArray(out, Row({}), Cards("4C 4D"), min, max));

    gaps.clear();
    EXPECT_EQ(strategyUtil::CheckInnerEmpty(Row({2, 5, 6, 9}), gaps), (std::vector<int32_t>{3, 4, 7, 8}));
    gaps.clear();
    EXPECT_TRUE(strategyUtil::CheckInnerEmpty(Row({4}), gaps).empty());
}

TEST(strategyUtil, StretchesOfARow) {
    CardLists found;
    strategyUtil::GetLinked(Row({1, 2, 3, 4, 6, 7, 11, 12, 13}), found, 3);
    // The stretch 6 7 is shorter than three and is dropped; 11 12 13 come back as the cards 27 28
    // 29.
    EXPECT_EQ(Plain(found), (std::vector<std::vector<int32_t>>{{17, 18, 19, 20}, {27, 28, 29}}));
    found.clear();
    strategyUtil::GetLinked(Row({6, 7}), found, 2);
    EXPECT_EQ(found.size(), 1u);
}

TEST(strategyUtil, JokerCandidates) {
    struct Case {
        std::vector<int32_t> ranks;
        int32_t count;
        std::vector<std::vector<int32_t>> want;
    } cases[] = {
        {{3, 4}, 1, {{2}, {5}}}, {{3, 4}, 2, {{2, 1}, {5, 2}}}, {{1, 2}, 1, {{3}}},
        {{12, 13}, 1, {{11}}},   {{4, 6}, 1, {{3}, {5}, {7}}},  {{}, 1, {}},
    };
    for (const auto& c : cases) {
        // The candidates are ranks, not card values. 12 13 offers 11 alone, since the ace does not
        // follow the king.
        EXPECT_EQ(Plain(strategyUtil::Insert2Empty(Row(c.ranks), c.count)), c.want);
    }
    // The lists of an earlier call go back to the pool.
    strategyUtil::Insert2Empty(Row({3, 4}), 1);
    int inactive = ListPool<int32_t>::CountInactive();
    strategyUtil::Insert2Empty(Row({}), 1);
    // The call for 3 4 handed out two lists, {2} and {5}. The call on an empty row needs none, so
    // both are idle again.
    EXPECT_EQ(ListPool<int32_t>::CountInactive(), inactive + 2);
}

}  // namespace
}  // namespace poke

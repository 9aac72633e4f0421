/*
 * Checks the PokeUtil coding, which stores rank minus one in the low bits, so 0 is an ace and rank
 * 20 is clamped to 13, stored as 12.
 */
#include <gtest/gtest.h>

#include "client/cards/PokeUtil.h"

namespace poke {
namespace {

TEST(PokeUtil, CodecAndTag) {
    EXPECT_EQ(PokeUtil::value2Rank(0), 1);
    EXPECT_EQ(PokeUtil::suitRank2Value(2, 1), 32);
    EXPECT_EQ(PokeUtil::suitRank2Value(2, 20), 32 | 12);
    PokeUtil king(PokeUtil::suitRank2Value(3, 13));
    EXPECT_EQ(king.mRank(), 13);
    EXPECT_EQ(king.mSuit(), 3);
    EXPECT_EQ(PokeUtil::value2SuitStr(king.mSuit() << 4), "Diamonds");

    int32_t v = 0x85;
    // The tag sits in the top two bits: 0x85 is 128 + 5, tag 2. Encoding replaces an old tag, so 3
    // then 1 leaves 64.
    EXPECT_EQ(PokeUtil::DecodeTag(v, false), 2);
    EXPECT_EQ(v, 0x85);
    EXPECT_EQ(PokeUtil::DecodeTag(v, true), 2);
    EXPECT_EQ(v, 5);
    PokeUtil::EncodeTag(v, 3);
    EXPECT_EQ(v, 5 | 192);
    PokeUtil::EncodeTag(v, 1);
    EXPECT_EQ(v, 5 | 64);
}

TEST(PokeUtil, TextsOutsideTheTablesAreEmpty) {
    EXPECT_EQ(PokeUtil::GetSuitStr(4), "");
    EXPECT_EQ(PokeUtil::GetRankStr(14), "");
    EXPECT_EQ(PokeUtil::GetRankStr(13), "13");
}

}  // namespace
}  // namespace poke

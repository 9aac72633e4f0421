/*
 * Checks how a card value packs suit and rank, and that released cards return to a shared pool and
 * come out of it cleared.
 */
#include <gtest/gtest.h>

#include "client/cards/PokeData.h"

namespace poke {
namespace {

TEST(PokeData, CodecAndTexts) {
    auto heart4 = PokeData::GetPokeDataFromGinPokeData(GinPokeData(196, -1));  // 4 of hearts, deck copy 1
    // 196 is 128 + 68; the copy bit 128 is dropped, leaving 4 * 16 + 4. The original value stays
    // in mGinPokeData.
    EXPECT_EQ(heart4->mValue, 68);
    EXPECT_EQ(heart4->mGinPokeData.mValue, 196);
    EXPECT_EQ(heart4->mRank(), 4);
    EXPECT_EQ(heart4->mSuit(), 4);
    EXPECT_EQ(heart4->GetSuitStr(), "♥");
    EXPECT_EQ(PokeData::value2RankStr(61), "13");
    // Ranks are clamped to 1..13: 0 gives 32 + 1 and 14 gives 32 + 13.
    EXPECT_EQ(PokeData::suitRank2Value(2, 0), 33);
    EXPECT_EQ(PokeData::suitRank2Value(2, 14), 45);
    EXPECT_TRUE(*heart4 == 68);
    PokeData::Release(std::move(heart4));
}

TEST(PokeData, CreateAfterReleaseReusesTheObjectCleared) {
    auto p = PokeData::Create();
    p->mValue = 21;
    p->mTag = 3;
    p->mTag1 = 2;
    PokeData* raw = p.get();
    size_t before = PokeData::PoolSize();
    PokeData::Release(std::move(p));
    EXPECT_EQ(PokeData::PoolSize(), before + 1);
    PokeData::Release(nullptr);
    EXPECT_EQ(PokeData::PoolSize(), before + 1);

    auto again = PokeData::Create();
    // raw is compared only as an address, to show that the same object came back.
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->mValue, 0);
    EXPECT_EQ(again->mTag, 0);
    EXPECT_EQ(again->mTag1, 0);
    PokeData::Release(std::move(again));
}

}  // namespace
}  // namespace poke

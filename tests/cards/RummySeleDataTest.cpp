/*
 * Checks that Init splits a selection into natural cards and jokers, both in selection order, and
 * that the shared instance and a pooled selection do not overwrite each other.
 */
#include <gtest/gtest.h>

#include "client/cards/RummySeleData.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Cards;

TEST(RummySeleData, SplitsNaturalCardsAndJokers) {
    RummySeleData& own = RummySeleData::Instance();
    own.Init(Cards("X2 7C 7D X1 7C"));
    EXPECT_EQ(own.mNormals, Cards("7C 7D 7C"));
    EXPECT_EQ(own.mJokers, Cards("X2 X1"));
    // Clubs and diamonds make two suits and the sevens one rank; the second 7C and the jokers add
    // no entry.
    EXPECT_EQ(own.mSuitCount.size(), 2u);
    EXPECT_EQ(own.mRankCount.size(), 1u);
    EXPECT_EQ(own.GetDatas(), Cards("7C 7D 7C X2 X1"));

    // Every Init overwrites the selection; a robot's selection is its own.
    own.mChooseJoker[1] = Cards("4C");
    own.Init(Cards("9S"));
    EXPECT_TRUE(own.mJokers.empty());
    EXPECT_TRUE(own.mChooseJoker[1].empty());
    auto robot = RummySeleData::InnerGeter::GetData();
    robot->Init(Cards("2H"));
    EXPECT_EQ(RummySeleData::Instance().mNormals, Cards("9S"));
    RummySeleData::StaticRelease();
}

}  // namespace
}  // namespace poke

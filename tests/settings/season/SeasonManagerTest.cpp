/*
 * Checks the season level table, the player's own season record and the four reward boxes packed
 * into one number. The table and record tests run on SeasonTabScene, which logs a player in first;
 * the record test then swaps the login reply step by step and reads the result back through
 * GetMySeasonInfo. The box test needs no scene, because GetRewardState works from its two
 * arguments alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "client/settings/ProfileSeasonTab.h"
#include "tests/settings/season/SeasonTabScene.h"

namespace poke {
namespace {

using Scene = test::SeasonTabScene;
using R = eSeasonRank;
using St = eSeasonRewardState;

struct SeasonLevels : Scene {};

// The shipped table: twenty levels, five a rank, stars 1 to 5 in order, each
// level's bound above the one before.
TEST_F(SeasonLevels, TheTableGivesEveryLevelItsRankStarsAndRisingBound) {
    SeasonManager& season = SeasonManager::Instance();
    ASSERT_EQ(season.mRankDetails.size(), 20u);
    int previous = 0;
    for (int id = 0; id < 20; ++id) {
        // Level 7, for example, must give rank 7 / 5 = 1 and 7 % 5 + 1 = 3 stars.
        SCOPED_TRACE(id);
        EXPECT_EQ(season.GetRank(id), static_cast<R>(id / 5));
        EXPECT_EQ(season.GetStarsNum(id), id % 5 + 1);
        EXPECT_GT(season.GetNextRankIntegral(id), previous);
        previous = season.GetNextRankIntegral(id);
        EXPECT_GT(season.mRewardsDetails.at(id), 0);
    }
    EXPECT_EQ(season.GetRank(0), R::eRookie);
    EXPECT_EQ(season.GetStarsNum(0), 1);
    EXPECT_EQ(season.GetNextRankIntegral(0), 100);
    EXPECT_EQ(season.GetRank(19), R::eGreatMaster);
    EXPECT_FALSE(season.HasLevel(20));
    EXPECT_THROW(season.GetRank(20), std::out_of_range);
    EXPECT_THROW(season.GetStarsNum(-1), std::out_of_range);
    EXPECT_THROW(season.GetNextRankIntegral(20), std::out_of_range);
}

TEST_F(SeasonLevels, TheOwnRecordComesFromTheRoleLoginEachTime) {
    LogInWith(std::nullopt);
    EXPECT_FALSE(SeasonManager::GetMySeasonInfo()) << "no annexes";
    role::LoginRsp reply = Reply();
    // Setting an unrelated field creates the annexes while their season stays unset, which is a
    // different case from no annexes.
    reply.mutable_playeinfo()->mutable_annexs()->set_comment(true);
    LogIn(reply);
    EXPECT_FALSE(SeasonManager::GetMySeasonInfo()) << "annexes without a season";
    LogInWith(Record(7, 1020, 3));
    auto own = SeasonManager::GetMySeasonInfo();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->seasonlev(), 7);
    EXPECT_EQ(own->score(), 1020);
    // Changes the live player without a new login, so a copy kept from the login would still say
    // 1020.
    GameLobby::Instance().Player()->mutable_annexs()->mutable_seanson()->set_score(1100);
    EXPECT_EQ(SeasonManager::GetMySeasonInfo()->score(), 1100) << "read afresh";
}

TEST(SeasonBoxes, EachBoxTakesItsOwnThreeBits) {
    struct Case {
        int32_t boxReward;
        St states[4];
    };
    // A box value of 1 means eNoGain and 2 means eGained; 0 and the values from 3 up read as
    // eNoReach. With -1 every bit is set, so each box reads 7.
    const Case cases[] = {
        // 3601 = 0b111'000'010'001: box 3's three bits are 7.
        {3601, {St::eNoGain, St::eGained, St::eNoReach, St::eNoReach}},
        {0, {St::eNoReach, St::eNoReach, St::eNoReach, St::eNoReach}},
        {2 | (1 << 3) | (1 << 6) | (2 << 9), {St::eGained, St::eNoGain, St::eNoGain, St::eGained}},
        {-1, {St::eNoReach, St::eNoReach, St::eNoReach, St::eNoReach}},
        {3 | (4 << 3), {St::eNoReach, St::eNoReach, St::eNoReach, St::eNoReach}},
    };
    for (const Case& c : cases)
        for (int box = 0; box < 4; ++box)
            EXPECT_EQ(ProfileSeasonTab::GetRewardState(c.boxReward, box), c.states[box])
                << c.boxReward << " box " << box;
}

}  // namespace
}  // namespace poke

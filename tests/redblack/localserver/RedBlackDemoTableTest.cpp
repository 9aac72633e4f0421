// The live red/black table against the demo server, through the adapter its
// connection owner takes: two rounds with the own bets and the chips flying.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/redblack/localserver/RedBlackServerWeb.h"
#include "client/redblack/localserver/redBlackLocalServer.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Time.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/redblack/RedBlackHeadsView.h"

namespace poke::test {
namespace {

// Stored under MAX_BET_REDANDBLUE. The own bets stay far below it: 3 × 500 in the first round and
// 500 in the second, so no bet here meets the limit.
constexpr int32_t kDemoMaxBet = 100000;

class DemoTable : public RedBlackFixture {
protected:
    void SetUp() override {
        RedBlackFixture::SetUp();
        tables->single->values = {{"MAX_BET_REDANDBLUE", kDemoMaxBet}};
        rbWeb::SetConnectionMaker(&RedBlackServerWeb::Make);
        NumberShowAni::RegisterTemplateType();
        LocalizeText::RegisterTemplateType();
        AnimationCurveRepositor::RegisterTemplateType();
        // The loader is shared by the whole process, so TearDown has to take it back out.
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        InstallRedBlackTable();
        // The install's table view stands aside for the stand-in.
        UIManager::RegisterView<HeadsView>("red_black_view");
    }
    void TearDown() override {
        RedBlackHeadParts::Set({});
        RedBlackFixture::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    // Times are counted from the same t0 on every call, so a frame that overshoots one target does
    // not delay the next. RunTo(t0, 4.5) after RunTo(t0, 2.5) runs about two seconds more, and a
    // target already passed returns at once.
    static void RunTo(double t0, double seconds) {
        while (engine::Time::time() - t0 < seconds) Frame();
    }
    // The chips lying on the desk, per counter (area × 5 + chip).
    static std::array<int32_t, kRBCounterCount> Desk(const RedBlackFightData& table) {
        std::array<int32_t, kRBCounterCount> desk{};
        // The chip's index is the digit at position 9 of its object name, so each name needs at
        // least ten characters there. A chip with digit 1 on area 2 counts at 2 × 5 + 1 = 11.
        for (int32_t area = 0; area < kRBAreaCount; ++area)
            for (const auto& chip : table.GetGoldByArea(area)) ++desk[area * 5 + (chip->name()[9] - '0')];
        return desk;
    }
    // The desk holds no chip the server's last totals do not, and some on every area.
    static void ExpectDeskWithinTotals(const RedBlackFightData& table) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(table.mNowRaiseInfo);
        // Entry 7 is compared as the count for the whole table. The check is one-sided: fewer
        // chips on the desk pass, one too many on any counter fails.
        const auto& totals = table.mNowRaiseInfo->richmanList.at(7).goldList;
        const auto desk = Desk(table);
        for (int32_t k = 0; k < kRBCounterCount; ++k) EXPECT_LE(desk[k], totals[k]) << "counter " << k;
        for (int32_t area = 0; area < kRBAreaCount; ++area) EXPECT_FALSE(table.GetGoldByArea(area).empty()) << area;
    }
    // Reads seen and extras in step, by index. A stage payload must be exactly an int32_t, or the
    // cast throws.
    static std::vector<int32_t> Stages(const BusTap& tap) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < tap.seen.size(); ++i)
            if (tap.seen[i] == eMsg::ePlayStage) out.push_back(std::any_cast<int32_t>(tap.extras[i]));
        return out;
    }
};

TEST_F(DemoTable, TwoRoundsWithBetsAndChipsFlying) {
    // Listens before Enter(), so that the opening stage 0 is recorded as well.
    BusTap stages({eMsg::ePlayStage});
    // Declared ahead of the tap whose callback holds a reference to it, so it outlives that tap.
    int flown = 0;
    BusTap flights({eMsg::eRBShowGolds}, [&flown](eMsg, const std::any& extra) {
        flown += std::any_cast<const RBFreshCoin&>(extra).count;
    });
    auto first = Enter();
    ASSERT_TRUE(first);
    const double t0 = engine::Time::time();
    Frame(2);

    // The show reached the table as the connection opened.
    ASSERT_TRUE(RedBlackFightData::mShowData);
    // Slots 0 to 2 hold the rich, 3 to 5 the winners, 6 the own player and 7 everyone else.
    const char* heads[] = {"rick0", "rick1", "rick2", "winman0", "winman1", "winman2", kSelf, "other"};
    for (int32_t slot = 0; slot < kRBHeadCount; ++slot) EXPECT_EQ(first->mPlayers.GetHeadId(slot), heads[slot]);
    EXPECT_EQ(first->mChipNums[0], 500);
    EXPECT_EQ(first->mBetTime, 20);
    EXPECT_EQ(first->mBlueWinRate, 30);

    RunTo(t0, 2.5);
    EXPECT_EQ(Stages(stages), (std::vector<int32_t>{0, 1})) << "betting opened on the added status 9";
    // The end of betting is a UTC time in milliseconds, not a time on the clock t0 was read from.
    EXPECT_GT(first->mBetEndTime, engine::Time::UtcNowMs());

    RunTo(t0, 4.5);
    // No chip is picked first, so these bets go out with chip 0, worth 500. Red fixes the side,
    // area 2 can still be added, and blue is then refused.
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(1));
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(1));
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(2));
    EXPECT_FALSE(RedBlackBetRules::AreaOnClick(0)) << "the round's side is red";
    RunTo(t0, 6);
    EXPECT_EQ(first->mSelfTotalBetCoin, 3 * 500) << "the server counted the own bets, and only them";
    EXPECT_EQ(first->mRaiseType, eRBRaiseType::eRed);
    const auto& own = redBlackLocalServer::Instance().players.at(redBlackLocalServer::kSelfPos).goldList;
    // Counter 5 is area 1 with chip 0 (1 × 5 + 0), and counter 10 is area 2 with chip 0.
    EXPECT_EQ(own[5], 2);
    EXPECT_EQ(own[10], 1);

    RunTo(t0, 21.8);
    EXPECT_GT(flown, 3) << "the heads and the others threw chips too";
    ExpectDeskWithinTotals(*first);
    // Read just before the settle: the stakes have already left the own head, so the settle's 20
    // is added to kOwnGold - 1500.
    const int32_t goldBefore = first->SelfHead()->mGold;
    EXPECT_EQ(goldBefore, kOwnGold - 3 * 500);

    RunTo(t0, 22.5);
    EXPECT_TRUE(first->mSettle.winstate());
    EXPECT_EQ(first->mSettle.goldchange_size(), kRBHeadCount);
    EXPECT_EQ(first->SelfHead()->mGold, goldBefore + 20) << "the own slot's change";
    EXPECT_EQ(Stages(stages).back(), 2);

    RunTo(t0, 37.5);
    auto second = Table();
    ASSERT_NE(second, first) << "status 5 built the next round's table";
    EXPECT_EQ(second->mPlayers.GetHeadId(0), "rick0");
    EXPECT_EQ(second->mChipNums[4], 10000);

    RunTo(t0, 40);
    EXPECT_EQ(Stages(stages).back(), 1) << "the second round's betting";
    // Blue was refused in the first round; the new table starts without a side.
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(0));
    RunTo(t0, 42);
    EXPECT_EQ(second->mSelfTotalBetCoin, 500) << "the second round counts its own bets only";
    EXPECT_EQ(second->mRaiseType, eRBRaiseType::eBlue);

    // Both checkpoints lie 37 seconds after the first round's: 21.8 + 37 = 58.8 and 22.5 + 37 =
    // 59.5.
    RunTo(t0, 58.8);
    ExpectDeskWithinTotals(*second);
    RunTo(t0, 59.5);
    EXPECT_TRUE(second->mSettle.winstate());
    // The settle keeps the table; only the next round's status replaces it.
    EXPECT_EQ(Table(), second);
}

}  // namespace
}  // namespace poke::test

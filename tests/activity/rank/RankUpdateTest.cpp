// The season change pop-up: which showing a change gets, what it shows on
// the way, how long it runs, and that the pending change is gone afterwards
// however the pop-up ends.
#include <gtest/gtest.h>

#include "client/gin13/Gin13Stages.h"
#include "tests/activity/rank/RankScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Levels of the shipped table: id = rank * 5 + stars - 1.
constexpr int kRookie3 = 2, kElite2 = 6, kElite3 = 7, kElite5 = 9, kMaster1 = 10, kMaster3 = 12;

struct RankUp : test::RankScene {
    rankUpdate_view* Shown() const { return PopOf<rankUpdate_view>(); }
    static bool Pending() { return SeasonManager::Instance().mRankUpdateInfo.has_value(); }
};

// Elite 5 stars at 900 of 1000 to Past Master 1 star at 1100, as the round reports it.
TEST_F(RankUp, ARankGainedSwapsTheBadgeGrowsTheFirstStarAndNamesTheNewRank) {
    SeasonManager::Instance().mIntegralDetails[kElite5] = 1000;
    rankUpdate_view* view = ShowChange(Change(kElite5, 900, kMaster1, 1100, 5000));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<RankUpdateAdvenceUpdate*>(view->_curUpdateItem.get()), nullptr);
    EXPECT_TRUE(view->_curUpdateItem->_isUp);
    EXPECT_EQ(Txt(view->updateLabel_txt), "+200");
    EXPECT_EQ(view->updateLabel_txt->color(), (engine::Color{0.f, 1.f, 0.f, 1.f}));
    EXPECT_EQ(Txt(view->integralDetailDes_txt), "900/1000");
    EXPECT_FLOAT_EQ(view->integralSlider_tr->GetComponent<engine::Slider>()->value(), 0.9f);
    EXPECT_EQ(SpriteOf(view->seasonRankHead_tr), "Assets/client_res/ui_atlas/common/icon_level2.asset");
    EXPECT_EQ(Txt(view->rankDesLabel_txt), "Elite");
    EXPECT_EQ(Stars(view), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Txt(view->rewardsTips_txt), "You received 5,000!");
    EXPECT_FLOAT_EQ(AlphaOf(view->rewardsTips_txt), 0.f);

    // The badge has faded out and back in as the new rank's, with no star yet: the first grows in from large.
    Run(0.95);
    EXPECT_EQ(SpriteOf(view->seasonRankHead_tr), "Assets/client_res/ui_atlas/common/icon_level3.asset");
    EXPECT_EQ(sounds, (std::vector<int>{RankUpdateBase::kStarGainedSound}));
    const std::vector<float> growing = Stars(view);
    EXPECT_GT(growing[0], 1.5f);
    EXPECT_LE(growing[0], RankUpdateBase::kStarFromScale);
    EXPECT_EQ(std::vector<float>(growing.begin() + 1, growing.end()), (std::vector<float>{0, 0, 0, 0}));
    Run(0.4);
    EXPECT_EQ(Stars(view), (std::vector<float>{1, 0, 0, 0, 0}));
    Run(1.0);
    EXPECT_EQ(Txt(view->rankDesLabel_txt), "Past Master");
    EXPECT_FLOAT_EQ(AlphaOf(view->rankDesLabel_txt), 1.f);
    Run(0.7);
    EXPECT_FLOAT_EQ(AlphaOf(view->rewardsTips_txt), 1.f) << "a rank gained with gold shows the reward line";
    EXPECT_EQ(sounds.size(), 1u);
}

// Each change gets its showing: which stars move and with which sound, and
// where the stars end.
TEST_F(RankUp, EachChangeMovesOnlyTheStarsThatChange) {
    enum Kind { Advance, Star, Normal };
    struct Case {
        const char* name;
        int from, to;
        Kind kind;
        bool up;
        std::vector<int> sounds;
        std::vector<float> stars;
    };
    constexpr int G = RankUpdateBase::kStarGainedSound, L = RankUpdateBase::kStarLostSound;
    const Case cases[] = {
        {"rank lost to 5 stars", kMaster1, kElite5, Advance, false, {}, {1, 1, 1, 1, 1}},
        {"rank lost to 3 stars", kElite5, kRookie3, Advance, false, {L, L}, {1, 1, 1, 0, 0}},
        {"a star gained", kElite2, kElite3, Star, true, {G}, {1, 1, 1, 0, 0}},
        {"two stars lost", kMaster3, kMaster1, Star, false, {L, L}, {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rankUpdate_view* view =
            ShowChange(c.up ? Change(c.from, 1000, c.to, 1200, 800) : Change(c.from, 1200, c.to, 1000, 800));
        ASSERT_NE(view, nullptr);
        RankUpdateBase* item = view->_curUpdateItem.get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(dynamic_cast<RankUpdateAdvenceUpdate*>(item) != nullptr, c.kind == Advance);
        EXPECT_EQ(dynamic_cast<RankUpdateStarUpdate*>(item) != nullptr, c.kind == Star);
        EXPECT_EQ(item->_isUp, c.up);
        EXPECT_EQ(Txt(view->updateLabel_txt), c.up ? "+200" : "-200");
        if (!c.up) {
            EXPECT_EQ(view->updateLabel_txt->color(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
        }
        Run(1.4);  // every star has moved; none of these has closed yet
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(Stars(view), c.stars);
        EXPECT_FLOAT_EQ(AlphaOf(view->rewardsTips_txt), c.up ? 1.f : 0.f) << "only a gain shows its reward";
        UI().CloseView(rankUpdate_view::kName, view);
        Frame();
    }
}

TEST_F(RankUp, TheSameLevelCountsTheScoreWhileTheChangeFades) {
    rankUpdate_view* view = ShowChange(Change(kElite3, 40, kElite3, 70));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<RankUpdateNormalUpdate*>(view->_curUpdateItem.get()), nullptr);
    const int target = SeasonManager::Instance().GetNextRankIntegral(kElite3);
    EXPECT_EQ(Txt(view->updateLabel_txt), "+30");
    EXPECT_EQ(Txt(view->integralDetailDes_txt), "40/" + std::to_string(target));
    EXPECT_EQ(Stars(view), (std::vector<float>{1, 1, 1, 0, 0}));
    Run(1.02);
    EXPECT_LT(AlphaOf(view->updateLabel_txt), 0.05f);
    Run(0.25);
    const std::string halfway = Txt(view->integralDetailDes_txt);
    EXPECT_NE(halfway, "40/" + std::to_string(target));
    EXPECT_NE(halfway, "70/" + std::to_string(target));
    Run(0.3);
    EXPECT_EQ(Txt(view->integralDetailDes_txt), "70/" + std::to_string(target));
    EXPECT_FLOAT_EQ(view->integralSlider_tr->GetComponent<engine::Slider>()->value(), 70.f / float(target));
    EXPECT_TRUE(sounds.empty());
}

// The showings run their written lengths, then the pop-up closes itself and the change is gone.
TEST_F(RankUp, EachShowingRunsItsLengthThenClosesAndClearsTheChange) {
    struct Case {
        const char* name;
        game::SeasonInfoUpdateData change;
        double length;
    };
    const Case cases[] = {
        {"rank, no gold", Change(kElite5, 900, kMaster1, 1100), 3.1},
        {"rank with gold", Change(kElite5, 900, kMaster1, 1100, 500), 3.8},
        {"rank lost with gold", Change(kMaster1, 1100, kElite5, 900, 500), 3.1},
        {"star, no gold", Change(kElite2, 800, kElite3, 950), 1.5},
        {"star with gold", Change(kElite2, 800, kElite3, 950, 500), 2.2},
        {"same level", Change(kElite3, 40, kElite3, 70, 500), 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rankUpdate_view* view = ShowChange(c.change);
        ASSERT_NE(view, nullptr);
        Run(c.length - 0.1);
        EXPECT_EQ(Shown(), view);
        EXPECT_TRUE(Pending()) << "still showing";
        Run(0.2);
        Run(0.5);  // the close animation
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(Pending());
        EXPECT_FALSE(rankUpdate_view::IsOpenRankUpdateView());
    }
}

TEST_F(RankUp, ClosedOrHiddenFromOutsideTheShowingStopsAndTheChangeIsGone) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "closed");
        rankUpdate_view* view = ShowChange(Change(kElite5, 900, kMaster1, 1100, 500));
        ASSERT_NE(view, nullptr);
        Run(0.3);
        if (hide) {
            view->OnHide();
            EXPECT_EQ(view->_curUpdateItem, nullptr);
        } else {
            UI().CloseAll();
        }
        EXPECT_FALSE(Pending());
        Run(4.0);
        EXPECT_TRUE(sounds.empty()) << "no star moves after the stop";
        if (hide) UI().CloseView(rankUpdate_view::kName, view);
        Frame();
    }
}

// The pop-up cannot show: it says why and closes at once, and a change it cannot show is not kept to come back.
TEST_F(RankUp, WithoutAChangeOrWithAnUnknownLevelItLogsAndCloses) {
    {
        test::LogCapture log;
        Open<rankUpdate_view>(rankUpdate_view::kName);
        Frame();
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "the rankUpdateInfo is not set"));
    }
    for (const auto& change : {Change(25, 10, kElite3, 20), Change(kElite3, 10, -1, 20)}) {
        test::LogCapture log;
        ShowChange(change);
        Frame();
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "the season table has no level"));
        EXPECT_FALSE(Pending());
    }
}

// The 13-card table asks the pop-up whether it has something to show: only a level that moved counts.
TEST_F(RankUp, TheTableAsksThePopUpWhetherALevelMoved) {
    const auto& pending = Gin13StageHooks::Get().rankUpdatePending;
    ASSERT_TRUE(pending);
    ASSERT_NE(pending.target<bool (*)()>(), nullptr);
    EXPECT_EQ(*pending.target<bool (*)()>(), &rankUpdate_view::IsOpenRankUpdateView);
    struct Case {
        const char* name;
        std::optional<game::SeasonInfoUpdateData> change;
        bool open;
    };
    const Case cases[] = {{"none", std::nullopt, false},
                          {"level moved", Change(kElite2, 800, kElite3, 950), true},
                          {"score only", Change(kElite3, 40, kElite3, 70), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonManager::Instance().mRankUpdateInfo = c.change;
        EXPECT_EQ(pending(), c.open);
    }
}

}  // namespace
}  // namespace poke

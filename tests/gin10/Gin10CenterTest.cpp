// The gin table's centre: the score panel's stake, jackpot and running
// scores, and the knock banner that slides in at the start of play.
#include <gtest/gtest.h>

#include <string>

#include "client/gin10/GinKikeInfoShowModel.h"
#include "client/gin10/gin10game_center.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin10/Gin10TableScene.h"

namespace poke {
namespace {

// Fixture for the panel and banner tests. A test sets the stake and seats, opens the table, calls
// Place(), and then drives Show() and Hide() itself while Run() moves time on.
class Gin10CenterTest : public test::Gin10TableScene {
protected:
    // Both centres placed on the table, as the enter stage's end does.
    gin10game_center* Place() {
        // When the table did not open, the null result lets the caller's ASSERT_NE stop the test
        // before anything is dereferenced.
        if (!view) return nullptr;
        // Every centre is initialised before the search below, because the panel is found by its
        // component among the children of secondView_tr. If no child carries it, the result is
        // null.
        for (IGameCenter* centre : view->mGameCenters) centre->Init(view);
        for (engine::GameObject* child : view->secondView_tr->gameObject()->children())
            if (auto* panel = child->GetComponent<gin10game_center>()) return panel;
        return nullptr;
    }
    // Reads the CanvasGroup on the panel's own object without a null check, so callers assert the
    // panel first.
    static float Alpha(gin10game_center* panel) { return panel->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(Gin10CenterTest, TheStakeAndAFifthOfItAsJackpotShowInTheSharedNumberForm) {
    struct Case {
        int32_t level, stake;
        const char *bet, *jackpot;
    };
    // The jackpot is the stake divided by five: 1000 gives 200 and 2500000 gives 500000. The
    // second row also shows both forms at once, 2.5 million abbreviated and half a million still
    // written with separators.
    const Case cases[] = {
        {1, 1000, "1,000", "200"},
        {2, 2500000, "2.5M", "500,000"},
        {0, 7, "7", "1"},  // 1.4 cut to a whole number
        {3, 0, "0", "0"},  // a level the stake row lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        // Stake and seats are set before the table opens, and Close() ends each row, so the next
        // row opens a table with its own stake.
        Stake(c.level, c.stake);
        SeatBoth(0);
        ASSERT_NE(OpenTable(), nullptr);
        gin10game_center* panel = Place();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        EXPECT_EQ(panel->Bet_txt->text(), c.bet);
        EXPECT_EQ(panel->JackPot_txt->text(), c.jackpot);
        Close();
    }
}

TEST_F(Gin10CenterTest, ScoresAreTheGameTotalsOfTheLastRoundAgainstTheTargetAndFadeIn) {
    // The third argument is the target score, which comes back below as the "/100" denominators.
    Stake(1, 1000, 100);
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    gin10game_center* panel = Place();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->parent(), view->secondView_tr->gameObject());
    EXPECT_EQ(panel->gameObject()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.f);

    panel->Show();
    EXPECT_EQ(panel->SelfScore_txt->text(), "0") << "the first round of a game";
    EXPECT_EQ(panel->RivalScore_txt->text(), "0");
    EXPECT_EQ(panel->SelfScoreDenominator_txt->text(), "/100");
    EXPECT_EQ(panel->RivalScoreDenominator_txt->text(), "/100");
    // 0.15 lands inside the fade, so both bounds are strict. A panel that jumped straight to full
    // alpha would fail the second one.
    Run(0.15);
    EXPECT_GT(Alpha(panel), 0.f);
    EXPECT_LT(Alpha(panel), 1.f);

    auto totals = std::make_shared<ginJiesuanData>();
    totals->ownTotalPoint = 25;
    totals->opTotalPoint = 40;
    Game().mCopyCurGinRoundJiesuanData = totals;
    panel->Show();  // replaces the running fade and fills the texts again
    EXPECT_EQ(panel->SelfScore_txt->text(), "25");
    EXPECT_EQ(panel->RivalScore_txt->text(), "40");
    // Counted from the second Show(), 0.31 is enough to finish the fade in. Hide() gets the same
    // time to bring it back to zero.
    Run(0.31);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.f);
    panel->Hide();
    Run(0.31);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.f);
}

TEST_F(Gin10CenterTest, TheBannerSlidesInTheImageOfTheTablesKindOverItsShadow) {
    for (bool ginOnly : {false, true}) {
        SCOPED_TRACE(ginOnly ? "gin only" : "gin and knock");
        Stake(1, 1000, 100, ginOnly);
        SeatBoth(0);
        ASSERT_NE(OpenTable(), nullptr);
        Place();
        auto* banner = Model<GinKikeInfoShowModel>();
        ASSERT_NE(banner, nullptr);
        engine::GameObject* ob = banner->mGinKikeInfo.Get();
        ASSERT_NE(ob, nullptr);
        EXPECT_EQ(ob->parent(), view->Head3_tr->gameObject()->parent());
        EXPECT_EQ(ob->GetSiblingIndex(), view->Head3_tr->gameObject()->GetSiblingIndex() + 1);
        ASSERT_NE(banner->mShadowImg.Get(), nullptr);
        EXPECT_FLOAT_EQ(banner->mShadowImg->color().a, 0.f);
        // Only the image of the table's kind may move, so the two are told apart here and both are
        // checked afterwards.
        engine::RectTransform* shown = ginOnly ? banner->mGinTr.Get() : banner->mGinAndKikeTr.Get();
        engine::RectTransform* other = ginOnly ? banner->mGinAndKikeTr.Get() : banner->mGinTr.Get();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(other, nullptr);
        // Read before Show(), so the later comparison proves that the image of the other kind
        // stayed where it was.
        const float rest = other->anchoredPosition.y;

        // Short timings keep the run brief. Run(0.1) ends inside the 0.2 delay, and the following
        // Run(1.0) outlasts all four values even if added up: 0.2 + 0.2 + 0.1 + 0.3 = 0.8.
        banner->mGinkikeShowDelayTime = 0.2f;
        banner->mGinkikeColorShow = 0.2f;
        banner->mGinkikeInter = 0.1f;
        banner->mGinkikeInfoShow = 0.3f;
        banner->Show();
        Run(0.1);
        EXPECT_FLOAT_EQ(banner->mShadowImg->color().a, 0.f) << "still waiting";
        Run(1.0);
        EXPECT_NEAR(banner->mShadowImg->color().a, GinKikeInfoShowModel::kShadowAlpha, 1e-4f);
        EXPECT_NEAR(shown->anchoredPosition.y, GinKikeInfoShowModel::kShownY, 1e-3f);
        EXPECT_FLOAT_EQ(other->anchoredPosition.y, rest);

        banner->Hide();
        Run(1.0);
        EXPECT_NEAR(shown->anchoredPosition.y, GinKikeInfoShowModel::kHiddenY, 1e-3f);
        EXPECT_NEAR(banner->mShadowImg->color().a, 0.f, 1e-4f);
        Close();
    }
}

}  // namespace
}  // namespace poke

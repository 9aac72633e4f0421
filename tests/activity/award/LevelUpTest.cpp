// The level-up view: the lobby's notice sets its level and opens it (after the
// game, during one); the level's rewards are placed by their count, fade in
// over 2 s after the 0.5 s pop, and fly off 5 s later or at a tap.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "tests/support/log/LogCapture.h"
#include "tests/activity/award/AwardScene.h"

namespace poke {
namespace {

// Follows the level-up view from the server's notice to its close. The level travels in the static
// lvup_view::level, which must be set before the view opens: Notice lets the lobby do that, while
// Open sets it directly to reach any level. From there the view runs on time alone: pop, reward
// fades, a wait, then the flight and the close, and the tests step through these with Run.
struct LevelUpView : test::AwardScene {
    static void Notice(int32_t level) {
        role::LevelUp m;
        m.set_level(level);
        Reply(eMsgId::CMD_S2C_ROLE_LEVEL_UP, m);
        Frame();
    }
    lvup_view* Open(int level) {
        lvup_view::level = level;
        auto opened = UI().OpenView(lvup_view::kName);
        Frame();
        return opened ? dynamic_cast<lvup_view*>(*opened) : nullptr;
    }
};

TEST_F(LevelUpView, TheNoticeSetsTheLevelAndOpensTheViewAndAtATableItWaitsForTheLobby) {
    Notice(4);
    lvup_view* view = LevelUp();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lvup_view::level, 4);
    EXPECT_EQ(view->level_txt->text(), "4");
    // The first view must be gone, or the null check at the table would find it instead of proving
    // that the new one waits.
    UI().CloseView(lvup_view::kName, view);
    Frame();

    // The flag makes a game count as running, so the lobby queues the opening. It is cleared again
    // before eEnterLobby is sent, which runs the queued action.
    tables->flags.gin13 = true;
    Notice(5);
    EXPECT_EQ(LevelUp(), nullptr);
    EXPECT_EQ(Lobby().PendingEnterLobbyActions(), 1u);
    tables->flags.gin13 = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
    Frame();
    ASSERT_NE(LevelUp(), nullptr);
    EXPECT_EQ(LevelUp()->level_txt->text(), "5");
}

TEST_F(LevelUpView, TheLevelsRewardsArePlacedByTheirCountInTheOrderGoldPrivateChat) {
    struct Case {
        int level;
        std::vector<std::string> nodes;
        std::vector<float> xs;
        const char* gold;
    };
    // The repository's table: level 2 gold only, 3 gold and chat, 5 gold and both items.
    const Case cases[] = {{2, {"coinNode_tr"}, {0.f}, "500"},
                          {3, {"coinNode_tr", "chatNode_tr"}, {-150.f, 150.f}, "1,000"},
                          {5, {"coinNode_tr", "privateNode_tr", "chatNode_tr"}, {-285.f, 0.f, 285.f}, "2,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        lvup_view* view = Open(c.level);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->showRewardNodes.size(), c.nodes.size());
        for (size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_EQ(view->showRewardNodes[i]->name(), c.nodes[i]);
            EXPECT_EQ(X(view->showRewardNodes[i]), c.xs[i]);
            EXPECT_FLOAT_EQ(Y(view->showRewardNodes[i]), -11.3f);
        }
        EXPECT_EQ(view->coin_txt->text(), c.gold);
        // The 0.5 s pop and 2 s of fades end at 2.5 s, so all listed rewards are in by now.
        Run(2.6);
        for (engine::GameObject* node : {view->coinNode_tr, view->privateNode_tr, view->chatNode_tr}) {
            // A reward the level does not grant must stay hidden, not merely be left out of the
            // list.
            const bool listed = std::count(view->showRewardNodes.begin(), view->showRewardNodes.end(), node) > 0;
            EXPECT_EQ(Shown(node), listed) << node->name();
        }
        if (c.level == 5) {
            EXPECT_EQ(view->private_txt->text(), "Private table (1 day)");
            EXPECT_EQ(view->chat_txt->text(), "Coloured chat (1 day)");
        }
        UI().CloseView(lvup_view::kName, view);
        Frame();
    }
}

TEST_F(LevelUpView, TapsInTheFirstTwoAndAHalfSecondsDoNothingAndUntappedItClosesSixSecondsAfterTheRewards) {
    lvup_view* view = Open(5);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sounds, std::vector<int>{lvup_view::kShowSound});
    sounds.clear();
    // Just short of the 2.5 s at which the view becomes closable.
    Run(2.3);
    Tap(view->btnClose_tr);
    Tap(view->maskUI_tr, 0.02f, 0.02f);
    Frame();
    EXPECT_FALSE(view->canBeClose);
    EXPECT_TRUE(sounds.empty()) << "no close sound while the rewards come in";
    Run(0.3);
    EXPECT_TRUE(view->canBeClose) << "0.5 s pop and four 0.5 s fades";
    EXPECT_NEAR(Alpha(view->btnClose_tr), 1.f, 1e-4f);
    // This reaches 8.3 s after the open. The rewards were in at 2.5 s, so the flight began at 7.5
    // s, the fade ended at 8.0 s and the close is due at 8.5 s, which the next 0.4 s passes.
    Run(5.7);
    ASSERT_EQ(LevelUp(), view) << "the fade ends 5.5 s after the rewards";
    EXPECT_EQ(sounds, std::vector<int>{lvup_view::kFlySound});
    EXPECT_LT(Scale(view->coinNode_tr), 1.f) << "flying";
    Run(0.4);
    EXPECT_EQ(LevelUp(), nullptr) << "closed 6 s after the rewards appeared";
}

TEST_F(LevelUpView, ATapOnceClosableFliesAtOnceAndASecondTapChangesNothing) {
    lobby_view_v2::inboxPosition = glm::vec3(0.f);
    lvup_view* view = Open(3);
    ASSERT_NE(view, nullptr);
    Run(2.6);
    sounds.clear();
    Tap(view->btnClose_tr);
    Frame();
    // The second tap falls between the close sound and the fly sound. It must neither repeat the
    // first nor restart the wait for the second.
    Run(0.3);
    Tap(view->maskUI_tr, 0.02f, 0.02f);
    Frame();
    EXPECT_EQ(sounds, std::vector<int>{lvup_view::kCloseSound});
    Run(0.3);
    EXPECT_EQ(sounds, (std::vector<int>{lvup_view::kCloseSound, lvup_view::kFlySound}));
    Run(0.6);
    EXPECT_EQ(LevelUp(), nullptr);
}

TEST_F(LevelUpView, WithoutALevelOrWithALevelTheTableLacksItShowsNoRewardsAndStillCloses) {
    // Level -1 means none was set and is not looked up, so it logs nothing; 999 is looked up and
    // logs one missing row.
    for (int level : {-1, 999}) {
        SCOPED_TRACE(level);
        test::LogCapture log;
        lvup_view* view = Open(level);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->showRewardNodes.empty());
        EXPECT_EQ(log.Count("has no row 999"), level == 999 ? 1 : 0);
        EXPECT_EQ(log.Count("out of rang to design"), 0) << "nothing to place is not a layout fault";
        Run(2.6);
        EXPECT_FALSE(Shown(view->coinNode_tr));
        EXPECT_TRUE(view->canBeClose);
        // Runs to 8.8 s, past the 8.5 s of the untapped close, which does not depend on there
        // being rewards.
        Run(6.2);
        EXPECT_EQ(LevelUp(), nullptr);
    }
}

}  // namespace
}  // namespace poke

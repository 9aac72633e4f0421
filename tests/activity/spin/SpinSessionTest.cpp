// What the lobby session keeps of the lucky spins, and the main lobby's
// lucky-spin button.
#include <gtest/gtest.h>

#include "client/lobby/views/newGameTips_view.h"
#include "tests/activity/spin/SpinScene.h"

namespace poke {
namespace {

using SpinSession = test::SpinScene;

// A text that isn't whole numbers joined by commas gives no rows at all: "3," and "3,x" don't keep
// the 3 they begin with, and a leading space or a semicolon spoils the text too.
TEST_F(SpinSession, TheAnnexGivesTheTasksAndALastResultOnlyWhenItParses) {
    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {"3,15", {3, 15}}, {"1,14,2,16", {1, 14, 2, 16}}, {"", {}}, {"3,", {}}, {"3,x", {}}, {" 3", {}}, {"3;15", {}}};
    for (const auto& [text, rows] : cases) {
        SCOPED_TRACE(text);
        // The recorder is made before the sign-in so that it hears the messages posted during it,
        // and anew each round so that the count starts from zero.
        test::BusRecorder bus({eMsg::eRefreshGameViewDialTaskState});
        SignIn(kLevel3, {4, 0, 1}, true, text);
        EXPECT_EQ(Lobby().lastRewardIndexList, rows);
        EXPECT_EQ(Lobby().spinTaskStateList, (std::vector<int32_t>{4, 0, 1}));
        EXPECT_GE(bus.Count(eMsg::eRefreshGameViewDialTaskState), 1);
        EXPECT_FALSE(Lobby().spinFinish);
    }
}

TEST_F(SpinSession, TheBillboardsLuckySpinButtonStandsWhileTheSpinIsOpen) {
    SignIn(kLevel3, AllDone());
    engine::Settings::SetString(newGameTips_view::kShownKey, "1");  // no new-game offer over the billboard
    lobby_view_v2* lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    ASSERT_NE(lobby, nullptr);
    Frame();
    ASSERT_NE(lobby->btnLuckySpin_tr, nullptr);
    // Hidden first, so its showing after OpenActivity is that call's doing and not the state the
    // button was created in.
    EXPECT_FALSE(lobby->btnLuckySpin_tr->activeSelf());
    OpenActivity(600);
    EXPECT_TRUE(lobby->btnLuckySpin_tr->activeSelf());
    bareViews.insert(dial_view::kName);
    UIManager::RegisterView<Neighbour>(dial_view::kName);  // the wheel stands by, recording its opening
    Tap(lobby->btnLuckySpin_tr);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{dial_view::kName}));
    role::ActiveClose close;
    close.set_type(dial_view::kLuckSpin);
    // The close message is enough to hide the button while the lobby stays open.
    Reply(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_CLOSE, close);
    EXPECT_FALSE(lobby->btnLuckySpin_tr->activeSelf());
}

}  // namespace
}  // namespace poke

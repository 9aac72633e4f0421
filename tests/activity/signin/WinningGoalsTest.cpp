// The winning-goals screen, as the lobby's own view and as the football
// button's Lua-backed view: the bottom panel folds out and in, and its back
// button closes the screen.
#include <gtest/gtest.h>

#include "client/glue/toolbox/LuaHelper.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/ui/lua/UILua.h"
#include "tests/activity/signin/SignInScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {


namespace {

// Adds the Lua view layer to the scene, so the same screen can be opened as the client's class or
// as a script's view. Teardown runs the scene's part first and resets the Lua layer last.
struct WinningGoals : test::SignInScene {
    void SetUp() override {
        SignInScene::SetUp();
        UILua::ResetForTests();
        UILua::Register();
        UILua::AddLibraryOpener(&RegisterToolbox);
    }
    void TearDown() override {
        SignInScene::TearDown();
        UILua::ResetForTests();
    }
    // The flag picks the Lua-backed view. A failed opening is recorded with its message and gives
    // null, so the caller must assert before use; the message is read only on failure, as a
    // success holds no error.
    UIBase* OpenScreen(bool lua) {
        auto opened = UI().OpenView(winning_goals_view::kName, lua, {});
        EXPECT_TRUE(opened) << (opened ? "" : opened.error().message);
        Frame();
        return opened ? *opened : nullptr;
    }
};

TEST_F(WinningGoals, TheFoldOutFlipsThePanelWhateverItsFirstStateAndItsBackButtonCloses) {
    for (bool lua : {false, true}) {
        for (bool shownAtFirst : {false, true}) {
            SCOPED_TRACE(std::string(lua ? "lua" : "client") + (shownAtFirst ? ", panel shown" : ", panel hidden"));
            UIBase* view = OpenScreen(lua);
            const engine::Handle<UIBase> viewKept(view);
            ASSERT_NE(view, nullptr);
            // Only the client's own opening yields the typed class, so the rest of the loop finds
            // its nodes by path, which works for both kinds.
            EXPECT_EQ(dynamic_cast<winning_goals_view*>(view) != nullptr, !lua);
            engine::GameObject* root = view->gameObject();
            engine::GameObject* down = root->Find("Down_tr");
            ASSERT_NE(down, nullptr);
            // The panel is forced into either state. The first tap must show it even when it is
            // already shown, so the button follows its own flag and not the panel's state.
            down->SetActive(shownAtFirst);
            sounds.clear();
            Tap(root->Find("BtnDown_tr"));
            EXPECT_TRUE(Shown(down)) << "the first tap shows it";
            EXPECT_EQ(sounds, (std::vector<int>{2}));
            Tap(root->Find("BtnDown_tr"));
            EXPECT_FALSE(Shown(down)) << "the second hides it";
            // The back button sits inside the panel, so a third tap has to unfold it before the
            // button can be pressed.
            Tap(root->Find("BtnDown_tr"));
            sounds.clear();
            Tap(root->Find("Down_tr/btnBack_tr"));
            EXPECT_EQ(sounds, (std::vector<int>{40}));
            Frame();
            EXPECT_FALSE(Alive(viewKept));
            // The view is gone by now; its pointer is compared but not read.
            EXPECT_EQ(UI().CurNormalView() == view, false);
        }
    }
}

TEST_F(WinningGoals, TheMainLobbysButtonsOpenItAsTheClientViewAndAsTheLuaView) {
    // Capturing starts before the lobby opens, so the closing check covers the whole run of the
    // script.
    test::LogCapture log;
    auto* lobby = Open<lobby_view_v2>("lobby_view_v2");
    ASSERT_NE(lobby, nullptr);
    Frame();
    ASSERT_NE(lobby->winning_tr, nullptr);
    ASSERT_TRUE(Shown(lobby->winning_tr));
    // The lobby's new-game offer stands over this lobby, so the presses go straight to the buttons' relays.
    Click(lobby->winning_tr);
    Frame();
    ASSERT_NE(UI().CurNormalView(), nullptr);
    EXPECT_EQ(UI().CurNormalView()->ViewName(), winning_goals_view::kName);
    auto* client = dynamic_cast<winning_goals_view*>(UI().CurNormalView());
    ASSERT_NE(client, nullptr);
    const engine::Handle<winning_goals_view> clientKept(client);
    EXPECT_FALSE(client->mSecondOp);
    Click(client->BtnDown_tr);
    Click(client->btnBack_tr);
    Frame();
    EXPECT_FALSE(Alive(clientKept));
    ASSERT_NE(lobby->btnFootball_tr, nullptr);
    Click(lobby->btnFootball_tr);
    Frame();
    auto* lua = dynamic_cast<UILua*>(UI().CurNormalView());
    ASSERT_NE(lua, nullptr);
    EXPECT_TRUE(lua->iluaView.IsValid()) << "the content script made the view";
    EXPECT_FALSE(log.Has(engine::LogType::Error, "lua")) << "the script answers every step the view asks of it";
}

}  // namespace
}  // namespace poke

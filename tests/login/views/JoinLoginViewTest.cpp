/*
 * Opens the prompt that offers to connect an account and checks its two ways out. Closing it fades
 * the prompt and goes on to the tournament window; an account button logs out, logs in with that
 * account and opens no tournament. The scene records sounds and login calls in lists, which the
 * tests clear between rounds, and a stand-alone constants table supplies the award.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/role/singleValue.h"
#include "client/login/views/joinLogin_view.h"
#include "engine/ui/widgets/Text.h"
#include "tests/login/views/LoginViewsTestScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The daily tournament window, as far as this prompt needs it.
struct TournamentView : UIBase {};

// Claims to hold every key but gives a value only for the Facebook reward; other keys read as 0.
struct Constants : singleValue_interface {
    int reward = 5000;
    bool ContainKey_str(const std::string&) override { return true; }
    int GetInt(const std::string& key, const std::string&) override { return key == "LOGIN_FACEBOOK_REWARD" ? reward : 0; }
};

// Adds a stub tournament window and the constants table to the login scene, so that closing the
// prompt has somewhere to go.
struct JoinLoginView : test::LoginScene {
    void SetUp() override {
        LoginScene::SetUp();
        // Set before the language is loaded. With this format a reward of 5000 is shown as
        // "+5,000".
        languages->formats["WATCH_button_3"] = "+{0}";
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        bareViews.insert(joinLogin_view::kTournamentView);
        UIManager::RegisterView<TournamentView>(joinLogin_view::kTournamentView);
        singleValue::Instance().mLua_ = std::make_shared<Constants>();
    }
    engine::Handle<joinLogin_view> OpenPrompt() {
        return engine::Handle<joinLogin_view>(Open<joinLogin_view>(joinLogin_view::kName));
    }
    // Any current normal window counts too, so the tests close everything between rounds.
    bool TournamentOpen() { return UI().CachedView(joinLogin_view::kTournamentView) || UI().CurNormalView(); }
};

TEST_F(JoinLoginView, ShowsTheAwardAndTheTextWithGoogleInPlaceOfApple) {
    auto view = OpenPrompt();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->btnIosConnect_tr->activeSelf());
    EXPECT_TRUE(view->btnGoogleConnect_tr->activeSelf());
    EXPECT_EQ(view->faceAward_txt->text(), "+5,000");
    EXPECT_EQ(view->content_txt->text(), "eng:PRIX_TIPS_12");
}

TEST_F(JoinLoginView, AnUnboundConstantsTableLeavesTheAwardOut) {
    auto constants = std::make_shared<Constants>();
    // A negative reward must give an empty label, not a formatted "-1".
    constants->reward = -1;  // what the table answers while it is not bound
    singleValue::Instance().mLua_ = constants;
    auto view = OpenPrompt();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->faceAward_txt->text(), "");
    EXPECT_EQ(view->content_txt->text(), "eng:PRIX_TIPS_12") << "the prompt itself still shows";
}

TEST_F(JoinLoginView, ClosingPlaysTheSoundAnimatesAndGoesOnToTheTournamentWindow) {
    for (bool byBackground : {false, true}) {
        auto view = OpenPrompt();
        ASSERT_TRUE(view);
        sounds.clear();
        Click(byBackground ? view->bgmask_tr : view->btnClose_tr);
        // The view is still alive during the fade, so this tap reaches it. It must not play the
        // sound a second time.
        Click(view->btnClose_tr);  // a second tap while it fades
        EXPECT_EQ(sounds, std::vector<int>{joinLogin_view::kCloseSound});
        EXPECT_TRUE(view) << "closes when the animation ends";
        Run(0.5);
        EXPECT_FALSE(view);
        EXPECT_TRUE(TournamentOpen()) << byBackground;
        EXPECT_TRUE(calls.empty());
        // Otherwise the tournament window of the first round would satisfy the check in the
        // second.
        UI().CloseAll();
        Frame();
    }
}

TEST_F(JoinLoginView, AccountButtonsLogOutThenLogInWithThatAccountAndNeverOpenTheTournament) {
    struct Case {
        // A pointer to member, because each round opens a new view and the button has to be looked
        // up in that one.
        engine::GameObject* joinLogin_view::*button;
        int type;
        const char* logged;
    };
    const Case cases[] = {{&joinLogin_view::btnGoogleConnect_tr, LoginViewActions::eGoogle, "连接到Google"},
                          {&joinLogin_view::btnFacebookConnect_tr, LoginViewActions::eFaceBook, "连接到Facebook"},
                          {&joinLogin_view::btnIosConnect_tr, LoginViewActions::eApple, "连接到ios"}};
    for (const Case& c : cases) {
        auto view = OpenPrompt();
        ASSERT_TRUE(view);
        calls.clear();
        logins.clear();
        test::LogCapture log;
        // Click also works on the ios button, which this platform hides, so its handler is covered
        // as well.
        Click((*view).*c.button);
        // The order matters: the old account is logged out before the new login starts.
        EXPECT_EQ(calls, (std::vector<std::string>{"logout", "login " + std::to_string(c.type)}));
        EXPECT_EQ(logins.back().second, LoginViewActions::eHideMs);
        EXPECT_TRUE(log.Has(engine::LogType::Log, c.logged));
        // The same time in which an ordinary close brings up the tournament window, so its absence
        // afterwards means something.
        Run(0.5);
        EXPECT_FALSE(TournamentOpen()) << c.logged;
        UI().CloseAll();
        Frame();
    }
}

TEST_F(JoinLoginView, TapOnTheScreenReachesTheAccountButton) {
    auto view = OpenPrompt();
    ASSERT_TRUE(view);
    Run(0.3);  // the pop-in has ended
    Tap(view->btnFacebookConnect_tr);
    EXPECT_EQ(calls, (std::vector<std::string>{"logout", "login 2"}));
}

}  // namespace
}  // namespace poke

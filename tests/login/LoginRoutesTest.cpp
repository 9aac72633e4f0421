/*
 * Tests the login route classes one by one, without LoginMgr choosing or chaining them. A route is
 * initialised, which subscribes it to the messages it needs, then Login runs and the test looks at
 * the request that reached the loopback peer, the bus messages, the log and the states the route
 * reported. The guest, Google and Facebook routes differ in where account and token come from, but
 * send the same kind of request. Facebook's own failures arrive through the state callback, while
 * Google's show up as bus messages, toasts and sign-outs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "client/content/CacheFileUtil.h"
#include "client/login/LoginBase.h"
#include "client/login/PreLogin.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/FacebookSignIn.h"
#include "engine/device/GoogleSignIn.h"
#include "tests/login/LoginFixture.h"

namespace poke {
namespace {

using namespace test;
using engine::FacebookSignIn;
using engine::GoogleSignIn;

// Counts the bus messages the single-class routes post.
struct BusCount : IMsg {
    int hideClose = 0;
    int loginOut = 0;
    // Registration lasts as long as the object, so a BusCount declared inside a loop counts that
    // round alone.
    BusCount() {
        MsgMgr::Instance().Regist(eMsg::eLoginHideClose, this);
        MsgMgr::Instance().Regist(eMsg::eLoginOut, this);
    }
    ~BusCount() override {
        // The bus can be gone before this object, and then there is nothing to unregister from.
        if (!MsgMgr::HasInstance()) return;
        MsgMgr::Instance().UnRegist(eMsg::eLoginHideClose, this);
        MsgMgr::Instance().UnRegist(eMsg::eLoginOut, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms == eMsg::eLoginHideClose) ++hideClose;
        if (ms == eMsg::eLoginOut) ++loginOut;
        return false;
    }
};

struct Routes : LoginScene {
    std::vector<int> states;
    // Optional so that its lifetime can be placed by hand: it starts after the scene is set up and
    // ends before the scene is torn down, which keeps the scene's own log lines out of the counts.
    std::optional<LogCapture> capture;
    const LogCapture& log() const { return *capture; }

    void SetUp() override {
        LoginScene::SetUp();
        capture.emplace();
    }
    void TearDown() override {
        capture.reset();
        LoginScene::TearDown();
    }

    // The route, initialised, reporting into `states`.
    template <class R>
    std::shared_ptr<R> Make() {
        auto route = std::make_shared<R>();
        route->Init();
        // All routes made in one test report into the same vector, so a test that makes several
        // has to clear it between them.
        route->RegistStateCallBack([this](int s) { states.push_back(s); });
        return route;
    }
    // The one login-server request that reached the peer.
    account::Login Sent() {
        // gtest's ASSERT macros need a function that returns void, so this one uses EXPECT and
        // checks the count again before it touches back(). On a time-out the caller gets an empty
        // message.
        EXPECT_TRUE(StepUntil([&] { return peer.RequestCount() >= 1; }));
        account::Login sent;
        if (peer.RequestCount() >= 1) {
            EXPECT_TRUE(sent.ParseFromString(peer.Requests().back().body));
        }
        return sent;
    }
    bool HideViewAsked() const { return log().Count("failed to open view login_hide_view:") > 0; }
    static bool WaitMaskAsked() { return MsgHideView::AnyWants(); }
};

// The base class fills in account, token, type, device id and platform; route id, version and
// package name stay at their defaults.
TEST_F(Routes, TheBaseGivesItsFieldsNoAccountAndAShortRequest) {
    LoginBase base;
    EXPECT_EQ(base.Name(), "");
    EXPECT_EQ(base.Avator(), "");
    EXPECT_EQ(base.Account(), "");
    const account::Login request = LoginBase::GetLogin("acc-7", eLoginType::eApple, "tok");
    EXPECT_EQ(request.account(), "acc-7");
    EXPECT_EQ(request.token(), "tok");
    EXPECT_EQ(request.logintype(), static_cast<int>(eLoginType::eApple));
    EXPECT_EQ(request.deviceid(), engine::DeviceBridge::UniqueId());
    EXPECT_EQ(request.platform(), 1);
    EXPECT_EQ(request.routeid(), 0) << "unlike the login chain's request";
    EXPECT_EQ(request.version(), 0);
    EXPECT_EQ(request.packagename(), "");

    // Its log-out ends the session: one eLoginOut, every view closed.
    BusCount bus;
    // A box is opened first, so that the empty list after LoginOut shows that it closed something.
    ASSERT_TRUE(UI().OpenView("comPopWindow_view"));
    base.LoginOut({});
    EXPECT_EQ(bus.loginOut, 1);
    EXPECT_TRUE(UI().NoticeViews().empty());
}

TEST_F(Routes, TheGuestSendsTheDeviceIdAndATokenBehindItsSpinnerAndReportsNothing) {
    auto guest = Make<GuistLogin>();
    EXPECT_EQ(guest->LoginType(), eLoginType::eGuist);
    guest->Login({});
    EXPECT_TRUE(HideViewAsked());
    EXPECT_FALSE(WaitMaskAsked()) << "the spinner, not the wait mask";
    const account::Login sent = Sent();
    EXPECT_EQ(peer.Requests().back().Header("cmd").value_or(""), "1");
    EXPECT_EQ(sent.account(), engine::DeviceBridge::UniqueId());
    EXPECT_EQ(sent.token().size(), 172u);
    EXPECT_EQ(sent.platform(), 1);
    // Leaves time for a state to be reported before the vector is checked to be empty.
    Run(0.5);
    EXPECT_TRUE(states.empty()) << "the reply is its subscribers' business";
    EXPECT_EQ(guest->Account(), "");
}

TEST_F(Routes, GoogleAsksThePlugInWithFourArgumentsAndSendsItsAccount) {
    GoogleSignIn::UseScript(GoogleSignIn::Script::Account,
                            GoogleSignIn::Account{"Ravi", "https://p/r.png", "g-77", "GTOKEN"});
    auto google = Make<GoogleLogin>();
    google->Login({});
    EXPECT_TRUE(HideViewAsked());
    EXPECT_EQ(engine::DeviceBridge::ShownToasts(), std::vector<std::string>{"GoogleLogin"});
    ASSERT_EQ(GoogleSignIn::LoginCalls().size(), 1u);
    const GoogleSignIn::LoginCall call = GoogleSignIn::LoginCalls()[0];
    EXPECT_EQ(call.receiver, "poke.Android2TarvoMessage");
    EXPECT_EQ(call.method, "GoogleLogin");
    EXPECT_EQ(call.separator, "X-X-X");
    EXPECT_FALSE(call.resourceText.has_value()) << "the single-class route passes four arguments";
    // The plug-in's answer reaches the bus as the platform receiver posts it.
    engine::PlatformMessages::SetReceiver([](const std::string&, const std::string& text) {
        MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, text);
    });
    const account::Login sent = Sent();
    EXPECT_EQ(sent.account(), "g-77");
    // Google's token goes out exactly as the plug-in gave it, whereas the guest and Facebook
    // routes send a generated one of 172 characters.
    EXPECT_EQ(sent.token(), "GTOKEN");
    EXPECT_EQ(sent.logintype(), 1);
    EXPECT_EQ(google->Name(), "Ravi");
    EXPECT_EQ(google->Avator(), "https://p/r.png");
    EXPECT_FALSE(WaitMaskAsked());
}

// A full answer has four parts joined by X-X-X: name, picture, id and token. Text without the
// separator counts as a failed sign-in, with a toast, an SDK sign-out and eLoginOut. Two parts
// contain the separator but no id or token, so the spinner closes and nothing else happens.
TEST_F(Routes, AGoogleAnswerThatFailsLogsOutAndClosesTheSpinnerWithoutARequest) {
    struct Case {
        const char* what;
        std::string answer;
        int loginOuts;  // its own log-out runs only for an answer without the separator
        bool failToast;
    };
    for (const Case& c : {Case{"no separator", "cancelled", 1, true},
                          Case{"two parts", "Ravi X-X-X https://p/r.png", 0, false}}) {
        SCOPED_TRACE(c.what);
        BusCount bus;
        GoogleLogin google;
        // Init alone makes the route listen for eGoogleLogin; Login is not called here, yet the
        // posted answer is handled.
        google.Init();
        // Sign-outs and toasts add up over both cases, so each case compares with the numbers
        // before it.
        const int signOuts = GoogleSignIn::LoginOutCount();
        const auto before = engine::DeviceBridge::ShownToasts();
        const auto failToasts = std::count(before.begin(), before.end(), GoogleLogin::kFailToast);
        MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, c.answer);
        EXPECT_EQ(bus.hideClose, 1);
        EXPECT_EQ(bus.loginOut, c.loginOuts);
        EXPECT_EQ(GoogleSignIn::LoginOutCount() - signOuts, c.loginOuts);
        const auto toasts = engine::DeviceBridge::ShownToasts();
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), GoogleLogin::kFailToast) - failToasts, c.failToast ? 1 : 0);
        Run(0.3);
        EXPECT_EQ(peer.RequestCount(), 0u);
    }
}

TEST_F(Routes, FacebookSignsInWithFriendsAndItsCacheServesTheNext) {
    FacebookSignIn::UseScript(FacebookSignIn::Script::Account, FacebookSignIn::Account{"fb-9", "Lena"});
    auto facebook = Make<FacebookLogin>();
    // Checks reserved room, not content: the friends vector has space for 30 entries from the
    // start.
    EXPECT_EQ(facebook->mFrids.capacity(), 30u);
    facebook->Login({});
    const account::Login first = Sent();
    EXPECT_EQ(FacebookSignIn::LoginPermissions(),
              (std::vector<std::vector<std::string>>{{"public_profile", "email", "user_friends"}}));
    EXPECT_EQ(first.account(), "fb-9");
    EXPECT_EQ(first.token().size(), 172u);
    EXPECT_EQ(first.logintype(), 2);
    EXPECT_EQ(facebook->Name(), "Lena");
    EXPECT_EQ(facebook->Avator(), "https://graph.facebook.com/fb-9/picture?type=large");
    const auto cache = CacheFileUtil::ReadFile<PreLoginCache>(FacebookLogin::CACHEPATH);
    EXPECT_EQ(cache.id, "fb-9");
    EXPECT_EQ(cache.name, "Lena");
    // The stored time is what GetSaveTime gives for 7 days, and the second login below falls
    // within it.
    EXPECT_EQ(cache.time, CacheFileUtil::GetSaveTime(7));
    EXPECT_EQ(cache.avator, "") << "the single-class cache keeps no avatar";

    // Still signed in and within the days: from the file, no second dialog.
    facebook->Login({});
    ASSERT_TRUE(StepUntil([&] { return peer.RequestCount() >= 2; }));
    EXPECT_EQ(FacebookSignIn::LoginPermissions().size(), 1u);
    EXPECT_EQ(log().Count("use cache login"), 1);
    account::Login second;
    ASSERT_TRUE(second.ParseFromString(peer.Requests()[1].body));
    EXPECT_EQ(second.account(), "fb-9");
    // The cache supplies the account, but the device-verify token is made anew for each request.
    EXPECT_NE(second.token(), first.token());
    EXPECT_TRUE(states.empty());
}

TEST_F(Routes, FacebookFailuresReportTheirOwnStatesAndCloseTheSpinner) {
    struct Case {
        FacebookSignIn::Script script;
        int state;
    };
    // The scripts stop the sign-in at different stages: before it can start, in the dialog, and
    // while the profile is fetched. Cancel and Error both end in the dialog and share eLoginWrong.
    for (const Case& c : {Case{FacebookSignIn::Script::Unavailable, FacebookLogin::eInitWrong},
                          Case{FacebookSignIn::Script::Cancel, FacebookLogin::eLoginWrong},
                          Case{FacebookSignIn::Script::Error, FacebookLogin::eLoginWrong},
                          Case{FacebookSignIn::Script::ProfileError, FacebookLogin::eGetMeWrong}}) {
        SCOPED_TRACE(c.state);
        states.clear();
        BusCount bus;
        FacebookSignIn::UseScript(c.script);
        auto facebook = Make<FacebookLogin>();
        facebook->Login({});
        ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
        // The extra frames would let a second report or a late request show up, so the exact
        // comparison below also proves that the state came once.
        Run(0.2);
        EXPECT_EQ(states, std::vector<int>{c.state});
        EXPECT_EQ(bus.hideClose, 1);
        EXPECT_EQ(peer.RequestCount(), 0u);
        // A failed sign-in leaves no account in the cache, so a later login cannot be served from
        // it.
        EXPECT_EQ(CacheFileUtil::ReadFile<PreLoginCache>(FacebookLogin::CACHEPATH).id, "");
    }
    // Comes from the ProfileError case; the capture spans the whole loop, so it can be checked
    // afterwards.
    EXPECT_TRUE(log().Has(engine::LogType::Log, "face login get name wrong"));
}

}  // namespace
}  // namespace poke

/*
 * Drives the guest, Apple, Google and Facebook logins and checks who answers: a cache file, a
 * sign-in plug-in or the login server. Whole routes start at LoginMgr, end in the lobby and are
 * judged by the requests the peer received. Single steps run alone: a state callback is registered
 * first, then Login is called, then the reported numbers are compared, where 0 is success.
 * LoginMgr, the lobby and the message manager are singletons, so a login leaves state behind for
 * the next one in the same test.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "client/content/CacheFileUtil.h"
#include "client/login/FaceBookPreLogin.h"
#include "client/login/GooglePreLogin.h"
#include "client/login/Login2LoginServer.h"
#include "client/login/PreLogin.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/FacebookSignIn.h"
#include "engine/device/KeyStore.h"
#include "engine/platform/Settings.h"
#include "tests/login/LoginFixture.h"

namespace poke {
namespace {

using namespace test;

// The state a step reports, once it has.
struct Reported {
    // A list rather than the last value, so that a comparison with one element also catches a step
    // that reports twice.
    std::vector<int> states;
    // The callback keeps a pointer to this object, so the object must stay in place for as long as
    // the step may report.
    StateCallBack Into() {
        return [this](int s) { states.push_back(s); };
    }
};

struct PreLogin : LoginScene {
    // The clock counts milliseconds and the caches count seconds; dividing as double keeps the
    // fraction, which the boundary cases depend on.
    static double Now() { return double(engine::Clock::Instance().UtcNowMs()) / 1000.0; }
    static LoginMgr& mgr() { return LoginMgr::Instance(); }
    // A login cache written as the client writes it, for the guest of this device.
    static LoginCache GuestCache(double expiry) {
        LoginCache c;
        // Comes before getCacheKey, so that the key is computed with the guest as the current
        // login. It also changes the manager for the caller, not just the returned cache.
        mgr().mCurrentLogin = mgr().mLogins_[eLoginType::eGuist];
        c.key = Login2LoginServerSaveCache::getCacheKey();
        // The token is stored sealed. A login that uses this cache must end up with the opened
        // text, "cached-token".
        c.token = engine::KeyStore().Seal("cached-token").value();
        c.account = "acc";
        c.id = "id-1";
        c.ip = "10.0.0.9";
        c.port = 7009;
        c.time = expiry;
        return c;
    }
};

// The edges of the caches: the login reply must expire later than now, a
// pre-login cache may expire now, an empty id is never used, and what does
// not open or read is a miss.
TEST_F(PreLogin, CacheBoundaries) {
    Answer(Accepted());
    // The guest's account is its device id once its pre-login has run.
    mgr().Login(eLoginType::eGuist);
    // The argument is the number of lobby connections made before the login, here none. Later
    // logins pass the count they took beforehand, so an old connection does not pass for a new
    // one.
    ASSERT_TRUE(ReachesLobby(0));
    GameLobby::Instance().CallState(0);
    // Leaves the request of this first login out of the counts below.
    const size_t base = peer.RequestCount();

    struct Case {
        const char* what;
        // A case sets either login or rawLogin. The raw text is for files that a LoginCache could
        // not produce.
        std::optional<LoginCache> login;
        std::optional<std::string> rawLogin;
        bool asksServer;
    };
    LoginCache foreign = GuestCache(Now() + 60);
    // Key and expiry stay valid, so only opening the token can turn this cache down.
    foreign.token = engine::KeyStore("another").Seal("cached-token").value();
    LoginCache tampered = GuestCache(Now() + 60);
    // Flips one bit in the middle: the length stays the same and only the content of the sealed
    // token is damaged.
    tampered.token[tampered.token.size() / 2] ^= 1;
    LoginCache otherKey = GuestCache(Now() + 60);
    otherKey.key += "x";
    // Expiry times are computed here, while the table is built, and not when a case runs. The case
    // that must hit has one second from this point, so it stands near the front.
    const std::vector<Case> cases = {
        {"login cache expiring now", GuestCache(Now()), std::nullopt, true},
        {"login cache expiring later", GuestCache(Now() + 1), std::nullopt, false},
        {"login cache of another key", otherKey, std::nullopt, true},
        {"login cache token sealed elsewhere", foreign, std::nullopt, true},
        {"login cache token tampered with", tampered, std::nullopt, true},
        {"damaged login cache", std::nullopt, std::string("{\"key\": \"x\", \"time\": \"soon\""), true},
        {"login cache of the wrong field type", std::nullopt, std::string("{\"key\": 5, \"time\": 1e300}"), true},
    };
    // The total expected so far. It grows only on a miss, so after the seven cases, one of them a
    // hit, it is base + 6. Comparing totals catches a request too many as well as one too few.
    size_t asked = base;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the file, so whatever the login before it left there is not read.
        if (c.login) CacheFileUtil::SaveFile(*c.login, LoginCache::PATH);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the login reads the file.
        if (c.rawLogin) std::ofstream(CacheFile(LoginCache::PATH)) << *c.rawLogin;
        const int connects = lobbyWeb->connects;
        mgr().Login(eLoginType::eGuist);
        ASSERT_TRUE(ReachesLobby(connects));
        GameLobby::Instance().CallState(0);
        if (c.asksServer) ++asked;
        EXPECT_EQ(peer.RequestCount(), asked);
        // The token shows where the account data came from: "lobby-token" is the server's,
        // "cached-token" the one sealed in GuestCache.
        EXPECT_EQ(RoleInfo::Instance().mAccountRsp->token(), c.asksServer ? "lobby-token" : "cached-token");
    }

    // The pre-login caches, on the Apple route, which logs in only from its cache.
    struct PreCase {
        const char* what;
        // Filled in the order id, name, expiry, avatar.
        PreLoginCache cache;
        bool used;
    };
    const std::vector<PreCase> pre = {
        {"pre-login cache expiring now", {"apple-1", "Lee", Now(), ""}, true},
        {"pre-login cache expired a second ago", {"apple-1", "Lee", Now() - 1, ""}, false},
        {"pre-login cache without an id", {"", "Lee", Now() + 3600, ""}, false},
    };
    for (const PreCase& c : pre) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // Written anew for each case under the name the Apple route reads. The cases differ in
        // expiry and id only.
        CacheFileUtil::SaveFile(c.cache, "applecache.txt");
        const int connects = lobbyWeb->connects;
        const size_t before = peer.RequestCount();
        mgr().Login(eLoginType::eApple);
        if (c.used) {
            ASSERT_TRUE(ReachesLobby(connects));
            GameLobby::Instance().CallState(0);
            account::Login sent;
            // The newest request is the login just made. The id from the cache has to arrive in it
            // as the account.
            ASSERT_TRUE(sent.ParseFromString(peer.Requests().back().body));
            EXPECT_EQ(sent.account(), "apple-1");
            EXPECT_EQ(sent.logintype(), 3);
            EXPECT_EQ(sent.token().size(), 172u);
            EXPECT_EQ(mgr().mCurrentLogin->Name(), "Lee");
            EXPECT_EQ(mgr().mCurrentLogin->Avator(), "");
        } else {
            // An unusable cache ends the route here: the error is logged with state 2 and the
            // request count stays where it was.
            EXPECT_TRUE(log.Has(engine::LogType::Error, "login failed with state 2"));
            EXPECT_EQ(peer.RequestCount(), before);
        }
    }
    EXPECT_FALSE(ReadFile(CacheFile("applecache.txt")).empty()) << "the client never rewrites the Apple cache";
}

TEST_F(PreLogin, GuestSendsTheDeviceIdAndAFreshTokenEachTime) {
    Answer(Accepted());
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(ReachesLobby(0));
    GameLobby::Instance().CallState(0);
    // Announces a failed lobby entry between the two logins. The second one must then go to the
    // server again, which the count of two requests checks.
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobbyFail);
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(ReachesLobby(1));
    ASSERT_EQ(peer.RequestCount(), 2u);
    account::Login a, b;
    ASSERT_TRUE(a.ParseFromString(peer.Requests()[0].body));
    ASSERT_TRUE(b.ParseFromString(peer.Requests()[1].body));
    EXPECT_EQ(a.account(), engine::DeviceBridge::UniqueId());
    EXPECT_EQ(a.account(), b.account());
    EXPECT_EQ(a.token().size(), 172u);
    // The account stays the same for the device while the token must differ, so a token may not be
    // kept from one login to the next.
    EXPECT_NE(a.token(), b.token());
    EXPECT_EQ(a.version(), 1);
    EXPECT_EQ(a.platform(), 1);
    EXPECT_EQ(a.logintype(), 0);
    EXPECT_EQ(a.deviceid(), engine::DeviceBridge::UniqueId());
    EXPECT_EQ(mgr().mCurrentLogin->Account(), a.account());
}

TEST_F(PreLogin, GoogleAnswerParsing) {
    struct Case {
        std::string answer;
        int state;
        std::vector<std::string> fields;  // name, avatar, account, token
    };
    // The separator is "X-X-X" and the parts are name, avatar, account and token. "Ravi " keeps
    // its space, so nothing is trimmed. A fifth part is ignored, and two separators at the start
    // give an empty name and avatar. Three parts report 10; a text without a separator, even an
    // empty one, reports 9.
    const std::vector<Case> cases = {
        {"Ravi X-X-Xhttps://a/r.pngX-X-Xacc-1X-X-Xtok-1", 0, {"Ravi ", "https://a/r.png", "acc-1", "tok-1"}},
        {"NX-X-XAX-X-XcX-X-XtX-X-Xextra", 0, {"N", "A", "c", "t"}},
        {"X-X-XX-X-XaccX-X-Xtok", 0, {"", "", "acc", "tok"}},
        {"NX-X-XAX-X-Xc", 10, {}},
        {"sign-in cancelled", 9, {}},
        {"", 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new step for each answer, so no field or subscription carries over from the case
        // before.
        GooglePreLogin step;
        Reported got;
        step.RegistStateCallBack(got.Into());
        step.Login();
        MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, c.answer);
        ASSERT_EQ(got.states, std::vector<int>{c.state});
        // Failed cases have an empty fields list, so indexing it below would be out of range.
        if (c.state != 0) continue;
        EXPECT_EQ(step.mName(), c.fields[0]);
        EXPECT_EQ(step.mAvator(), c.fields[1]);
        // The avatar is also kept in the settings. The third case expects "" after the second
        // stored "A", so an empty avatar must replace the old one.
        EXPECT_EQ(engine::Settings::GetString("AVATAURL"), c.fields[1]);
        const account::Login data = step.GetLoginData();
        EXPECT_EQ(data.account(), c.fields[2]);
        EXPECT_EQ(data.token(), c.fields[3]);
        EXPECT_EQ(data.logintype(), 1);
    }
}

TEST_F(PreLogin, GoogleWithoutItsTokenResourceReports9AndDoesNotAskThePlugIn) {
    // Has to happen before Login, which looks for this resource first and gives up with 9 when it
    // is gone.
    std::filesystem::remove(builtin / "googletoken.txt");
    GooglePreLogin step;
    Reported got;
    step.RegistStateCallBack(got.Into());
    step.Login();
    EXPECT_EQ(got.states, std::vector<int>{9});
    EXPECT_TRUE(engine::GoogleSignIn::LoginCalls().empty());
}

TEST_F(PreLogin, TwoGoogleSignInsKeepOneSubscription) {
    GooglePreLogin step;
    Reported got;
    step.RegistStateCallBack(got.Into());
    step.Login();
    // A second sign-in before the first is answered. The plug-in is asked again, but a second
    // subscription would deliver the one answer twice and report {0, 0}.
    step.Login();
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGoogleLogin), 1);
    EXPECT_EQ(engine::GoogleSignIn::LoginCalls().size(), 2u);
    MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, std::string("aX-X-XbX-X-XcX-X-Xd"));
    EXPECT_EQ(got.states, std::vector<int>{0});
}

TEST_F(PreLogin, FacebookFirstSignInWritesItsCacheAndTheSecondUsesIt) {
    using engine::FacebookSignIn;
    FacebookSignIn::UseScript(FacebookSignIn::Script::Account, FacebookSignIn::Account{"fb-42", "Asha"});
    // The outer step reads the file, the middle one writes it after a successful sign-in and the
    // inner one does the sign-in. Reader and writer must name the same file. The 7 is the lifetime
    // in days.
    auto stack = std::make_shared<FaceBookPreloginUseCache>(
        "facebookcache.txt",
        std::make_shared<PreLoginSaveCache>("facebookcache.txt", std::make_shared<FaceBookPreLogin>(), 7));
    Reported got;
    stack->RegistStateCallBack(got.Into());
    stack->Login();
    // The first sign-in answers only after some frames. The second, served from the file, must
    // have reported by the time Login returns, so it has no wait.
    ASSERT_TRUE(StepUntil([&] { return !got.states.empty(); }));
    EXPECT_EQ(got.states, std::vector<int>{0});
    EXPECT_EQ(FacebookSignIn::InitCount(), 1);
    EXPECT_EQ(FacebookSignIn::ActivateCount(), 1);
    EXPECT_EQ(FacebookSignIn::LoginPermissions(),
              (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
    EXPECT_EQ(FacebookSignIn::GraphPaths(), std::vector<std::string>{"/me"});
    const auto cache = CacheFileUtil::ReadFile<PreLoginCache>("facebookcache.txt");
    EXPECT_EQ(cache.id, "fb-42");
    EXPECT_EQ(cache.name, "Asha");
    EXPECT_EQ(cache.time, CacheFileUtil::GetSaveTime(7));
    // The scripted account holds only an id and a name; the picture address is built from the id.
    EXPECT_EQ(cache.avator, "https://graph.facebook.com/fb-42/picture?type=large");
    const account::Login first = stack->GetLoginData();
    EXPECT_EQ(first.account(), "fb-42");
    EXPECT_EQ(first.token().size(), 172u);

    // Within the 7 days and still signed in: no dialog, no activation, from the file.
    stack->Login();
    EXPECT_EQ(got.states, (std::vector<int>{0, 0}));
    EXPECT_EQ(FacebookSignIn::ActivateCount(), 1);
    EXPECT_EQ(FacebookSignIn::LoginPermissions().size(), 1u);
    EXPECT_EQ(stack->mName(), "Asha");
    EXPECT_EQ(stack->GetLoginData().account(), "fb-42");
    // The token is made fresh even when the account comes from the file, so only id, name, expiry
    // and avatar are cached.
    EXPECT_NE(stack->GetLoginData().token(), first.token());
}

TEST_F(PreLogin, FacebookFailuresReportTheirStatesAndWriteNothing) {
    using engine::FacebookSignIn;
    struct Case {
        FacebookSignIn::Script script;
        int state;
        // Null means the log is not checked. Cancel and Error share state 5, so the logged text
        // tells a cancel apart.
        const char* logged;
    };
    const Case cases[] = {
        {FacebookSignIn::Script::Unavailable, 4, nullptr},
        {FacebookSignIn::Script::Cancel, 5, "user cancelled"},
        {FacebookSignIn::Script::Error, 5, nullptr},
        {FacebookSignIn::Script::ProfileError, 6, "face login get name wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        LogCapture log;
        FacebookSignIn::UseScript(c.script);
        // Without the reading step around it, so each case really goes through the sign-in.
        auto stack = std::make_shared<PreLoginSaveCache>("facebookcache.txt", std::make_shared<FaceBookPreLogin>(), 7);
        Reported got;
        stack->RegistStateCallBack(got.Into());
        stack->Login();
        ASSERT_TRUE(StepUntil([&] { return !got.states.empty(); }));
        EXPECT_EQ(got.states, std::vector<int>{c.state});
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged));
        }
        // A file left by a failed sign-in could be taken for an account by a later login.
        EXPECT_FALSE(std::filesystem::exists(CacheFile("facebookcache.txt")));
    }
}

TEST_F(PreLogin, FacebookResultWithoutUserIdLogsTheDumpAndReports5) {
    LogCapture log;
    FaceBookPreLogin step;
    Reported got;
    step.RegistStateCallBack(got.Into());
    engine::FacebookSignIn::LoginResult result;
    result.values = {{"granted", "email"}, {"access_token", "EAAB-secret"}};
    // Called directly with a result, without Login or a script. The dump must list "granted:email"
    // and leave the access token's value out of the log.
    step.LoginCallBack(result);
    EXPECT_EQ(got.states, std::vector<int>{5});
    EXPECT_TRUE(log.Has("didn't has user id, raw dic content:granted:email\n"));
    EXPECT_FALSE(log.Has("EAAB-secret"));
}

}  // namespace
}  // namespace poke

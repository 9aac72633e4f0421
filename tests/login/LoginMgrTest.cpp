/*
 * Runs LoginMgr from the login call to the lobby against a loopback login server, a fake lobby
 * connection and scripted sign-in SDKs. An accepted reply, fresh or cached, starts the lobby
 * connect; the test then feeds the lobby's state through GameLobby::CallState and posts eLoginSuc
 * for the role login. Failures are read from toasts, boxes, logged view requests and the logged
 * state number. The clock moves when a test steps it, but the server answers on its own thread, so
 * tests wait with StepUntil or WaitForRequests before they check or jump ahead.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/login/FaceBookPreLogin.h"
#include "client/login/GameLogin.h"
#include "client/login/Login2LoginServer.h"
#include "client/ui/MsgHideView.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/FacebookSignIn.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/platform/Settings.h"
#include "tests/login/LoginFixture.h"

namespace poke {
namespace {

using namespace test;

// Counts deliveries of whatever message it is registered for. The bus is given its address, so it
// has to be unregistered before it goes out of scope.
class Counter : public IMsg {
public:
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++count;
        return false;
    }
    int count = 0;
};

struct Login : LoginScene {
    LoginMgr& mgr() { return LoginMgr::Instance(); }
    // The list grows over the whole test, so a later check also sees the earlier toasts.
    static std::vector<std::string> Toasts() { return engine::DeviceBridge::ShownToasts(); }
};

// A refusal with a retry time of 30 s stores its text and a next login time. Until then a login is
// answered locally from that text; afterwards it goes to the server again.
TEST_F(Login, RefusalShowsTheServersBoxThenBacksOffUntilItsRetryTime) {
    LogCapture log;
    Answer(Refused(3, "LOGIN_REFUSED_3", 30));
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); }));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"text:LOGIN_LNG_09"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->title_txt->text(), "text:NET_6");
    EXPECT_EQ(Boxes()[0]->content_txt->text(), "text:LOGIN_REFUSED_3");
    EXPECT_EQ(Boxes()[0]->sureLabel_txt->text(), "text:SHARED_21");
    EXPECT_EQ(Opened(log, "login_view"), 1);
    EXPECT_EQ(mgr().mLoginState, eLoginStateError);

    // 10 s later: the same kind of box from the stored text, nothing sent.
    Frame(10.0);
    mgr().Login(eLoginType::eGuist);
    // Half a second of frames gives a wrongly sent request time to reach the peer, so the count of
    // 1 below means something.
    Run(0.5);
    EXPECT_EQ(peer.RequestCount(), 1u);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1]->title_txt->text(), "text:NET_6");
    EXPECT_EQ(Boxes()[1]->content_txt->text(), "text:LOGIN_REFUSED_3");
    EXPECT_EQ(Toasts().size(), 1u) << "a refused login reports nothing";

    // Past the retry time the route starts again.
    Frame(21.0);
    // At least 31 s (10 + 21) have now passed since the refusal, which is beyond its 30 s. The new
    // answer replaces the refusal on the peer.
    Answer(Accepted());
    const int connects = lobbyWeb->connects;
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(ReachesLobby(connects));
    EXPECT_EQ(peer.RequestCount(), 2u);
    // Both halves of the back-off, the stored text and the next login time, are cleared by the
    // time the lobby connect has started.
    EXPECT_FALSE(mgr().mLoginMs.has_value());
    EXPECT_EQ(mgr().mNextLoginTime, 0.f);
}

// State 4 takes a different path from state 3: its message is kept in mLoginMs and the notice
// opens instead of a box. During the back-off the login view is not opened again, so its count
// stays at 1 while the notice's goes to 2.
TEST_F(Login, MaintenanceOpensTheNoticeAndEveryLoginDuringItOpensOnlyTheNotice) {
    LogCapture log;
    Answer(Refused(4, "maintain-7", 600));
    mgr().Login(eLoginType::eGuist, eLoginEffect::eHideMs);
    ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); }));
    EXPECT_EQ(Opened(log, "login_view"), 1);
    EXPECT_EQ(Opened(log, "notify_view"), 1);
    EXPECT_TRUE(Boxes().empty()) << "maintenance shows the notice, not the server's box";
    EXPECT_EQ(mgr().mLoginMs, "maintain-7");
    EXPECT_FALSE(MsgHideView::AnyWants()) << "the wait mask entry of the login is hidden again";

    // One second short of the 600 s retry time, so the login is still held back.
    Frame(599.0);
    mgr().Login(eLoginType::eGuist);
    Run(0.2);
    EXPECT_EQ(Opened(log, "notify_view"), 2);
    EXPECT_EQ(Opened(log, "login_view"), 1);
    EXPECT_EQ(peer.RequestCount(), 1u);
    EXPECT_TRUE(Boxes().empty());
}

// The peer closes each connection without a reply, so an attempt ends by its waiting time. The
// steps of 5.1, 6.1 and 7.1 s each carry the clock past one attempt: the first two lead to a new
// request, the third to the final failure 201.
TEST_F(Login, ThreeFailedAttemptsReport201AndAnotherRequestsTimeOutDoesNotDetachIt) {
    LogCapture log;
    HttpPeerReply drop;
    drop.closeWithoutAnswer = true;
    peer.On("POST", "/loginsvr", drop);
    mgr().Login(eLoginType::eGuist);
    // The request has to be at the peer before the clock jumps, so that each jump ends a known
    // attempt.
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    // A ping's final failure is not this login's.
    MsgMgr::Instance().SendMsg(0, eMsg::eHttpSendTimeOut, eMsgId::CMD_C2S_ACCOUNT_PING);
    // The time-out message carries the id of the request that failed. The login must ignore the
    // ping's id and also stay subscribed, or its own failure further down would go unreported.
    EXPECT_TRUE(Toasts().empty());
    Frame(5.1);
    ASSERT_TRUE(peer.WaitForRequests(2, std::chrono::seconds(5)));
    Frame(6.1);
    ASSERT_TRUE(peer.WaitForRequests(3, std::chrono::seconds(5)));
    EXPECT_TRUE(Toasts().empty());
    Frame(7.1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"text:LOGIN_LNG_09"});
    EXPECT_EQ(peer.RequestCount(), 3u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "login failed with state 201"));
    EXPECT_EQ(Opened(log, "login_view"), 1);
}

// The body is a complete accepted login, but the AppCode header is not 0, and the header decides.
// Nothing is cached and no next login time is set, so the user may try again at once.
TEST_F(Login, ReplyWithAnErrorCodeReports11AndSetsNoBackOff) {
    LogCapture log;
    Answer(Accepted(), "162");
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); }));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "login failed with state 11"));
    EXPECT_EQ(mgr().mNextLoginTime, 0.f);
    EXPECT_FALSE(std::filesystem::exists(CacheFile(LoginCache::PATH)));
}

// Every non-zero lobby state ends the login with 202 and drops the reply
// cache, so the next login asks the login server again.
TEST_F(Login, LobbyFailureBecomes202AndDeletesTheLoginCache) {
    Answer(Accepted());
    for (int lobbyState : {1, 2, 3}) {
        SCOPED_TRACE(lobbyState);
        LogCapture log;
        // The counter and the log capture are new in each round, so the expected count of 1 holds
        // for every lobby state.
        Counter lobbyFails;
        MsgMgr::Instance().Regist(eMsg::eEnterLobbyFail, &lobbyFails);
        const size_t requests = peer.RequestCount();
        const int connects = lobbyWeb->connects;
        mgr().Login(eLoginType::eGuist);
        ASSERT_TRUE(ReachesLobby(connects));
        // Had the previous round left its cached reply behind, this login would have used it and
        // the request count would not have risen.
        EXPECT_EQ(peer.RequestCount(), requests + 1) << "the cache of the last round was deleted";
        ASSERT_TRUE(std::filesystem::exists(CacheFile(LoginCache::PATH)));
        GameLobby::Instance().CallState(lobbyState);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "login failed with state 202"));
        EXPECT_EQ(lobbyFails.count, 1);
        EXPECT_FALSE(std::filesystem::exists(CacheFile(LoginCache::PATH)));
        // The lobby's later states reach nobody.
        GameLobby::Instance().CallState(3);
        EXPECT_EQ(log.Count("login failed with state"), 1);
        // The counter dies at the end of this round, and the next round registers another one.
        MsgMgr::Instance().UnRegist(eMsg::eEnterLobbyFail, &lobbyFails);
    }
}

// Entering the lobby caches the server's reply, but the login type is stored only when eLoginSuc
// arrives. A login that stops between the two leaves nothing for AutoLogin to repeat.
TEST_F(Login, LobbySuccessReportsNothingAndTheRoleLoginStoresTheType) {
    Answer(Accepted());
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(ReachesLobby(0));
    GameLobby::Instance().CallState(0);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(std::filesystem::exists(CacheFile(LoginCache::PATH)));
    EXPECT_EQ(NetMgr::Instance().mLobbyArea.ip(), "10.0.0.3");
    EXPECT_FALSE(engine::Settings::HasKey(LoginMgr::LOGINAUTOSAVE));
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
    EXPECT_EQ(engine::Settings::GetString(LoginMgr::LOGINAUTOSAVE), "eGuist");

    // A second login of the same account takes the reply from the cache.
    const int connects = lobbyWeb->connects;
    // The cached reply is handled inside the call itself, so the connect count can be checked
    // without stepping a frame.
    mgr().Login(eLoginType::eGuist);
    EXPECT_EQ(lobbyWeb->connects, connects + 1) << "no HTTP round trip: the lobby is entered at once";
    EXPECT_EQ(peer.RequestCount(), 1u);
    ASSERT_TRUE(RoleInfo::Instance().mAccountRsp);
    EXPECT_EQ(RoleInfo::Instance().mAccountRsp->token(), "lobby-token");
}

TEST_F(Login, AutoLoginSignsInAgainOnlyWithAPlatformType) {
    LogCapture log;
    struct Case {
        const char* stored;  // nullptr: no key
        bool googleStarts;
    };
    // No key, the guest type and a name that matches no type all end at the login view; the stored
    // Google type starts the plug-in instead.
    const Case cases[] = {{nullptr, false}, {"eGuist", false}, {"eNobody", false}, {"eGoogle", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // The log is emptied for each case so that Opened counts this case alone. The plug-in's
        // calls cannot be emptied here and are compared with the number before.
        log.Clear();
        if (c.stored) engine::Settings::SetString(LoginMgr::LOGINAUTOSAVE, c.stored);
        else engine::Settings::DeleteKey(LoginMgr::LOGINAUTOSAVE);
        const size_t calls = engine::GoogleSignIn::LoginCalls().size();
        mgr().AutoLogin();
        EXPECT_EQ(engine::GoogleSignIn::LoginCalls().size(), calls + (c.googleStarts ? 1 : 0));
        EXPECT_EQ(Opened(log, "login_view"), c.googleStarts ? 0 : 1);
    }
    EXPECT_EQ(Toasts(), std::vector<std::string>{"text:LOGIN_LNG_07"}) << "the progress login's tip";
    const auto call = engine::GoogleSignIn::LoginCalls().back();
    EXPECT_EQ(call.receiver, "poke.Android2TarvoMessage");
    EXPECT_EQ(call.method, "GoogleLogin");
    EXPECT_EQ(call.separator, "X-X-X");
    // This is the built-in text "googletoken" that the scene's SetUp writes.
    EXPECT_EQ(call.resourceText, "client-id-text");
}

// Logging out has to end the session without discarding everything: the stored type goes and the
// SDK is signed out, while the profile cache file, the manager and its current route stay.
TEST_F(Login, LogoutSignsTheSocialSdkOutKeepsItsCacheAndReturnsToTheLoginView) {
    engine::FacebookSignIn::UseScript(engine::FacebookSignIn::Script::Account,
                                      engine::FacebookSignIn::Account{"fb-42", "Asha"});
    // A complete Facebook login comes first, up to eLoginSuc, so that there is a stored type, a
    // cache file and an SDK session for the logout to act on.
    Answer(Accepted());
    mgr().Login(eLoginType::eFaceBook);
    ASSERT_TRUE(ReachesLobby(0));
    GameLobby::Instance().CallState(0);
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
    ASSERT_TRUE(std::filesystem::exists(CacheFile("facebookcache.txt")));
    EXPECT_EQ(engine::FacebookSignIn::LoginPermissions().size(), 1u);

    LogCapture log;
    Counter loginOuts;
    MsgMgr::Instance().Regist(eMsg::eLoginOut, &loginOuts);
    LoginMgr* before = &mgr();
    mgr().Logout();
    EXPECT_EQ(loginOuts.count, 1);
    EXPECT_FALSE(engine::Settings::HasKey(LoginMgr::LOGINAUTOSAVE));
    EXPECT_EQ(engine::FacebookSignIn::LogOutCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(CacheFile("facebookcache.txt")));
    EXPECT_EQ(Opened(log, "login_view"), 1);
    EXPECT_EQ(&mgr(), before) << "the manager survives logout";
    EXPECT_EQ(mgr().mCurrentLogin, mgr().mLogins_[eLoginType::eFaceBook]);

    // Signed out of the SDK, the next login runs the full sign-in again.
    GameLobby::Instance().SetLobbyWeb(lobbyWeb);
    const int connects = lobbyWeb->connects;
    mgr().Login(eLoginType::eFaceBook);
    ASSERT_TRUE(ReachesLobby(connects));
    // The profile cache file is still on disk, yet the permissions are asked for a second time:
    // the file alone is not enough once the SDK is signed out.
    EXPECT_EQ(engine::FacebookSignIn::LoginPermissions().size(), 2u);
    MsgMgr::Instance().UnRegist(eMsg::eLoginOut, &loginOuts);
}

// The scene's 1024-bit RSA key gives blocks of 128 bytes, and base64 writes 128 bytes as 43 groups
// of four, which is 172 characters. Both calls get the same input, so the difference comes from
// how the token is made.
TEST_F(Login, DeviceVerifyTokenIs172Base64CharactersAndDiffersEachTime) {
    const std::string a = LoginMgr::GetDeviceVerify("1767225600000");
    const std::string b = LoginMgr::GetDeviceVerify("1767225600000");
    EXPECT_EQ(a.size(), 172u);
    EXPECT_TRUE(engine::Base64Decode(a).has_value());
    EXPECT_NE(a, b);
}

// No credential reaches a log line, a toast or the settings: the platform's
// token, the device-verify tokens sent and the login server's token.
TEST_F(Login, NoTokenReachesTheLogsToastsOrSettings) {
    LogCapture log;
    engine::GoogleSignIn::UseScript(engine::GoogleSignIn::Script::Account,
                                    engine::GoogleSignIn::Account{"Ravi", "https://pics/ravi.png", "g-acc-77",
                                                                  "GOOGLE-TOKEN-b7f1c9"});
    engine::FacebookSignIn::UseScript(engine::FacebookSignIn::Script::Account,
                                      engine::FacebookSignIn::Account{"fb-9", "Mina"});
    Answer(Accepted("SERVER-TOKEN-e55a02"));
    // Stands in for the platform receiver: it passes the plug-in's answer on to the bus, where the
    // Google route picks it up.
    engine::PlatformMessages::SetReceiver([](const std::string&, const std::string& text) {
        MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, text);
    });
    int connects = 0;
    // Each type goes through a full login. The eEnterLobbyFail at the end drops the cached reply;
    // without it the second and third type would send no request and the count of 3 would fail.
    for (eLoginType type : {eLoginType::eGoogle, eLoginType::eFaceBook, eLoginType::eGuist}) {
        mgr().Login(type, eLoginEffect::eProcessMove);
        ASSERT_TRUE(ReachesLobby(connects));
        connects = lobbyWeb->connects;
        GameLobby::Instance().CallState(0);
        MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
        // The next type asks the server again.
        MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobbyFail);
    }
    ASSERT_EQ(peer.RequestCount(), 3u);
    // The order matters for the index checks below: two fixed tokens first, then the sent ones in
    // loop order, so index 2 is Google, 3 is Facebook and 4 is the guest.
    std::vector<std::string> secrets{"GOOGLE-TOKEN-b7f1c9", "SERVER-TOKEN-e55a02"};
    for (const HttpPeerRequest& r : peer.Requests()) {
        account::Login sent;
        ASSERT_TRUE(sent.ParseFromString(r.body));
        // An empty token would spoil the search below, because find("") succeeds at position 0 of
        // any text.
        ASSERT_FALSE(sent.token().empty());
        secrets.push_back(sent.token());
    }
    EXPECT_EQ(secrets[2], "GOOGLE-TOKEN-b7f1c9") << "the Google route sends the plug-in's token";
    EXPECT_EQ(secrets[3].size(), 172u) << "the Facebook route sends a device-verify token";
    const std::vector<std::string> stored{engine::Settings::GetString("AVATAURL"),
                                          engine::Settings::GetString(LoginMgr::LOGINAUTOSAVE),
                                          ReadFile(CacheFile(LoginCache::PATH)),
                                          ReadFile(CacheFile("facebookcache.txt"))};
    for (const std::string& secret : secrets) {
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& toast : Toasts()) EXPECT_EQ(toast.find(secret), std::string::npos) << toast;
        for (const std::string& text : stored) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
    // Shows that the profile dump really was written, so the search through the log had something
    // to look at.
    EXPECT_EQ(log.Count("face me info:"), 1) << "the profile dump is logged, without its secrets";
}

TEST_F(Login, TheTablePoolsAreAskedForOnceTheLobbyIsEnteredAndNeverAfterAFailedStep) {
    int poolAsks = 0;
    int connectsAtAsk = -1;
    // The hook notes the connect count at the moment it is asked. If that is one more than before
    // the login, Connect had already run. It refers to locals of this test, which is why it is
    // removed at the end.
    GameLogin::SetPoolInit([&] {
        ++poolAsks;
        connectsAtAsk = lobbyWeb->connects;
    });
    // A retry time of 0 lets the second login below go out after one second.
    Answer(Refused(3, "LOGIN_REFUSED_3", 0));
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); }));
    EXPECT_EQ(poolAsks, 0) << "a refused login-server step does not reach the lobby";

    Frame(1.0);
    Answer(Accepted());
    const int connects = lobbyWeb->connects;
    mgr().Login(eLoginType::eGuist);
    ASSERT_TRUE(ReachesLobby(connects));
    EXPECT_EQ(poolAsks, 1);
    EXPECT_EQ(connectsAtAsk, connects + 1) << "after the lobby connect was started";
    GameLogin::SetPoolInit(nullptr);
}

// Five entries go in and two come out, each as key, colon, value and a newline. The mixed-case
// Session_Key is dropped just like the lower-case access_token, and an empty profile gives an
// empty text.
TEST(FacebookDump, EntriesNamingSecretsAreLeftOut) {
    const std::string dump = FaceBookPreLogin::PrintFBResult(
        {{"access_token", "EAAB"}, {"id", "7"}, {"name", "Mina"}, {"Session_Key", "s"}, {"signed_request", "x"}});
    EXPECT_EQ(dump, "id:7\nname:Mina\n");
    EXPECT_EQ(FaceBookPreLogin::PrintFBResult({}), "");
}

}  // namespace
}  // namespace poke

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/FacebookSignIn.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/device/PlatformMessages.h"
#include "engine/platform/Config.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;
constexpr const char* kSep = "X-X-X";

// The one answer a Google sign-in brings, after one frame.
std::optional<std::string> GoogleAnswer(std::optional<std::string> resource = std::nullopt) {
    std::vector<std::string> texts;
    PlatformMessages::SetReceiver([&](const std::string& method, const std::string& text) {
        EXPECT_EQ(method, "GoogleLogin");
        texts.push_back(text);
    });
    GoogleSignIn::Login(0, "poke.Android2TarvoMessage", "GoogleLogin", kSep, std::move(resource));
    EXPECT_TRUE(texts.empty()) << "the answer never comes inside the call";
    DeviceTest::Frame();
    if (texts.size() != 1) return std::nullopt;
    return texts[0];
}

std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

TEST_F(DeviceTest, GoogleAnswersEachScriptOfTheSettingInTheFormTheClientJudges) {
    struct Case {
        const char* setting;  // nullptr: the default
        size_t parts;         // 1: no separator
    };
    const Case cases[] = {{nullptr, 1}, {"unavailable", 1}, {"cancel", 1}, {"error", 2}, {"account", 4},
                          {"nonsense", 1}};
    poke::test::LogCapture log;
    for (const Case& c : cases) {
        Config::ClearAll();
        if (c.setting) Config::Set("device.google", std::string(c.setting));
        const auto answer = GoogleAnswer();
        ASSERT_TRUE(answer) << (c.setting ? c.setting : "default");
        EXPECT_EQ(Split(*answer, kSep).size(), c.parts) << *answer;
    }
    EXPECT_TRUE(log.Has(LogType::Error, "\"nonsense\"")) << "an unknown script is reported";
}

TEST_F(DeviceTest, GoogleScriptedAccountGivesNameAvatarAccountTokenInOrder) {
    Config::Set("device.google", std::string("account"));
    Config::Set("device.google.name", std::string("Asha"));
    Config::Set("device.google.avatar", std::string("https://img.example/a.png"));
    Config::Set("device.google.account", std::string("asha@example.com"));
    Config::Set("device.google.token", std::string("tok-1"));
    EXPECT_EQ(Split(GoogleAnswer("resource text").value_or(""), kSep),
              (std::vector<std::string>{"Asha", "https://img.example/a.png", "asha@example.com", "tok-1"}));

    // A test script beats the setting.
    GoogleSignIn::UseScript(GoogleSignIn::Script::Account, GoogleSignIn::Account{"B", "", "b@x", "t2"});
    EXPECT_EQ(Split(GoogleAnswer().value_or(""), kSep), (std::vector<std::string>{"B", "", "b@x", "t2"}));
    GoogleSignIn::UseScript(GoogleSignIn::Script::Cancel);
    EXPECT_EQ(GoogleAnswer().value_or(kSep).find(kSep), std::string::npos);

    const auto calls = GoogleSignIn::LoginCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].receiver, "poke.Android2TarvoMessage");
    EXPECT_EQ(calls[0].separator, kSep);
    EXPECT_EQ(calls[0].resourceText, std::optional<std::string>("resource text"));
    EXPECT_EQ(calls[1].resourceText, std::nullopt);
}

TEST_F(DeviceTest, GoogleRecordsItsLoginOutAndLogsNoToken) {
    poke::test::LogCapture log;
    Config::Set("device.google", std::string("account"));
    Config::Set("device.google.token", std::string("very-secret-token"));
    (void)GoogleAnswer();
    GoogleSignIn::LoginOut();
    EXPECT_EQ(GoogleSignIn::LoginOutCount(), 1);
    EXPECT_FALSE(log.Has("very-secret-token"));
    Engine::ResetForTests();
    EXPECT_EQ(GoogleSignIn::LoginOutCount(), 0);
    EXPECT_TRUE(GoogleSignIn::LoginCalls().empty());
}

// The Facebook route's steps, as its pre-login runs them, with what arrived.
struct FacebookRun {
    bool initDone = false;
    std::optional<FacebookSignIn::LoginResult> login;
    std::optional<FacebookSignIn::GraphResult> me;

    void Init() {
        FacebookSignIn::Init([this] { initDone = true; });
        EXPECT_FALSE(initDone) << "completes later";
        DeviceTest::Frame();
    }
    void SignIn() {
        FacebookSignIn::LogInWithReadPermissions({"public_profile", "email"},
                                                 [this](const FacebookSignIn::LoginResult& r) { login = r; });
        EXPECT_FALSE(login);
        DeviceTest::Frame();
    }
    void Me() {
        FacebookSignIn::GraphGet("/me", [this](const FacebookSignIn::GraphResult& r) { me = r; });
        EXPECT_FALSE(me);
        DeviceTest::Frame();
    }
};

TEST_F(DeviceTest, FacebookByDefaultFailsToInitialise) {
    FacebookRun run;
    EXPECT_FALSE(FacebookSignIn::IsInitialized());
    run.Init();
    EXPECT_TRUE(run.initDone);
    EXPECT_FALSE(FacebookSignIn::IsInitialized());
    // Signing in regardless answers an error, never a user.
    run.SignIn();
    ASSERT_TRUE(run.login);
    EXPECT_FALSE(run.login->error.empty());
    EXPECT_EQ(run.login->values.count("user_id"), 0u);
    EXPECT_FALSE(FacebookSignIn::IsLoggedIn());
}

TEST_F(DeviceTest, FacebookScriptedAccountSignsInAndAnswersMe) {
    Config::Set("device.facebook", std::string("account"));
    Config::Set("device.facebook.userId", std::string("4242"));
    Config::Set("device.facebook.name", std::string("Ravi"));
    FacebookRun run;
    run.Init();
    ASSERT_TRUE(FacebookSignIn::IsInitialized());
    FacebookSignIn::ActivateApp();
    run.SignIn();
    ASSERT_TRUE(run.login);
    EXPECT_EQ(run.login->error, "");
    EXPECT_EQ(run.login->values.at("user_id"), "4242");
    EXPECT_TRUE(FacebookSignIn::IsLoggedIn());
    run.Me();
    ASSERT_TRUE(run.me);
    EXPECT_EQ(run.me->error, "");
    EXPECT_EQ(run.me->values.at("name"), "Ravi");

    EXPECT_EQ(FacebookSignIn::InitCount(), 1);
    EXPECT_EQ(FacebookSignIn::ActivateCount(), 1);
    EXPECT_EQ(FacebookSignIn::LoginPermissions(),
              (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
    EXPECT_EQ(FacebookSignIn::GraphPaths(), std::vector<std::string>{"/me"});

    // Signed out in the service: the next "/me" has no user.
    FacebookSignIn::LogOut();
    EXPECT_FALSE(FacebookSignIn::IsLoggedIn());
    EXPECT_EQ(FacebookSignIn::LogOutCount(), 1);
    run.me.reset();
    run.Me();
    EXPECT_FALSE(run.me->error.empty());
}

TEST_F(DeviceTest, FacebookCancelErrorAndProfileErrorEachFailTheirStep) {
    struct Case {
        FacebookSignIn::Script script;
        bool loginError;
        bool cancelled;
        bool meError;  // when signed in
    };
    const Case cases[] = {
        {FacebookSignIn::Script::Cancel, false, true, false},
        {FacebookSignIn::Script::Error, true, false, false},
        {FacebookSignIn::Script::ProfileError, false, false, true},
    };
    for (const Case& c : cases) {
        Engine::ResetForTests();
        FacebookSignIn::UseScript(c.script);
        FacebookRun run;
        run.Init();
        ASSERT_TRUE(FacebookSignIn::IsInitialized());
        run.SignIn();
        ASSERT_TRUE(run.login);
        EXPECT_EQ(!run.login->error.empty(), c.loginError);
        EXPECT_EQ(run.login->values.count("cancelled") && run.login->values.at("cancelled") == "true", c.cancelled);
        const bool signedIn = run.login->values.count("user_id") > 0;
        EXPECT_EQ(FacebookSignIn::IsLoggedIn(), signedIn);
        if (!signedIn) continue;
        run.Me();
        EXPECT_EQ(!run.me->error.empty(), c.meError);
    }
}

}  // namespace
}  // namespace engine

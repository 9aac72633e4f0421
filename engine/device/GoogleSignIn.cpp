#include "engine/device/GoogleSignIn.h"

#include "engine/device/PlatformMessages.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct GoogleState {
    std::vector<GoogleSignIn::LoginCall> calls;
    int loginOuts = 0;
    std::optional<GoogleSignIn::Script> script;
    std::optional<GoogleSignIn::Account> account;
};

struct GoogleHolder {
    GoogleState data;
    GoogleHolder() {
        Engine::Instance().AddResetHandler([this] { data = {}; });
    }
};

GoogleState& State() {
    static GoogleHolder holder;
    return holder.data;
}

GoogleSignIn::Account AccountFromSettings() {
    return {Config::GetString("device.google.name", "Desktop Player"),
            Config::GetString("device.google.avatar", ""),
            Config::GetString("device.google.account", "desktop.player"),
            Config::GetString("device.google.token", "desktop-google-token")};
}

}  // namespace

GoogleSignIn::Script GoogleSignIn::CurrentScript() {
    if (State().script) return *State().script;
    const std::string value = Config::GetString("device.google", "unavailable");
    if (value == "unavailable") return Script::Unavailable;
    if (value == "account") return Script::Account;
    if (value == "cancel") return Script::Cancel;
    if (value == "error") return Script::Error;
    Log::Fail("read the setting device.google",
              "\"" + value + "\" is none of unavailable, account, cancel, error");
    return Script::Unavailable;
}

void GoogleSignIn::Login(int mode, const std::string& receiver, const std::string& method,
                         const std::string& separator, std::optional<std::string> resourceText) {
    auto& state = State();
    state.calls.push_back({mode, receiver, method, separator, std::move(resourceText)});
    std::string answer;
    switch (CurrentScript()) {
        case Script::Unavailable:
            answer = "Google sign-in is not available on this desktop";
            break;
        case Script::Account: {
            const Account a = state.account ? *state.account : AccountFromSettings();
            answer = a.name + separator + a.avatar + separator + a.account + separator + a.token;
            break;
        }
        case Script::Cancel:
            answer = "sign-in cancelled";
            break;
        case Script::Error:
            answer = "error" + separator + "sign-in failed";
            break;
    }
    PlatformMessages::Post(method, std::move(answer));
}

void GoogleSignIn::LoginOut() { ++State().loginOuts; }

std::vector<GoogleSignIn::LoginCall> GoogleSignIn::LoginCalls() { return State().calls; }

int GoogleSignIn::LoginOutCount() { return State().loginOuts; }

void GoogleSignIn::UseScript(Script script, std::optional<Account> account) {
    State().script = script;
    State().account = std::move(account);
}

}  // namespace engine

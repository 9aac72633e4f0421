#include "engine/device/FacebookSignIn.h"

#include <memory>
#include <utility>

#include "engine/device/LaterFrame.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct FacebookData {
    bool initialized = false;
    bool loggedIn = false;
    int inits = 0;
    int activations = 0;
    int logOuts = 0;
    std::vector<std::vector<std::string>> permissions;
    std::vector<std::string> graphPaths;
    std::optional<FacebookSignIn::Script> script;
    std::optional<FacebookSignIn::Account> account;
};

struct FacebookHolder {
    FacebookData data;
    FacebookHolder() {
        Engine::Instance().AddResetHandler([this] { data = {}; });
    }
};

FacebookData& State() {
    static FacebookHolder holder;
    return holder.data;
}

FacebookSignIn::Account CurrentAccount() {
    if (State().account) return *State().account;
    return {Config::GetString("device.facebook.userId", "100000000000001"),
            Config::GetString("device.facebook.name", "Desktop Player")};
}

}  // namespace

FacebookSignIn::Script FacebookSignIn::CurrentScript() {
    if (State().script) return *State().script;
    const std::string value = Config::GetString("device.facebook", "unavailable");
    if (value == "unavailable") return Script::Unavailable;
    if (value == "account") return Script::Account;
    if (value == "cancel") return Script::Cancel;
    if (value == "error") return Script::Error;
    if (value == "profileError") return Script::ProfileError;
    Log::Fail("read the setting device.facebook",
              "\"" + value + "\" is none of unavailable, account, cancel, error, profileError");
    return Script::Unavailable;
}

bool FacebookSignIn::IsInitialized() { return State().initialized; }

void FacebookSignIn::Init(std::function<void()> done) {
    ++State().inits;
    // Decided now, told later, as a service that initialises in the background.
    if (CurrentScript() != Script::Unavailable) State().initialized = true;
    if (done) LaterFrame::Post(std::move(done));
}

void FacebookSignIn::ActivateApp() { ++State().activations; }

void FacebookSignIn::LogInWithReadPermissions(std::vector<std::string> permissions,
                                              std::function<void(const LoginResult&)> done) {
    auto& state = State();
    state.permissions.push_back(std::move(permissions));
    LoginResult result;
    if (!state.initialized) {
        result.error = "the login service is not initialised";
    } else {
        switch (CurrentScript()) {
            case Script::Unavailable:
                result.error = "the login service is not available on this desktop";
                break;
            case Script::Account:
            case Script::ProfileError: {
                const Account account = CurrentAccount();
                result.values["user_id"] = account.userId;
                result.raw = "{\"user_id\":\"" + account.userId + "\"}";
                state.loggedIn = true;
                break;
            }
            case Script::Cancel:
                result.values["cancelled"] = "true";
                result.raw = "{\"cancelled\":true}";
                break;
            case Script::Error:
                result.error = "sign-in failed";
                break;
        }
    }
    if (done) LaterFrame::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

bool FacebookSignIn::IsLoggedIn() { return State().loggedIn; }

void FacebookSignIn::LogOut() {
    ++State().logOuts;
    State().loggedIn = false;
}

void FacebookSignIn::GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) {
    State().graphPaths.push_back(path);
    GraphResult result;
    if (!State().loggedIn) {
        result.error = "no user is signed in";
    } else if (path != "/me") {
        result.error = "the query \"" + path + "\" is not available on this desktop";
    } else if (CurrentScript() == Script::ProfileError) {
        result.error = "the profile query failed";
    } else {
        const Account account = CurrentAccount();
        result.values["id"] = account.userId;
        result.values["name"] = account.name;
    }
    if (done) LaterFrame::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

int FacebookSignIn::InitCount() { return State().inits; }
int FacebookSignIn::ActivateCount() { return State().activations; }
int FacebookSignIn::LogOutCount() { return State().logOuts; }
std::vector<std::vector<std::string>> FacebookSignIn::LoginPermissions() { return State().permissions; }
std::vector<std::string> FacebookSignIn::GraphPaths() { return State().graphPaths; }

void FacebookSignIn::UseScript(Script script, std::optional<Account> account) {
    State().script = script;
    State().account = std::move(account);
}

}  // namespace engine

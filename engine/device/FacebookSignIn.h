#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The social network's login service, as a desktop answers it. By default it
// cannot be initialised, as on a desktop without it. The setting
// "device.facebook" (or UseScript) picks another behaviour:
//   unavailable   the default: initialising leaves it uninitialised
//   account       signs in as "device.facebook.userId" / "device.facebook.name"
//   cancel        the player closes the dialog: {"cancelled": "true"}
//   error         the sign-in answers an error text
//   profileError  signs in, but the "/me" query answers an error
// Every completion runs on a later frame, never inside the call. The
// signed-in flag lasts until LogOut or the next engine reset. Main thread.
class FacebookSignIn {
public:
    enum class Script { Unavailable, Account, Cancel, Error, ProfileError };
    struct Account {
        std::string userId;
        std::string name;
    };
    using Values = std::map<std::string, std::string>;
    struct LoginResult {
        std::string error;  // empty on success
        Values values;      // "user_id", or "cancelled"
        std::string raw;
    };
    struct GraphResult {
        std::string error;
        Values values;  // "/me": "id" and "name"
    };

    static bool IsInitialized();
    // Completes on a later frame; IsInitialized() then tells the outcome.
    static void Init(std::function<void()> done);
    static void ActivateApp();
    static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                         std::function<void(const LoginResult&)> done);
    static bool IsLoggedIn();
    static void LogOut();
    static void GraphGet(const std::string& path, std::function<void(const GraphResult&)> done);

    // What was asked of it since the last engine reset.
    static int InitCount();
    static int ActivateCount();
    static int LogOutCount();
    static std::vector<std::vector<std::string>> LoginPermissions();
    static std::vector<std::string> GraphPaths();

    // Replaces the setting until the next engine reset; without an account
    // the settings' (or their defaults) are used.
    static void UseScript(Script script, std::optional<Account> account = std::nullopt);
    static Script CurrentScript();
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The Google sign-in plug-in, as a desktop answers it. By default it answers
// as a desktop without Google sign-in: a text without the caller's separator,
// which the client takes as a failed sign-in. The setting "device.google"
// (or UseScript) picks another answer, so each route can be tried against a
// local service:
//   unavailable  the default
//   account      name, avatar, account and token joined by the separator,
//                from "device.google.name", ".avatar", ".account", ".token"
//   cancel       the player closed the dialog: no separator
//   error        a broken answer: the separator, but two parts only
// Every answer goes through PlatformMessages to the method the caller named,
// on a later frame. Main thread.
class GoogleSignIn {
public:
    enum class Script { Unavailable, Account, Cancel, Error };
    struct Account {
        std::string name;
        std::string avatar;
        std::string account;
        std::string token;
    };
    struct LoginCall {
        int mode = 0;
        std::string receiver;
        std::string method;
        std::string separator;
        std::optional<std::string> resourceText;  // the fifth argument, when given
    };

    static void Login(int mode, const std::string& receiver, const std::string& method,
                      const std::string& separator, std::optional<std::string> resourceText = std::nullopt);
    static void LoginOut();

    // What was asked of it since the last engine reset.
    static std::vector<LoginCall> LoginCalls();
    static int LoginOutCount();

    // Replaces the setting until the next engine reset; without an account
    // the settings' (or their defaults) are used.
    static void UseScript(Script script, std::optional<Account> account = std::nullopt);
    // The script in force: UseScript's, else the setting's.
    static Script CurrentScript();
};

}  // namespace engine

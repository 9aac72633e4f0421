#pragma once

#include <string>

#include "account.pb.h"
#include "client/login/LoginTypes.h"

namespace poke {

// What every login-server request carries besides account and token.
class LoginData {
public:
    // account, token, loginType, deviceId and platform 1.
    static account::Login Request(const std::string& account, eLoginType type, const std::string& token);
    // The built-in text "bigVer" as it stands (part of the cache key), and as a number (0 when it is none).
    static std::string BigVersionText();
    static int32_t BigVersion();
    // The chosen login server's key.
    static int32_t RouteId();
    // The setting "app.packageName".
    static std::string PackageName();
};

}  // namespace poke

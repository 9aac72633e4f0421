#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "client/core/IMsg.h"
#include "client/login/PreLogin.h"

namespace poke {

// The Google route's pre-login: asks the sign-in plug-in, whose answer comes
// back on the bus as eGoogleLogin. No cache: every login asks again.
class GooglePreLogin : public PreLoginBase, public IMsg {
public:
    static constexpr const char* SPLIT = "X-X-X";
    // The receiver of the platform's messages and the method the answer goes to.
    static constexpr const char* kReceiver = "poke.Android2TarvoMessage";
    static constexpr const char* kMethod = "GoogleLogin";
    static constexpr const char* kTokenResource = "googletoken";

    GooglePreLogin();
    ~GooglePreLogin() override;
    void Login() override;
    void LogOut() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void LoginGoogle();
    void TakeAnswer(const std::string& text);
};

}  // namespace poke

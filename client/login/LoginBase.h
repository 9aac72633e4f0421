#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account.pb.h"
#include "client/core/IMsg.h"
#include "client/login/ProcessState.h"
#include "engine/device/FacebookSignIn.h"

namespace poke {

// The base of the single-class routes, which sign in with the platform and
// send the login-server request in one object. The login manager installs
// none of them; scripts may build them. They register no handler for the
// reply: whoever subscribed to the reply id handles it.
class LoginBase : public ILogin {
public:
    std::string Name() override;
    std::string Avator() override;
    // Always empty: these routes keep no account.
    std::string Account() override;
    eLoginType LoginType() override;
    void RegistStateCallBack(StateCallBack callBack) override;
    void Init() override;
    void Login(const std::any& para) override;
    // Ends the session: eLoginOut, every view closed, the singletons released.
    void LoginOut(const std::any& para) override;

    // account, token, loginType, the device's id and platform 1.
    static account::Login GetLogin(const std::string& account, eLoginType loginType, const std::string& token);

protected:
    void CallState(int state);
    // The login spinner these routes show while they run.
    static void OpenHideView();
    static void Send(const account::Login& request, bool showHide);

    std::string mName_;
    std::string mAvator_;
    eLoginType mLoginType_ = eLoginType::eGuist;
    StateCallBack mStateCallBack_;
};

// The guest in one step: the device's id and a device-verify token.
class GuistLogin : public LoginBase {
public:
    void Init() override;
    void Login(const std::any& para) override;
};

// Google in one object: the plug-in's answer arrives on the bus (eGoogleLogin).
class GoogleLogin : public LoginBase, public IMsg {
public:
    static constexpr const char* kFailToast = "Sorry we are facing connection issues, please try again";

    ~GoogleLogin() override;
    void Init() override;
    void Login(const std::any& para) override;
    void LoginOut(const std::any& para) override;
    // The answer; always consumed.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void TakeAnswer(const std::string& text);
};

// Facebook in one object, with its own cache file and states.
class FacebookLogin : public LoginBase {
public:
    enum eState : int { eNormal = 0, eInitWrong = 1, eLoginWrong = 2, eGetMeWrong = 3 };
    static constexpr const char* CACHEPATH = "facebookcache1.txt";
    static constexpr int kCacheDays = 7;

    void Init() override;
    void Login(const std::any& para) override;
    void LoginOut(const std::any& para) override;
    // The friend ids of the signed-in user into mFrids (nothing reads them).
    void GetFriendsList();

    std::vector<std::string> mFrids;

private:
    void Continue();
    void OnSignIn(const engine::FacebookSignIn::LoginResult& result);
    void Fail(int state);

    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke

#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/login/ProcessState.h"

namespace poke {

// The one entry of signing in and out: four routes, the login server's
// back-off, the last login type for the next start, and the device-verify
// token. Survives logout. Main thread only.
class LoginMgr : public Singleton<LoginMgr>, public IMsg {
    friend class Singleton<LoginMgr>;

public:
    static constexpr const char* LOGINAUTOSAVE = "LASTLOGIN";

    ~LoginMgr() override;

    // Starts the route of `type`; `para` is an eLoginEffect or empty. The
    // outcome comes later; a login during the back-off starts nothing.
    void Login(eLoginType type, const std::any& para = {});
    // The start-up login: the last platform login again, else the login view.
    void AutoLogin();
    // Ends the session and returns to the login view.
    void Logout(const std::any& ob = {});
    void SaveCurrentLogin(bool save);
    void ShowTips(const std::string& text);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // A hook for scripts after a Facebook role login; nothing here.
    void GetFriendsList();

    // The login service's token of `text` (the UTC milliseconds); empty, and
    // logged, when no key is configured or it cannot be made.
    static std::string GetDeviceVerify(const std::string& text);

    void ReleaseIns() override;

    std::map<eLoginType, std::shared_ptr<ILogin>> mLogins_;
    // The route last passed to Login (never a decorator); not cleared by logout.
    std::shared_ptr<ILogin> mCurrentLogin;
    std::shared_ptr<ILogin> mEffectLogin_;
    // Real seconds since start before which no login starts; 0 without back-off.
    float mNextLoginTime = 0;
    std::optional<std::string> mLoginMs;
    int32_t mLoginState = eSuccess;

protected:
    void Init() override;

private:
    LoginMgr() = default;
    bool CheckCanLogin();
    void OnLoginState(int state);
    static void OpenByName(const std::string& name);

    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke

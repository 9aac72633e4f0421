#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/login/PreLogin.h"
#include "engine/device/FacebookSignIn.h"

namespace poke {

// The Facebook route's innermost pre-login: the social SDK's sign-in and the
// "/me" query. The login server gets the user id and a device-verify token;
// the SDK's own token never leaves it.
class FaceBookPreLogin : public PreLoginBase {
public:
    using Values = engine::FacebookSignIn::Values;

    FaceBookPreLogin();
    void Login() override;
    void LogOut() override;

    void InitFB(std::function<void()> continuation);
    void InitDown();
    void LoginCallBack(const engine::FacebookSignIn::LoginResult& result);
    bool CheckLoginSuc(const engine::FacebookSignIn::LoginResult& result);
    // "key:value" lines, without the entries whose key names a secret.
    static std::string PrintFBResult(const Values& values);
    // The profile-picture address of a user id.
    static std::string PictureUrl(const std::string& userId);

private:
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// The cache in front of the Facebook sign-in also needs the SDK to still
// report a signed-in user.
class FaceBookPreloginUseCache : public PreLoginUseCache {
public:
    FaceBookPreloginUseCache(std::string readPath, std::shared_ptr<PreLoginBase> login);
    void Login() override;
    bool CanUseCache(const PreLoginCache& cache) override;

private:
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke

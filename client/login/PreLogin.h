#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "client/login/ProcessState.h"

namespace poke {

// The base of every pre-login step; the fields keep the last run's values.
class PreLoginBase : public ProcessStateBase, public IGetPreLoginProperty {
public:
    // The login-server request of what this step holds now (empty account
    // and token before it has run).
    account::Login GetLoginData() override;
    std::string mName() override;
    std::string mAvator() override;
    eLoginType mLoginType() override;
    void LogOut() override;

    static void CopyState(const PreLoginBase& src, PreLoginBase& dest);

    std::string mAvator_;
    std::string mName_;
    std::string mAccount_;
    std::string mToken_;
    eLoginType mLoginType_ = eLoginType::eGuist;
};

// The record of a pre-login cache file.
struct PreLoginCache {
    std::string id;
    std::string name;
    double time = 0;  // expiry, seconds since 1970 UTC
    std::string avator;
};
void to_json(nlohmann::ordered_json& j, const PreLoginCache& c);
void from_json(const nlohmann::ordered_json& j, PreLoginCache& c);

// Writes the wrapped step's result to a cache file for some days after each success.
class PreLoginSaveCache : public PreLoginBase {
public:
    PreLoginSaveCache(std::string path, std::shared_ptr<PreLoginBase> login, int cacheDay = 7);
    void Login() override;
    void LogOut() override;

    std::string _mSavePath;
    int _mCacheDay = 7;
    std::shared_ptr<PreLoginBase> mLogin_;

private:
    void OnInnerState(int state);
};

// Logs in from a cache file while it holds, else runs the wrapped step.
class PreLoginUseCache : public PreLoginBase {
public:
    PreLoginUseCache(std::string readPath, std::shared_ptr<PreLoginBase> login);
    void Login() override;
    void LogOut() override;
    // An id, and an expiry not earlier than now (equal still counts).
    virtual bool CanUseCache(const PreLoginCache& cache);

    std::string _mReadPath;
    std::shared_ptr<PreLoginBase> mLogin_;

protected:
    void CacheLogin();

private:
    void OnInnerState(int state);
};

// The guest: the device's Wi-Fi address or unique id, and a device-verify token.
class GuistPreLogin : public PreLoginBase {
public:
    void Login() override;
};

// No Apple sign-in on this client: only a cache login can succeed.
class ApplePreLogin : public PreLoginBase {
public:
    ApplePreLogin();
    void Login() override;
};

// Kept for scripts; no route uses it.
class GuistCachePreLogin : public PreLoginBase {
public:
    void Login() override;
};

}  // namespace poke

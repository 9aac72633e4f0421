#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "client/core/IMsg.h"
#include "client/login/ProcessState.h"
#include "client/net/protocol/S2CMsgData.h"

namespace poke {

// The record of "logincache.txt": an accepted login-server reply, its token sealed.
struct LoginCache {
    static constexpr const char* PATH = "logincache.txt";

    std::string key;
    std::string token;  // sealed with the install's key store
    std::string account;
    std::string id;
    int32_t states = 0;
    std::string message;
    int32_t areaId = 0;
    std::string ip;
    int32_t port = 0;
    double time = 0;  // expiry, seconds since 1970 UTC
};
void to_json(nlohmann::ordered_json& j, const LoginCache& c);
void from_json(const nlohmann::ordered_json& j, LoginCache& c);

// The HTTP exchange with the login server.
class Login2LoginSever : public LoginLoginServerBase, public IMsg {
public:
    ~Login2LoginSever() override;
    void Login(const account::Login& data) override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void LoginServerCallBack(const S2CMsgData& reply);

private:
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// Writes "logincache.txt" after each accepted HTTP reply.
class Login2LoginServerSaveCache : public LoginLoginServerBase {
public:
    Login2LoginServerSaveCache();
    void Login(const account::Login& data) override;
    // "type_bigVer_environment_account_host" of the current login.
    static std::string getCacheKey();

    std::shared_ptr<Login2LoginSever> mLogin_;

private:
    void OnInnerState(int state);
};

// Answers from "logincache.txt" while it fits the login, else asks the server.
class Login2LoginServerUseCache : public LoginLoginServerBase, public IMsg {
public:
    Login2LoginServerUseCache();
    ~Login2LoginServerUseCache() override;
    void Login(const account::Login& data) override;
    // eEnterLobbyFail: the reply led nowhere, so the next login asks again.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    std::shared_ptr<Login2LoginServerSaveCache> mLogin_;

private:
    void OnInnerState(int state);
};

}  // namespace poke

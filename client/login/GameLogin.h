#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/login/ProcessState.h"

namespace poke {

// One login route: the platform pre-login, the login-server step, then the lobby.
class GameLogin : public ProcessStateBase, public ILogin {
public:
    GameLogin(std::shared_ptr<IGetPreLoginProperty> prelogin, std::shared_ptr<ILoginLoginServer> login);

    void Init() override;
    void Login(const std::any& para) override;
    void LoginOut(const std::any& para) override;
    void Logout();
    std::string Name() override;
    std::string Avator() override;
    // The account of the request the pre-login would build now.
    std::string Account() override;
    eLoginType LoginType() override;

    // The table's object pools, made once the lobby is being entered. The
    // table fills this at start-up (it sits below login); without it the
    // route enters the lobby all the same.
    static void SetPoolInit(std::function<void()> poolInit);

    std::shared_ptr<IGetPreLoginProperty> mPreLogin;
    std::shared_ptr<ILoginLoginServer> mLogin2LoginServer;

private:
    void InitLogin();
    void OnPreLogin(int state);
    void OnLoginServer(int state);
    void OnLobby(int state);

    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// A route shown as progress on the loading view, with a toast for the platform routes.
class GameLoginProcess : public ProcessStateBase, public ILogin {
public:
    explicit GameLoginProcess(std::shared_ptr<ILogin> login);
    ~GameLoginProcess() override;

    void Init() override;
    void Login(const std::any& para) override;
    void LoginOut(const std::any& para) override;
    std::string Name() override;
    std::string Avator() override;
    std::string Account() override;
    eLoginType LoginType() override;

    std::shared_ptr<ILogin> mLogin_;
    uint64_t mTween_ = 0;

private:
    void ShowTips();
    void OnState(int state);

    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// A route behind the wait mask.
class GameLoginHideMs : public ProcessStateBase, public ILogin {
public:
    static constexpr const char* Id = "loginProcess";
    static constexpr const char* des = "loginHide";

    explicit GameLoginHideMs(std::shared_ptr<ILogin> login);

    void Init() override;
    void Login(const std::any& para) override;
    void LoginOut(const std::any& para) override;
    std::string Name() override;
    std::string Avator() override;
    std::string Account() override;
    eLoginType LoginType() override;

    std::shared_ptr<ILogin> mLogin_;

private:
    void OnState(int state);

    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke

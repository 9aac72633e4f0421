#pragma once

#include <any>
#include <functional>
#include <string>

#include "account.pb.h"
#include "client/login/LoginTypes.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

using StateCallBack = std::function<void(int)>;

// One chained step: started by a call, it answers once with an integer state
// through its single callback slot (registering replaces the earlier one).
class IProcessState {
public:
    virtual ~IProcessState() = default;
    virtual void RegistStateCallBack(StateCallBack callBack) = 0;
};

class ProcessStateBase : public virtual IProcessState {
public:
    void RegistStateCallBack(StateCallBack callBack) override;

protected:
    // Runs the registered callback, when there is one.
    void DoCallBack(int state);

    StateCallBack mStateCallBack_;
};

// A whole login route.
class ILogin : public virtual IProcessState {
public:
    virtual void Init() = 0;
    // `para` is an eLoginEffect or empty.
    virtual void Login(const std::any& para) = 0;
    virtual void LoginOut(const std::any& para) = 0;
    virtual std::string Name() = 0;
    virtual std::string Avator() = 0;
    virtual std::string Account() = 0;
    virtual eLoginType LoginType() = 0;
};

// A platform pre-login step: yields account, token, name, avatar and type.
class IGetPreLoginProperty : public virtual IProcessState {
public:
    virtual void Login() = 0;
    virtual void LogOut() = 0;
    virtual account::Login GetLoginData() = 0;
    virtual std::string mName() = 0;
    virtual std::string mAvator() = 0;
    virtual eLoginType mLoginType() = 0;
};

// The login-server step: turns the request into the lobby address and token.
class ILoginLoginServer : public virtual IProcessState {
public:
    virtual void Login(const account::Login& data) = 0;
};

class LoginLoginServerBase : public ILoginLoginServer {
public:
    void RegistStateCallBack(StateCallBack callBack) override;

protected:
    void DoCallBack(int state);

    StateCallBack mCallBack_;
};

}  // namespace poke

/*
 * Runs a login route as a chain of steps that report an int state: pre-login, login server, lobby.
 * A step that reports eSuccess starts the next one, while any other state ends the chain and goes
 * to the route's own callback. Two wrappers hold another ILogin, subscribe to its state on
 * construction and pass its result on, adding a timed progress bar or a wait mask around the
 * attempt. A step may answer before its start call returns, so callbacks, bar and mask are set up
 * before that call.
 */
#include "client/login/GameLogin.h"

#include <utility>

#include "client/content/update/ResUpdateStageItem.h"
#include "client/content/update/StageItem.h"
#include "client/content/update/loading_view.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/MsgHideView.h"
#include "engine/device/DeviceBridge.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

// A callback of an object that may be gone by the time it runs.
StateCallBack While(const std::shared_ptr<bool>& alive, std::function<void(int)> f) {
    // The flag's value is not read; its lifetime is the signal. It has to be held weakly: a
    // shared_ptr copy in the lambda would keep the flag alive after its owner and the test would
    // never stop the call.
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](int state) {
        if (!weak.expired()) f(state);
    };
}

// A function-local static is built on first use, so a caller that sets the hook during static
// initialization already finds it constructed. It stays empty until SetPoolInit fills it.
std::function<void()>& PoolInitHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

// One hook serves all routes; a later call replaces the earlier one.
void GameLogin::SetPoolInit(std::function<void()> poolInit) {
    ENGINE_SLOT_STATIC(GameLogin, SetPoolInit, poolInit);
    PoolInitHook() = std::move(poolInit);
}

// Both steps must be non-null, because InitLogin subscribes to them at once.
GameLogin::GameLogin(std::shared_ptr<IGetPreLoginProperty> prelogin, std::shared_ptr<ILoginLoginServer> login)
    : mPreLogin(std::move(prelogin)), mLogin2LoginServer(std::move(login)) {
    ENGINE_SLOT_CTOR(GameLogin, mPreLogin, mLogin2LoginServer);
    InitLogin();
}

void GameLogin::InitLogin() {
    ENGINE_SLOT(GameLogin, InitLogin);
    mPreLogin->RegistStateCallBack(While(mAlive_, [this](int s) { OnPreLogin(s); }));
    mLogin2LoginServer->RegistStateCallBack(While(mAlive_, [this](int s) { OnLoginServer(s); }));
}

void GameLogin::Init() {
    ENGINE_SLOT(GameLogin, Init);
}

// para goes no further than this call, and the outcome arrives through the state callback, not
// from here.
void GameLogin::Login(const std::any& para) {
    ENGINE_SLOT(GameLogin, Login, para);
    mPreLogin->Login();
}

void GameLogin::LoginOut(const std::any& para) {
    ENGINE_SLOT(GameLogin, LoginOut, para);
    mPreLogin->LogOut();
}

void GameLogin::Logout() {
    ENGINE_SLOT(GameLogin, Logout);
    mPreLogin->LogOut();
}

std::string GameLogin::Name() {
    ENGINE_SLOT(GameLogin, Name);
    return mPreLogin->mName();
}

std::string GameLogin::Avator() {
    ENGINE_SLOT(GameLogin, Avator);
    return mPreLogin->mAvator();
}

std::string GameLogin::Account() {
    ENGINE_SLOT(GameLogin, Account);
    return mPreLogin->GetLoginData().account();
}

eLoginType GameLogin::LoginType() {
    ENGINE_SLOT(GameLogin, LoginType);
    return mPreLogin->mLoginType();
}

// A failed pre-login passes its own code on unchanged, so the listener can tell the causes apart.
// The request is built only after success, when the pre-login has its answer.
void GameLogin::OnPreLogin(int state) {
    ENGINE_SLOT(GameLogin, OnPreLogin, state);
    if (state != eSuccess) {
        DoCallBack(state);
        return;
    }
    mLogin2LoginServer->Login(mPreLogin->GetLoginData());
}

void GameLogin::OnLoginServer(int state) {
    ENGINE_SLOT(GameLogin, OnLoginServer, state);
    if (state != eSuccess) {
        DoCallBack(state);
        return;
    }
    GameLobby& lobby = GameLobby::Instance();
    // Subscribed before LobbyEnter, so an answer given during that call is not missed.
    lobby.RegistStateCallBack(While(mAlive_, [this](int s) { OnLobby(s); }));
    lobby.LobbyEnter();
    // Runs once entering has been started, without waiting for the lobby's answer. An empty
    // std::function throws when called, hence the test.
    if (const auto& poolInit = PoolInitHook()) poolInit();
}

void GameLogin::OnLobby(int state) {
    ENGINE_SLOT(GameLogin, OnLobby, state);
    // For this attempt only.
    if (GameLobby::HasInstance()) GameLobby::Instance().RegistStateCallBack(nullptr);
    // Whatever code the lobby gives, the listener gets eEnterLobbyWrong. The message that follows
    // makes Login2LoginServerUseCache delete its stored reply.
    if (state != eSuccess) {
        DoCallBack(eEnterLobbyWrong);
        MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobbyFail);
        return;
    }
    DoCallBack(eSuccess);
}

GameLoginProcess::GameLoginProcess(std::shared_ptr<ILogin> login) : mLogin_(std::move(login)) {
    ENGINE_SLOT_CTOR(GameLoginProcess, mLogin_);
    mLogin_->RegistStateCallBack(While(mAlive_, [this](int s) { OnState(s); }));
}

// A zero mTween_ means no tween to kill. The tween's setter holds the stage item and not this
// object, so the kill here ends the bar's movement rather than protecting a pointer.
GameLoginProcess::~GameLoginProcess() {
    if (mTween_ != 0) engine::Tweens::Kill(mTween_);
}

void GameLoginProcess::Init() {
    ENGINE_SLOT(GameLoginProcess, Init);
    mLogin_->Init();
}

void GameLoginProcess::Login(const std::any& para) {
    ENGINE_SLOT(GameLoginProcess, Login, para);
    ShowTips();
    // Only the start-up login runs behind the loading view; without one the bar is skipped.
    if (loading_view* view = loading_view::Instance()) {
        auto item = std::make_shared<StageItem>();
        view->UpdateProgress(ResUpdateStageItem(ResUpdateStage::Login, 1, item));
        // The bar follows time, not the login's real progress: it runs from 0 to 1 over 3.0
        // whatever the steps do. It has to start before the login below, since a success reported
        // during that call must find the id in mTween_ to stop it.
        mTween_ = engine::Tweens::Value<float>(0.f, 1.f, 3.0, [item](float v) { item->SetProgress(v); }).id();
    }
    mLogin_->Login(para);
}

void GameLoginProcess::ShowTips() {
    ENGINE_SLOT(GameLoginProcess, ShowTips);
    const eLoginType type = mLogin_->LoginType();
    if (type == eLoginType::eFaceBook) engine::DeviceBridge::ShowToast(Localization::GetStr("LOGIN_LNG_08"));
    else if (type == eLoginType::eGoogle) engine::DeviceBridge::ShowToast(Localization::GetStr("LOGIN_LNG_07"));
}

void GameLoginProcess::OnState(int state) {
    ENGINE_SLOT(GameLoginProcess, OnState, state);
    // A failure leaves the tween and its id in place; success kills it here, otherwise the
    // destructor does.
    if (state == eSuccess && mTween_ != 0) {
        engine::Tweens::Kill(mTween_);
        mTween_ = 0;
    }
    DoCallBack(state);
}

void GameLoginProcess::LoginOut(const std::any& para) {
    ENGINE_SLOT(GameLoginProcess, LoginOut, para);
    mLogin_->LoginOut(para);
}

std::string GameLoginProcess::Name() {
    ENGINE_SLOT(GameLoginProcess, Name);
    return mLogin_->Name();
}

std::string GameLoginProcess::Avator() {
    ENGINE_SLOT(GameLoginProcess, Avator);
    return mLogin_->Avator();
}

std::string GameLoginProcess::Account() {
    ENGINE_SLOT(GameLoginProcess, Account);
    return mLogin_->Account();
}

eLoginType GameLoginProcess::LoginType() {
    ENGINE_SLOT(GameLoginProcess, LoginType);
    return mLogin_->LoginType();
}

GameLoginHideMs::GameLoginHideMs(std::shared_ptr<ILogin> login) : mLogin_(std::move(login)) {
    ENGINE_SLOT_CTOR(GameLoginHideMs, mLogin_);
    mLogin_->RegistStateCallBack(While(mAlive_, [this](int s) { OnState(s); }));
}

void GameLoginHideMs::Init() {
    ENGINE_SLOT(GameLoginHideMs, Init);
    mLogin_->Init();
}

void GameLoginHideMs::Login(const std::any& para) {
    ENGINE_SLOT(GameLoginHideMs, Login, para);
    // Shown before the login starts. If the inner route answered during the call and the mask came
    // afterwards, the hide would run first and the mask would stay up.
    MsgHideView::SetShow(Id, des, true);
    mLogin_->Login(para);
}

void GameLoginHideMs::OnState(int state) {
    ENGINE_SLOT(GameLoginHideMs, OnState, state);
    // The mask goes down on success and failure alike, and before the state is passed on: a
    // listener that starts another login at once would otherwise have its new mask removed, as
    // both use the same Id and des.
    MsgHideView::SetShow(Id, des, false);
    DoCallBack(state);
}

void GameLoginHideMs::LoginOut(const std::any& para) {
    ENGINE_SLOT(GameLoginHideMs, LoginOut, para);
    mLogin_->LoginOut(para);
}

std::string GameLoginHideMs::Name() {
    ENGINE_SLOT(GameLoginHideMs, Name);
    return mLogin_->Name();
}

std::string GameLoginHideMs::Avator() {
    ENGINE_SLOT(GameLoginHideMs, Avator);
    return mLogin_->Avator();
}

std::string GameLoginHideMs::Account() {
    ENGINE_SLOT(GameLoginHideMs, Account);
    return mLogin_->Account();
}

eLoginType GameLoginHideMs::LoginType() {
    ENGINE_SLOT(GameLoginHideMs, LoginType);
    return mLogin_->LoginType();
}

}  // namespace poke

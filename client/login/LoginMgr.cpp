/*
 * Owns one login route per type and decides whether, how and with which one a login starts. Login
 * passes the back-off check, picks the route, may wrap it in a presentation decorator and listens
 * for its state. Failures come back through OnLoginState, while success is recorded when eLoginSuc
 * arrives on the bus. That record is the stored type name, which AutoLogin reads at the next start
 * and Logout deletes.
 */
#include "client/login/LoginMgr.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleBase.h"
#include "client/login/FaceBookPreLogin.h"
#include "client/login/GameLogin.h"
#include "client/login/GooglePreLogin.h"
#include "client/login/Login2LoginServer.h"
#include "client/login/PreLogin.h"
#include "client/ui/UIManager.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceVerify.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"

namespace poke {

namespace {

constexpr const char* kLoginView = "login_view";
constexpr const char* kNotifyView = "notify_view";

// Joins the two halves of a route: the platform step that yields the identity, and the
// login-server step that uses it.
std::shared_ptr<ILogin> Route(std::shared_ptr<IGetPreLoginProperty> prelogin) {
    return std::make_shared<GameLogin>(std::move(prelogin), std::make_shared<Login2LoginServerUseCache>());
}

}  // namespace

LoginMgr::~LoginMgr() {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eLoginSuc, this);
}

void LoginMgr::Init() {
    ENGINE_SLOT_OVERRIDE(LoginMgr, poke::SingleBase, Init);
    mLogins_[eLoginType::eGuist] = Route(std::make_shared<GuistPreLogin>());
    mLogins_[eLoginType::eGoogle] = Route(std::make_shared<GooglePreLogin>());
    // The chain runs from the outside in: a usable cache file answers at once, otherwise the inner
    // step signs in and saves the result for 7 days. Reader and writer must name the same file, or
    // the cache would never be found. FacebookLogin keeps a separate file.
    mLogins_[eLoginType::eFaceBook] = Route(std::make_shared<FaceBookPreloginUseCache>(
        "facebookcache.txt",
        std::make_shared<PreLoginSaveCache>("facebookcache.txt", std::make_shared<FaceBookPreLogin>(), 7)));
    mLogins_[eLoginType::eApple] = Route(std::make_shared<PreLoginUseCache>(
        "applecache.txt",
        std::make_shared<PreLoginSaveCache>("applecache.txt", std::make_shared<ApplePreLogin>(), 10000)));
    // The list must match the entries set above, since operator[] would insert a null route for a
    // type that has none.
    for (eLoginType t : {eLoginType::eGuist, eLoginType::eGoogle, eLoginType::eFaceBook, eLoginType::eApple})
        mLogins_[t]->Init();
    MsgMgr::Instance().Regist(eMsg::eLoginSuc, this);
}

// The empty body leaves the instance in place on a release request, so the routes and
// mCurrentLogin are still there after Logout has released the other singletons.
void LoginMgr::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(LoginMgr, poke::Singleton<poke::LoginMgr>, ReleaseIns);
}

void LoginMgr::Login(eLoginType type, const std::any& para) {
    ENGINE_SLOT(LoginMgr, Login, type, para);
    // Comes first, so a refused login leaves the current route and its decorator untouched.
    if (!CheckCanLogin()) return;
    auto route = mLogins_.find(type);
    if (route == mLogins_.end()) {
        CustomDebug::LogError("failed to log in: no route of login type " + std::to_string(int(type)));
        return;
    }
    mCurrentLogin = route->second;
    // Gives null for an empty para or one of another type, which then falls through to the plain
    // route.
    const eLoginEffect* effect = std::any_cast<eLoginEffect>(&para);
    if (effect && *effect == eLoginEffect::eProcessMove) mEffectLogin_ = std::make_shared<GameLoginProcess>(mCurrentLogin);
    else if (effect && *effect == eLoginEffect::eHideMs) mEffectLogin_ = std::make_shared<GameLoginHideMs>(mCurrentLogin);
    else mEffectLogin_ = mCurrentLogin;
    std::weak_ptr<bool> alive = mAlive_;
    // Registered before Login starts, because a step may report inside that call, as GuistPreLogin
    // does. The weak flag stops a late report from reaching a destroyed manager.
    mEffectLogin_->RegistStateCallBack([this, alive](int state) {
        if (!alive.expired()) OnLoginState(state);
    });
    // Held for the call: a login started inside it may replace the decorator.
    std::shared_ptr<ILogin> started = mEffectLogin_;
    started->Login(para);
}

void LoginMgr::OnLoginState(int state) {
    ENGINE_SLOT(LoginMgr, OnLoginState, state);
    // Success needs nothing here; HandleMsg saves the login type when eLoginSuc arrives.
    if (state == eSuccess) return;
    CustomDebug::LogError("login failed with state " + std::to_string(state));
    ShowTips(Localization::GetStr("LOGIN_LNG_09"));
    OpenByName(kLoginView);
    // Opened after the login view, so during maintenance the player gets both the toast and the
    // notice.
    if (state == eServerCrashMaintain) OpenByName(kNotifyView);
}

// Tells whether a login may start now, and shows the reason if not. With mNextLoginTime at 120, a
// try at 100 or exactly 120 seconds is refused, and one at 120.5 clears the back-off and passes.
bool LoginMgr::CheckCanLogin() {
    ENGINE_SLOT(LoginMgr, CheckCanLogin);
    if (engine::Time::realtimeSinceStartup() > mNextLoginTime) {
        mNextLoginTime = 0;
        mLoginMs.reset();
        return true;
    }
    // Maintenance has its own view; other back-offs show the stored message key in a box.
    if (mLoginState == eServerCrashMaintain) {
        OpenByName(kNotifyView);
        return false;
    }
    UIManager::Instance().OpenMessageBox(Localization::GetStr("NET_6"), Localization::GetStr(mLoginMs.value_or("")),
                                         [] {}, Localization::GetStr("SHARED_21"), nullptr, "", nullptr);
    return false;
}

void LoginMgr::ShowTips(const std::string& text) {
    ENGINE_SLOT(LoginMgr, ShowTips, text);
    engine::DeviceBridge::ShowToast(text);
}

void LoginMgr::AutoLogin() {
    ENGINE_SLOT(LoginMgr, AutoLogin);
    CustomDebug::Log("auto login");
    if (engine::Settings::HasKey(LOGINAUTOSAVE)) {
        auto type = ParseLoginType(engine::Settings::GetString(LOGINAUTOSAVE));
        // A guest login is not repeated automatically. A stored "eGoogle" starts Google again,
        // while "eGuist" or an unknown name leads to the login view.
        if (type && *type != eLoginType::eGuist) {
            Login(*type, eLoginEffect::eProcessMove);
            return;
        }
    }
    OpenByName(kLoginView);
}

void LoginMgr::Logout(const std::any& ob) {
    ENGINE_SLOT(LoginMgr, Logout, ob);
    // Null when no login was started in this run. The plain route is used rather than the
    // decorator, so the sign-out reaches it directly.
    if (mCurrentLogin) mCurrentLogin->LoginOut(ob);
    SaveCurrentLogin(false);
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginOut);
    UIManager::Instance().CloseAll();
    SingleBase::ReleaseAll();
    MonoSingletonBase::ReleaseAll();
    // Must come after CloseAll, which would otherwise close the login view again.
    OpenByName(kLoginView);
}

// Saving with no current route writes nothing and leaves an older entry as it is; passing false
// deletes the entry in either case.
void LoginMgr::SaveCurrentLogin(bool save) {
    ENGINE_SLOT(LoginMgr, SaveCurrentLogin, save);
    if (save && mCurrentLogin) engine::Settings::SetString(LOGINAUTOSAVE, LoginTypeName(mCurrentLogin->LoginType()));
    else if (!save) engine::Settings::DeleteKey(LOGINAUTOSAVE);
    if (mCurrentLogin) CustomDebug::Log(std::string("currentLoginTyep:") + LoginTypeName(mCurrentLogin->LoginType()));
}

bool LoginMgr::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(LoginMgr, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eLoginSuc) SaveCurrentLogin(true);
    // Returns false even for eLoginSuc, so the message is not marked as consumed.
    return false;
}

void LoginMgr::GetFriendsList() {
    ENGINE_SLOT(LoginMgr, GetFriendsList);
}

// A failure is logged and becomes an empty string, so callers receive a string in both cases.
std::string LoginMgr::GetDeviceVerify(const std::string& text) {
    ENGINE_SLOT_STATIC(LoginMgr, GetDeviceVerify, text);
    auto token = engine::DeviceVerify::Token(text);
    if (!token) {
        CustomDebug::LogError("failed to make the device-verify token: " + token.error().message);
        return "";
    }
    return std::move(token).value();
}

void LoginMgr::OpenByName(const std::string& name) {
    ENGINE_SLOT_STATIC(LoginMgr, OpenByName, name);
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) CustomDebug::LogWarning(opened.error().message);
}

}  // namespace poke

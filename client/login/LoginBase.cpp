/*
 * Signs a player in with a platform identity and sends the login-server request from the same
 * object. Login opens the waiting view, obtains an account and token from the device, Google or
 * Facebook, builds the request with GetLogin and passes it to Send; the server's reply is not
 * handled here. Google answers through the message bus and Facebook through callbacks, so both
 * continue after Login has returned. Init must come before Login, because it sets the type that
 * LoginType reports and, for Google, registers the handler that receives the answer.
 */
#include "client/login/LoginBase.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "client/content/CacheFileUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleBase.h"
#include "client/lobby/GameLobby.h"
#include "client/login/FaceBookPreLogin.h"
#include "client/login/GooglePreLogin.h"
#include "client/login/LoginData.h"
#include "client/login/LoginMgr.h"
#include "client/login/PreLogin.h"
#include "client/net/NetMgr.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {

using engine::FacebookSignIn;

// The failure paths of the Google and Facebook logins send eLoginHideClose after this view was
// opened, so a new failure path needs that message too.
constexpr const char* kHideView = "login_hide_view";

// Wraps a callback so that it does nothing once the owner of alive is destroyed. The wrapper holds
// only a weak_ptr, so a pending SDK call does not extend the owner's life, and a captured this is
// not touched after the flag has gone. The check is made once, on entry to the callback.
template <class F>
auto Guarded(const std::shared_ptr<bool>& alive, F f) {
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... args) {
        if (weak.expired()) return;
        f(std::forward<decltype(args)>(args)...);
    };
}

// Makes a token from the current time on every call, which is why the Facebook cache stores the id
// and name but no token.
std::string NewToken() { return LoginMgr::GetDeviceVerify(GameLobby::GetTimeSpan()); }

}  // namespace

std::string LoginBase::Name() {
    ENGINE_SLOT(LoginBase, Name);
    return mName_;
}

std::string LoginBase::Avator() {
    ENGINE_SLOT(LoginBase, Avator);
    return mAvator_;
}

std::string LoginBase::Account() {
    ENGINE_SLOT(LoginBase, Account);
    return {};
}

eLoginType LoginBase::LoginType() {
    ENGINE_SLOT(LoginBase, LoginType);
    return mLoginType_;
}

void LoginBase::RegistStateCallBack(StateCallBack callBack) {
    ENGINE_SLOT(LoginBase, RegistStateCallBack, callBack);
    mStateCallBack_ = std::move(callBack);
}

void LoginBase::Init() { ENGINE_SLOT(LoginBase, Init); }

void LoginBase::Login(const std::any& para) { ENGINE_SLOT(LoginBase, Login, para); }

// The order matters: eLoginOut goes out while the views and singletons still exist, so subscribers
// can react to it, and the singletons go last because the two calls before them use MsgMgr and
// UIManager.
void LoginBase::LoginOut(const std::any& para) {
    ENGINE_SLOT(LoginBase, LoginOut, para);
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginOut);
    UIManager::Instance().CloseAll();
    SingleBase::ReleaseAll();
    MonoSingletonBase::ReleaseAll();
}

account::Login LoginBase::GetLogin(const std::string& account, eLoginType loginType, const std::string& token) {
    ENGINE_SLOT_STATIC(LoginBase, GetLogin, account, loginType, token);
    return LoginData::Request(account, loginType, token);
}

// Without a registered callback the state is dropped. The guest and Google logins never call this;
// Facebook reports only its failures through it.
void LoginBase::CallState(int state) {
    ENGINE_SLOT(LoginBase, CallState, state);
    if (mStateCallBack_) mStateCallBack_(state);
}

// A view that fails to open is only logged, and the login goes on without it.
void LoginBase::OpenHideView() {
    ENGINE_SLOT_STATIC(LoginBase, OpenHideView);
    auto opened = UIManager::Instance().OpenView(kHideView);
    if (!opened) CustomDebug::LogWarning(opened.error().message);
}

void LoginBase::Send(const account::Login& request, bool showHide) {
    ENGINE_SLOT_STATIC(LoginBase, Send, request, showHide);
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, &request, showHide);
}

void GuistLogin::Init() {
    ENGINE_SLOT_OVERRIDE(GuistLogin, poke::LoginBase, Init);
    mLoginType_ = eLoginType::eGuist;
}

// Runs to the end in one call, with no platform answer to wait for. The device id serves as the
// account here, and LoginData::Request also puts it into the request's device id field.
void GuistLogin::Login(const std::any& para) {
    ENGINE_SLOT_OVERRIDE(GuistLogin, poke::LoginBase, Login, para);
    OpenHideView();
    const std::string token = NewToken();
    const std::string device = engine::DeviceBridge::UniqueId();
    const account::Login request = GetLogin(device, eLoginType::eGuist, token);
    CustomDebug::Log("guest login, device id:" + device);
    Send(request, false);
}

// The bus was given a plain this in Init, so the entry must be removed before the object goes.
// HasInstance covers the case where the bus no longer exists, as can happen during shutdown.
GoogleLogin::~GoogleLogin() {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGoogleLogin, this);
}

void GoogleLogin::Init() {
    ENGINE_SLOT_OVERRIDE(GoogleLogin, poke::LoginBase, Init);
    CustomDebug::Log("Init google login");
    mLoginType_ = eLoginType::eGoogle;
    MsgMgr::Instance().Regist(eMsg::eGoogleLogin, this);
}

// Only starts the sign-in. The request to the login server is sent later, from TakeAnswer, when
// eGoogleLogin arrives in HandleMsg.
void GoogleLogin::Login(const std::any& para) {
    ENGINE_SLOT_OVERRIDE(GoogleLogin, poke::LoginBase, Login, para);
    CustomDebug::Log("Login click");
    OpenHideView();
    engine::DeviceBridge::ShowToast("GoogleLogin");
    engine::GoogleSignIn::Login(0, GooglePreLogin::kReceiver, GooglePreLogin::kMethod, GooglePreLogin::SPLIT);
}

// The base ends the game session first, then the Google session is closed. TakeAnswer also calls
// this when the answer holds no separator.
void GoogleLogin::LoginOut(const std::any& para) {
    ENGINE_SLOT_OVERRIDE(GoogleLogin, poke::LoginBase, LoginOut, para);
    LoginBase::LoginOut(para);
    CustomDebug::Log("google login out......");
    engine::GoogleSignIn::LoginOut();
}

bool GoogleLogin::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GoogleLogin, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eGoogleLogin) return false;
    // The pointer form of any_cast gives null instead of throwing when extra holds something other
    // than a std::string. Such a message is treated as an empty answer.
    const std::string* text = std::any_cast<std::string>(&extra);
    // TakeAnswer throws when there are too few parts. Catching it here keeps the exception out of
    // the bus and still sends the message that closes the waiting view.
    try {
        TakeAnswer(text ? *text : std::string());
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("failed to take the Google sign-in answer: ") + e.what());
        MsgMgr::Instance().SendMsg(0, eMsg::eLoginHideClose);
    }
    return true;
}

// Splits the answer into name, avatar, account and token, in that order. There are two kinds of
// failure: no separator at all means the sign-in failed and logs out, while one or two separators
// mean a damaged answer and throw.
void GoogleLogin::TakeAnswer(const std::string& text) {
    ENGINE_SLOT(GoogleLogin, TakeAnswer, text);
    const std::string sep = GooglePreLogin::SPLIT;
    if (text.find(sep) == std::string::npos) {
        CustomDebug::LogError("google login error!");
        engine::DeviceBridge::ShowToast(kFailToast);
        LoginOut({});
        MsgMgr::Instance().SendMsg(0, eMsg::eLoginHideClose);
        return;
    }
    std::vector<std::string> parts;
    size_t from = 0;
    // Each round cuts the text before the next separator and moves past it. With "##" as separator
    // and "A##B" as text, at is 1, the part is "A" and from becomes 3; no further match is found,
    // so the loop ends. Two separators in a row yield an empty part, so positions do not shift.
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
    // The text after the last separator has no match of its own, so it is added here; in the
    // example above it is "B". Three separators therefore give the four parts needed.
    parts.push_back(text.substr(from));
    // A broken answer must not read past its parts.
    if (parts.size() < 4) throw std::runtime_error(std::to_string(parts.size()) + " parts, 4 expected");
    // The fields are written only after the count check, so a damaged answer leaves the previous
    // name and avatar in place. Parts beyond the fourth are ignored.
    mName_ = parts[0];
    mAvator_ = parts[1];
    Send(GetLogin(parts[2], eLoginType::eGoogle, parts[3]), false);
}

void FacebookLogin::Init() {
    ENGINE_SLOT_OVERRIDE(FacebookLogin, poke::LoginBase, Init);
    mLoginType_ = eLoginType::eFaceBook;
    mFrids.clear();
    // Sets capacity only; a longer friend list simply makes the vector grow.
    mFrids.reserve(30);
}

void FacebookLogin::Login(const std::any& para) {
    ENGINE_SLOT_OVERRIDE(FacebookLogin, poke::LoginBase, Login, para);
    OpenHideView();
    // The SDK is initialised once per run. A later login finds it ready and continues at once
    // instead of waiting for the callback below.
    if (FacebookSignIn::IsInitialized()) {
        FacebookSignIn::ActivateApp();
        Continue();
        return;
    }
    FacebookSignIn::Init(Guarded(mAlive_, [this] {
        // The callback arriving does not prove success, so the SDK is asked again before it is
        // used.
        if (!FacebookSignIn::IsInitialized()) {
            // The number comes from this class's own eState, where 1 means a failed init; in
            // eProcessState 1 is eWebConnectWrong. A receiver must not mix the two enums.
            CallState(eInitWrong);
            TipsMessage::Open("facebook init is wrong!", 5);
            MsgMgr::Instance().SendMsg(0, eMsg::eLoginHideClose);
            return;
        }
        FacebookSignIn::ActivateApp();
        Continue();
    }));
}

// Chooses between the cached identity and a full sign-in. Both paths end in Send with a new token.
void FacebookLogin::Continue() {
    ENGINE_SLOT(FacebookLogin, Continue);
    const auto cache = CacheFileUtil::ReadFile<PreLoginCache>(CACHEPATH);
    // The cache holds its expiry in seconds, so the milliseconds are divided as a double to keep
    // the fraction: 5500 ms becomes 5.5, and a stamp of 5 has then expired.
    const double now = double(engine::Clock::Instance().UtcNowMs()) / 1000.0;
    // The SDK session is required as well as a valid stamp, so the file alone cannot sign in a
    // user who has since signed out of Facebook.
    if (!cache.id.empty() && cache.time >= now && FacebookSignIn::IsLoggedIn()) {
        CustomDebug::Log("use cache login.......................");
        mName_ = cache.name;
        // The address is rebuilt from the id, because the cache this class writes leaves the
        // avator field unset.
        mAvator_ = FaceBookPreLogin::PictureUrl(cache.id);
        Send(GetLogin(cache.id, eLoginType::eFaceBook, NewToken()), true);
        return;
    }
    CustomDebug::Log("use normal login.......................");
    FacebookSignIn::LogInWithReadPermissions(
        {"public_profile", "email", "user_friends"},
        Guarded(mAlive_, [this](const FacebookSignIn::LoginResult& result) { OnSignIn(result); }));
}

// Checks the result from the general to the particular: an SDK error, then a cancel by the user,
// then a missing user id. Each ends in Fail with the same state, so only the log tells them apart.
void FacebookLogin::OnSignIn(const engine::FacebookSignIn::LoginResult& result) {
    ENGINE_SLOT(FacebookLogin, OnSignIn, result);
    if (!result.error.empty()) {
        CustomDebug::Log("failed to sign in to Facebook: " + result.error);
        // Drops a session that outlived the error, so that Continue does not count it as signed in
        // on the next attempt.
        if (FacebookSignIn::IsLoggedIn()) FacebookSignIn::LogOut();
        Fail(eLoginWrong);
        return;
    }
    auto cancelled = result.values.find("cancelled");
    if (cancelled != result.values.end() && cancelled->second == "true") {
        CustomDebug::Log("user cancelled");
        Fail(eLoginWrong);
        return;
    }
    auto user = result.values.find("user_id");
    if (user == result.values.end()) {
        CustomDebug::Log("raw dic content:" + FaceBookPreLogin::PrintFBResult(result.values));
        CustomDebug::Log("didn't has user id!");
        Fail(eLoginWrong);
        return;
    }
    const std::string userId = user->second;
    CustomDebug::Log("facebook back info:" + userId);
    mAvator_ = FaceBookPreLogin::PictureUrl(userId);
    // The user id is captured by value, because result is only a reference and may be gone when
    // the graph answer arrives.
    FacebookSignIn::GraphGet("/me", Guarded(mAlive_, [this, userId](const FacebookSignIn::GraphResult& me) {
        if (!me.error.empty()) {
            CustomDebug::Log("face login get name wrong");
            Fail(eGetMeWrong);
            return;
        }
        auto name = me.values.find("name");
        // A missing name is not an error: the login goes on with an empty one.
        mName_ = name == me.values.end() ? std::string() : name->second;
        Send(GetLogin(userId, eLoginType::eFaceBook, NewToken()), true);
        PreLoginCache cache;
        cache.id = userId;
        cache.name = mName_;
        // The cache is written when the request goes out, not when the server accepts it. It stays
        // valid for kCacheDays, 7 days.
        cache.time = CacheFileUtil::GetSaveTime(kCacheDays);
        CacheFileUtil::SaveFile(cache, CACHEPATH);
    }));
}

void FacebookLogin::Fail(int state) {
    ENGINE_SLOT(FacebookLogin, Fail, state);
    CallState(state);
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginHideClose);
}

void FacebookLogin::LoginOut(const std::any& para) {
    ENGINE_SLOT_OVERRIDE(FacebookLogin, poke::LoginBase, LoginOut, para);
    // The cache file is not deleted; the IsLoggedIn check in Continue decides whether it may be
    // used again.
    LoginBase::LoginOut(para);
    FacebookSignIn::LogOut();
}

void FacebookLogin::GetFriendsList() {
    ENGINE_SLOT(FacebookLogin, GetFriendsList);
    FacebookSignIn::GraphGet("/me/friends", Guarded(mAlive_, [this](const FacebookSignIn::GraphResult& answer) {
        // Returning before the clear keeps the previous list when the query fails. An answer
        // without usable data leaves the list empty.
        if (!answer.error.empty()) return;
        mFrids.clear();
        auto data = answer.values.find("data");
        // The false argument turns parse exceptions off. Malformed text yields a discarded value,
        // which fails the is_array check below.
        if (data == answer.values.end()) return;
        // The list travels as JSON text: an array of objects with an "id".
        const auto list = nlohmann::json::parse(data->second, nullptr, false);
        if (!list.is_array()) {
            CustomDebug::LogWarning("failed to read the friend list: \"data\" is not a JSON array");
            return;
        }
        for (const auto& friendEntry : list) {
            // The contains check must come before the lookup, since operator[] on a const object
            // requires the key to exist.
            if (!friendEntry.is_object() || !friendEntry.contains("id")) continue;
            const auto& id = friendEntry["id"];
            // An id that is not a string is stored as its JSON text, so the number 42 becomes
            // "42".
            mFrids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        }
    }));
}

}  // namespace poke

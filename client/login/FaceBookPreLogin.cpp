/*
 * Signs the player in through the Facebook SDK and reports one outcome code through DoCallBack.
 * Login makes sure the SDK is initialized, opens the permission dialog, checks its result, then
 * asks the Graph API for the name. The account, avatar and token are set before that last request,
 * and success is reported only after it. The second class signs in from a cached login instead and
 * accepts the cache only while the SDK still has a session. SDK callbacks in both are wrapped so
 * that they do nothing once the login object is gone.
 */
#include "client/login/FaceBookPreLogin.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginData.h"
#include "client/login/LoginMgr.h"
#include "engine/platform/Config.h"

namespace poke {

namespace {

using engine::FacebookSignIn;

// Keys whose values are credentials; their entries never reach a log.
bool IsSecretKey(std::string key) {
    // Lower-casing makes the match ignore case, and a part matches anywhere in the key:
    // "Access_Token" is caught by "token". The unsigned char parameter matters, as tolower is
    // undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* part : {"token", "secret", "session", "password", "signed", "signature", "code", "nonce"})
        if (key.find(part) != std::string::npos) return true;
    return false;
}

// Wraps a callback that captures a raw this. It holds only a weak reference to the alive flag, so
// a pending callback neither extends the flag's life nor runs after the flag is gone.
template <class F>
auto Guarded(const std::shared_ptr<bool>& alive, F f) {
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... args) {
        if (weak.expired()) return;
        f(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

FaceBookPreLogin::FaceBookPreLogin() {
    ENGINE_SLOT_CTOR(FaceBookPreLogin);
    mLoginType_ = eLoginType::eFaceBook;
}

void FaceBookPreLogin::Login() {
    ENGINE_SLOT(FaceBookPreLogin, Login);
    InitFB([this] { InitDown(); });
}

void FaceBookPreLogin::LogOut() {
    ENGINE_SLOT_OVERRIDE(FaceBookPreLogin, poke::PreLoginBase, LogOut);
    PreLoginBase::LogOut();
    FacebookSignIn::LogOut();
}

// Runs the continuation only with an initialized SDK: at once if it is ready, otherwise from the
// Init callback. If initialization fails, eFBInitWrong is reported and the continuation is never
// called.
void FaceBookPreLogin::InitFB(std::function<void()> continuation) {
    ENGINE_SLOT(FaceBookPreLogin, InitFB, continuation);
    if (FacebookSignIn::IsInitialized()) {
        FacebookSignIn::ActivateApp();
        continuation();
        return;
    }
    FacebookSignIn::Init(Guarded(mAlive_, [this, continuation = std::move(continuation)] {
        // Init's callback carries no result, so success has to be asked for here.
        if (!FacebookSignIn::IsInitialized()) {
            DoCallBack(eFBInitWrong);
            return;
        }
        FacebookSignIn::ActivateApp();
        continuation();
    }));
}

void FaceBookPreLogin::InitDown() {
    ENGINE_SLOT(FaceBookPreLogin, InitDown);
    FacebookSignIn::LogInWithReadPermissions(
        {"public_profile", "email"},
        Guarded(mAlive_, [this](const FacebookSignIn::LoginResult& result) { LoginCallBack(result); }));
}

void FaceBookPreLogin::LoginCallBack(const engine::FacebookSignIn::LoginResult& result) {
    ENGINE_SLOT(FaceBookPreLogin, LoginCallBack, result);
    if (!CheckLoginSuc(result)) {
        DoCallBack(eFBLoginWrong);
        return;
    }
    // CheckLoginSuc accepts a result only if it has a user_id, so at() finds the key.
    const std::string userId = result.values.at("user_id");
    CustomDebug::Log("facebook back info:" + userId);
    mAccount_ = userId;
    mAvator_ = PictureUrl(userId);
    PlayerInfoUtil::SetAvataURL(mAvator_);
    mToken_ = LoginMgr::GetDeviceVerify(GameLobby::GetTimeSpan());
    // The name needs a second request, so the outcome is still open when this method returns. An
    // error there fails the whole login with eFBGetMeWrong, although the dialog itself succeeded.
    FacebookSignIn::GraphGet("/me", Guarded(mAlive_, [this](const FacebookSignIn::GraphResult& me) {
        if (!me.error.empty()) {
            CustomDebug::Log("face login get name wrong");
            DoCallBack(eFBGetMeWrong);
            return;
        }
        auto name = me.values.find("name");
        // A reply without a name is not a failure: the name is left empty and the login still
        // succeeds.
        mName_ = name == me.values.end() ? std::string() : name->second;
        CustomDebug::Log("face me info:" + PrintFBResult(me.values));
        CustomDebug::Log(std::string("face book is login:") + (FacebookSignIn::IsLoggedIn() ? "true" : "false"));
        DoCallBack(eSuccess);
    }));
}

// Checks in order for an error, a cancellation and a user id. A result with neither an error nor a
// cancellation still fails if it has no user_id, because the account and avatar are built from it.
bool FaceBookPreLogin::CheckLoginSuc(const engine::FacebookSignIn::LoginResult& result) {
    ENGINE_SLOT(FaceBookPreLogin, CheckLoginSuc, result);
    if (!result.error.empty()) {
        CustomDebug::Log("failed to sign in to Facebook: " + result.error);
        return false;
    }
    auto cancelled = result.values.find("cancelled");
    if (cancelled != result.values.end() && cancelled->second == "true") {
        CustomDebug::Log("user cancelled");
        return false;
    }
    if (result.values.count("user_id")) return true;
    CustomDebug::Log("didn't has user id, raw dic content:" + PrintFBResult(result.values));
    return false;
}

// Builds one "key:value" line per entry and leaves out keys that IsSecretKey matches: an "id" of
// 42 beside an "access_token" gives just "id:42".
std::string FaceBookPreLogin::PrintFBResult(const Values& values) {
    ENGINE_SLOT_STATIC(FaceBookPreLogin, PrintFBResult, values);
    std::string out;
    for (const auto& [key, value] : values) {
        if (IsSecretKey(key)) continue;
        out += key + ":" + value + "\n";
    }
    return out;
}

std::string FaceBookPreLogin::PictureUrl(const std::string& userId) {
    ENGINE_SLOT_STATIC(FaceBookPreLogin, PictureUrl, userId);
    const std::string host = engine::Config::GetString("login.facebookGraphHost", "graph.facebook.com");
    return "https://" + host + "/" + userId + "/picture?type=large";
}

FaceBookPreloginUseCache::FaceBookPreloginUseCache(std::string readPath, std::shared_ptr<PreLoginBase> login)
    : PreLoginUseCache(std::move(readPath), std::move(login)) {
    ENGINE_SLOT_CTOR(FaceBookPreloginUseCache, _mReadPath, mLogin_);
}

void FaceBookPreloginUseCache::Login() {
    ENGINE_SLOT_OVERRIDE(FaceBookPreloginUseCache, poke::PreLoginUseCache, Login);
    if (FacebookSignIn::IsInitialized()) {
        PreLoginUseCache::Login();
        return;
    }
    // CanUseCache asks the SDK whether a user is signed in, so the cached login waits until
    // initialization is done. A failure is reported as eFBInitWrong without trying the cache.
    FacebookSignIn::Init(Guarded(mAlive_, [this] {
        if (!FacebookSignIn::IsInitialized()) {
            DoCallBack(eFBInitWrong);
            return;
        }
        PreLoginUseCache::Login();
    }));
}

bool FaceBookPreloginUseCache::CanUseCache(const PreLoginCache& cache) {
    ENGINE_SLOT_OVERRIDE(FaceBookPreloginUseCache, poke::PreLoginUseCache, CanUseCache, cache);
    // The base check comes first, and the SDK is asked only if that passes. A valid cache entry is
    // still refused once the Facebook session has ended.
    return PreLoginUseCache::CanUseCache(cache) && FacebookSignIn::IsLoggedIn();
}

}  // namespace poke

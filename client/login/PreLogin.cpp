/*
 * Implements the platform half of a login: each step obtains an account, name, avatar and token
 * and reports one state through DoCallBack. The cache classes wrap another step and present its
 * result as their own, so they can be stacked: the reader skips the inner step while the file is
 * valid, and the writer saves what the inner step delivered. Because GetLoginData and the getters
 * read the object's own fields, a wrapper must copy the inner state before it reports success.
 */
#include "client/login/PreLogin.h"

#include <utility>

#include "client/content/CacheFileUtil.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginData.h"
#include "client/login/LoginMgr.h"
#include "engine/device/DeviceBridge.h"
#include "engine/time/Clock.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Valid only after a successful Login, since account and token come from the fields that step
// fills. Route, version and package are read anew on each call.
account::Login PreLoginBase::GetLoginData() {
    ENGINE_SLOT(PreLoginBase, GetLoginData);
    account::Login data = LoginData::Request(mAccount_, mLoginType_, mToken_);
    data.set_routeid(LoginData::RouteId());
    data.set_version(LoginData::BigVersion());
    data.set_packagename(LoginData::PackageName());
    return data;
}

std::string PreLoginBase::mName() {
    ENGINE_SLOT(PreLoginBase, mName);
    return mName_;
}

std::string PreLoginBase::mAvator() {
    ENGINE_SLOT(PreLoginBase, mAvator);
    return mAvator_;
}

eLoginType PreLoginBase::mLoginType() {
    ENGINE_SLOT(PreLoginBase, mLoginType);
    return mLoginType_;
}

void PreLoginBase::LogOut() {
    ENGINE_SLOT(PreLoginBase, LogOut);
}

// Copies the five identity fields but not the registered callback, so each layer keeps its own
// listener.
void PreLoginBase::CopyState(const PreLoginBase& src, PreLoginBase& dest) {
    ENGINE_SLOT_STATIC(PreLoginBase, CopyState, src, dest);
    dest.mName_ = src.mName_;
    dest.mToken_ = src.mToken_;
    dest.mLoginType_ = src.mLoginType_;
    dest.mAvator_ = src.mAvator_;
    dest.mAccount_ = src.mAccount_;
}

// The key names must stay equal to those in from_json, or files already written lose those values
// when read.
void to_json(nlohmann::ordered_json& j, const PreLoginCache& c) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, to_json, "(ordered_json,PreLoginCache)", j, c);
    j = nlohmann::ordered_json{{"id", c.id}, {"name", c.name}, {"time", c.time}, {"avator", c.avator}};
}

void from_json(const nlohmann::ordered_json& j, PreLoginCache& c) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, from_json, "(ordered_json,PreLoginCache)", j, c);
    TakeCacheField(j, "id", c.id);
    TakeCacheField(j, "name", c.name);
    TakeCacheField(j, "time", c.time);
    TakeCacheField(j, "avator", c.avator);
}

PreLoginSaveCache::PreLoginSaveCache(std::string path, std::shared_ptr<PreLoginBase> login, int cacheDay)
    : _mSavePath(std::move(path)), _mCacheDay(cacheDay), mLogin_(std::move(login)) {
    ENGINE_SLOT_CTOR(PreLoginSaveCache, _mSavePath, mLogin_, cacheDay);
    // The wrapped step must not be null. Copying now passes on its login type before any login has
    // run.
    CopyState(*mLogin_, *this);
    // The wrapped step is owned here, so its callback never outlives this object.
    mLogin_->RegistStateCallBack([this](int state) { OnInnerState(state); });
}

void PreLoginSaveCache::Login() {
    ENGINE_SLOT(PreLoginSaveCache, Login);
    mLogin_->Login();
}

void PreLoginSaveCache::LogOut() {
    ENGINE_SLOT_OVERRIDE(PreLoginSaveCache, poke::PreLoginBase, LogOut);
    // The social SDK's sign-out sits in the wrapped step; the file stays.
    mLogin_->LogOut();
}

void PreLoginSaveCache::OnInnerState(int state) {
    ENGINE_SLOT(PreLoginSaveCache, OnInnerState, state);
    if (state == eSuccess) {
        // Copy, save, then report: an outer wrapper copies from this object during DoCallBack and
        // needs the new values by then. On failure both the fields and the file keep their former
        // content.
        CopyState(*mLogin_, *this);
        PreLoginCache cache;
        cache.avator = mAvator_;
        // The cache's id is the account. The token is left out, and CacheLogin makes a new one
        // when the file is used.
        cache.id = mAccount_;
        cache.name = mName_;
        cache.time = CacheFileUtil::GetSaveTime(_mCacheDay);
        CacheFileUtil::SaveFile(cache, _mSavePath);
    }
    DoCallBack(state);
}

PreLoginUseCache::PreLoginUseCache(std::string readPath, std::shared_ptr<PreLoginBase> login)
    : _mReadPath(std::move(readPath)), mLogin_(std::move(login)) {
    ENGINE_SLOT_CTOR(PreLoginUseCache, _mReadPath, mLogin_);
    // The cached path never runs the inner step, so the login type it reports is the one copied
    // here.
    CopyState(*mLogin_, *this);
    mLogin_->RegistStateCallBack([this](int state) { OnInnerState(state); });
}

// Signs in from the file when CanUseCache accepts it, otherwise runs the wrapped step, whose
// result arrives in OnInnerState.
void PreLoginUseCache::Login() {
    ENGINE_SLOT(PreLoginUseCache, Login);
    const auto cache = CacheFileUtil::ReadFile<PreLoginCache>(_mReadPath);
    if (CanUseCache(cache)) {
        // The fields must be set before CacheLogin, which reports success inside the call.
        mName_ = cache.name;
        mAvator_ = cache.avator;
        mAccount_ = cache.id;
        CacheLogin();
        return;
    }
    CustomDebug::Log("don't use cache login");
    mLogin_->Login();
}

void PreLoginUseCache::LogOut() {
    ENGINE_SLOT_OVERRIDE(PreLoginUseCache, poke::PreLoginBase, LogOut);
    mLogin_->LogOut();
}

bool PreLoginUseCache::CanUseCache(const PreLoginCache& cache) {
    ENGINE_SLOT(PreLoginUseCache, CanUseCache, cache);
    // Without an account there is nothing to sign in with, whatever the stamp says.
    if (cache.id.empty()) return false;
    // In seconds as the file holds them, so an expiry written as now compares
    // equal; a stamp that is not a number is never valid.
    const double now = double(engine::Clock::Instance().UtcNowMs()) / 1000.0;
    // With a stamp of 1000, a clock at 1000000 ms still passes, and one at 1000001 ms gives
    // 1000.001 and fails.
    return cache.time >= now;
}

// The token depends on the current time, so it is made here and not taken from the file.
void PreLoginUseCache::CacheLogin() {
    ENGINE_SLOT(PreLoginUseCache, CacheLogin);
    mToken_ = LoginMgr::GetDeviceVerify(GameLobby::GetTimeSpan());
    DoCallBack(eSuccess);
}

void PreLoginUseCache::OnInnerState(int state) {
    ENGINE_SLOT(PreLoginUseCache, OnInnerState, state);
    // A failed inner login leaves the fields unchanged; its state is passed on as it is.
    if (state == eSuccess) CopyState(*mLogin_, *this);
    DoCallBack(state);
}

void GuistPreLogin::Login() {
    ENGINE_SLOT(GuistPreLogin, Login);
    mLoginType_ = eLoginType::eGuist;
    std::string account = engine::DeviceBridge::WifiAddress();
    // The device id is used only when no Wi-Fi address is available. GuistLogin uses the device id
    // directly, so the two guest logins can send different accounts for one device.
    if (account.empty()) account = engine::DeviceBridge::UniqueId();
    mAccount_ = account;
    CustomDebug::Log("id:" + mAccount_);
    mToken_ = LoginMgr::GetDeviceVerify(GameLobby::GetTimeSpan());
    // Reports before Login returns, so the callback must already be registered.
    DoCallBack(eSuccess);
}

ApplePreLogin::ApplePreLogin() {
    ENGINE_SLOT_CTOR(ApplePreLogin);
    // Set in the constructor because the cache wrappers copy the type while they are being built,
    // long before Login runs.
    mLoginType_ = eLoginType::eApple;
}

void ApplePreLogin::Login() {
    ENGINE_SLOT(ApplePreLogin, Login);
    DoCallBack(eWebServerWrong);
}

void GuistCachePreLogin::Login() {
    ENGINE_SLOT(GuistCachePreLogin, Login);
    DoCallBack(eWebConnectWrong);
}

}  // namespace poke

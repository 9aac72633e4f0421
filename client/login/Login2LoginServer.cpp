/*
 * Trades a login request for the login server's reply and keeps accepted replies on disk. Three
 * classes nest: the outer one answers from the file if it fits, else asks the middle one, which
 * saves what the innermost one gets over HTTP. On both paths the lobby address goes to NetMgr and
 * the reply to RoleInfo before eSuccess is reported, so listeners find them in place. When
 * GameLogin announces that the lobby could not be entered, the file is deleted.
 */
#include "client/login/Login2LoginServer.h"

#include <utility>

#include "client/content/CacheFileUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/login/LoginData.h"
#include "client/login/LoginMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/UIManager.h"
#include "engine/device/KeyStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Together with the object's address this names the handler, so the same text must be used to
// register and to remove it.
constexpr const char* kCallBackName = "LoginServerCallBack";
constexpr int kCacheDays = 7;

// These texts are part of the cache key, so changing one makes files saved under the old text stop
// matching. A value outside the cases gives an empty text.
const char* EnvironmentName(eNetConnectType type) {
    switch (type) {
        case eNetConnectType::eLocal7: return "eLocal7";
        case eNetConnectType::eRemote10: return "eRemote10";
        case eNetConnectType::eLocal9: return "eLocal9";
        case eNetConnectType::eLocal202: return "eLocal202";
        case eNetConnectType::eLocalSelf: return "eLocalSelf";
        case eNetConnectType::eInternet: return "eInternet";
        case eNetConnectType::eInternetTest: return "eInternetTest";
        case eNetConnectType::eLocal129: return "eLocal129";
        case eNetConnectType::eReviewSever: return "eReviewSever";
        case eNetConnectType::eTestAws01: return "eTestAws01";
    }
    return "";
}

// Seconds since 1970 UTC, as the cache stamps hold them.
double UtcNowSeconds() {
    // Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5.
    return double(engine::Clock::Instance().UtcNowMs()) / 1000.0;
}

}  // namespace

// The names written here must match those from_json reads, or a field is lost between saving and
// loading.
void to_json(nlohmann::ordered_json& j, const LoginCache& c) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, to_json, "(ordered_json,LoginCache)", j, c);
    j = nlohmann::ordered_json{{"key", c.key},       {"token", c.token}, {"account", c.account}, {"id", c.id},
                               {"states", c.states}, {"message", c.message}, {"areaId", c.areaId},
                               {"ip", c.ip},         {"port", c.port},   {"time", c.time}};
}

void from_json(const nlohmann::ordered_json& j, LoginCache& c) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, from_json, "(ordered_json,LoginCache)", j, c);
    TakeCacheField(j, "key", c.key);
    TakeCacheField(j, "token", c.token);
    TakeCacheField(j, "account", c.account);
    TakeCacheField(j, "id", c.id);
    TakeCacheField(j, "states", c.states);
    TakeCacheField(j, "message", c.message);
    TakeCacheField(j, "areaId", c.areaId);
    TakeCacheField(j, "ip", c.ip);
    TakeCacheField(j, "port", c.port);
    TakeCacheField(j, "time", c.time);
}

Login2LoginSever::~Login2LoginSever() {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eHttpSendTimeOut, this);
}

void Login2LoginSever::Login(const account::Login& data) {
    ENGINE_SLOT(Login2LoginSever, Login, data);
    CustomDebug::Log("package:" + LoginData::PackageName());
    std::weak_ptr<bool> alive = mAlive_;
    NetMgr& net = NetMgr::Instance();
    // The handler takes a weak copy of mAlive_, so a reply that comes after this object is gone is
    // dropped.
    net.RegistHandle(eMsgId::CMD_C2S_ACCOUNT_LOGIN, NetHandler(this, kCallBackName, [this, alive](S2CMsgData d) {
                         if (!alive.expired()) LoginServerCallBack(d);
                     }),
                     true);
    net.SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, &data, true);
    MsgMgr::Instance().Regist(eMsg::eHttpSendTimeOut, this);
}

bool Login2LoginSever::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Login2LoginSever, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eHttpSendTimeOut) return false;
    const eMsgId* id = std::any_cast<eMsgId>(&extra);
    // Another request's final failure is not this login's.
    if (!id || *id != eMsgId::CMD_C2S_ACCOUNT_LOGIN) return false;
    // Unsubscribed before the state goes out: a listener may start a new login at once, and
    // removing the subscription afterwards would take away the new one.
    MsgMgr::Instance().UnRegist(eMsg::eHttpSendTimeOut, this);
    DoCallBack(eEnterLoginWrong);
    return false;
}

void Login2LoginSever::LoginServerCallBack(const S2CMsgData& reply) {
    ENGINE_SLOT(Login2LoginSever, LoginServerCallBack, reply);
    // Both subscriptions end before any outcome is reported, for the same reason as in HandleMsg,
    // and on failure as well as success.
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_C2S_ACCOUNT_LOGIN, NetHandleKey{this, kCallBackName});
    MsgMgr::Instance().UnRegist(eMsg::eHttpSendTimeOut, this);
    if (reply.errorCode != 0) {
        CustomDebug::LogError("failed to log in at the login server: error code " + std::to_string(reply.errorCode));
        DoCallBack(eLoginError);
        return;
    }
    auto decoded = MsgCodec::Decode<account::LoginRsp>(reply.ms, reply.ob.Span());
    if (!decoded) {
        CustomDebug::LogError("failed to read the login server's reply");
        DoCallBack(eLoginError);
        return;
    }
    const account::LoginRsp& rsp = decoded.value();
    if (rsp.states() != 0) {
        LoginMgr& mgr = LoginMgr::Instance();
        mgr.mLoginMs = rsp.messages();
        // retrytime counts from now, so the sum is a point on the start-up clock: 30 received at
        // 120 gives 150.
        mgr.mNextLoginTime = static_cast<float>(rsp.retrytime() + engine::Time::realtimeSinceStartup());
        // State 4 reports maintenance without opening a message box. Any other non-zero state
        // shows one, with the server's message used as a localization key. mLoginState is set
        // before the callback in both cases, so a listener can read it there.
        if (rsp.states() == 4) {
            mgr.mLoginState = eServerCrashMaintain;
            DoCallBack(eServerCrashMaintain);
            return;
        }
        UIManager::Instance().OpenMessageBox(Localization::GetStr("NET_6"), Localization::GetStr(rsp.messages()),
                                             [] {}, Localization::GetStr("SHARED_21"), nullptr, "", nullptr);
        mgr.mLoginState = eLoginStateError;
        DoCallBack(eLoginStateError);
        return;
    }
    NetMgr::Instance().mLobbyArea = rsp.area();
    // Has to come before the callback: the saving layer reads this reply from RoleInfo while it
    // handles eSuccess.
    RoleInfo::Instance().SetLoginAccount(rsp);
    CustomDebug::Log("lobby server:" + rsp.area().ip() + " port:" + std::to_string(rsp.area().port()));
    DoCallBack(eSuccess);
}

Login2LoginServerSaveCache::Login2LoginServerSaveCache() : mLogin_(std::make_shared<Login2LoginSever>()) {
    ENGINE_SLOT_CTOR(Login2LoginServerSaveCache);
    mLogin_->RegistStateCallBack([this](int state) { OnInnerState(state); });
}

void Login2LoginServerSaveCache::Login(const account::Login& data) {
    ENGINE_SLOT(Login2LoginServerSaveCache, Login, data);
    mLogin_->Login(data);
}

// Built from the current state, not from the request, so mCurrentLogin must already be the route
// that is logging in, both when saving and when checking. Without a current login, type and
// account are empty: version "12", eInternet and host "h" give "_12_eInternet__h".
std::string Login2LoginServerSaveCache::getCacheKey() {
    ENGINE_SLOT_STATIC(Login2LoginServerSaveCache, getCacheKey);
    LoginMgr& mgr = LoginMgr::Instance();
    const std::shared_ptr<ILogin>& current = mgr.mCurrentLogin;
    const std::string type = current ? LoginTypeName(current->LoginType()) : "";
    const std::string account = current ? current->Account() : "";
    auto env = NetMgr::Environment();
    const std::string environment = env ? EnvironmentName(env->NetConnectType()) : "";
    return type + "_" + LoginData::BigVersionText() + "_" + environment + "_" + account + "_" +
           NetMgr::Instance().GetHost();
}

void Login2LoginServerSaveCache::OnInnerState(int state) {
    ENGINE_SLOT(Login2LoginServerSaveCache, OnInnerState, state);
    const auto& rsp = RoleInfo::Instance().mAccountRsp;
    if (state == eSuccess && rsp) {
        // The token is sealed before it goes into the record. If sealing fails, nothing is written
        // and the login goes on; just the next one has no new file to use.
        auto sealed = engine::KeyStore().Seal(rsp->token());
        if (!sealed) {
            CustomDebug::LogError("failed to keep the login reply: " + sealed.error().message);
        } else {
            LoginCache cache;
            cache.key = getCacheKey();
            cache.token = sealed.value();
            cache.account = rsp->account();
            cache.id = rsp->id();
            cache.states = rsp->states();
            cache.message = rsp->messages();
            cache.areaId = rsp->area().id();
            cache.ip = rsp->area().ip();
            cache.port = rsp->area().port();
            cache.time = CacheFileUtil::GetSaveTime(kCacheDays);
            CacheFileUtil::SaveFile(cache, LoginCache::PATH);
        }
    }
    // Passed on after the file is written, so a lobby failure later in the same attempt deletes
    // this record too.
    DoCallBack(state);
}

Login2LoginServerUseCache::Login2LoginServerUseCache() : mLogin_(std::make_shared<Login2LoginServerSaveCache>()) {
    ENGINE_SLOT_CTOR(Login2LoginServerUseCache);
    mLogin_->RegistStateCallBack([this](int state) { OnInnerState(state); });
    // Subscribed for the object's whole life and not per login, because the lobby fails after this
    // step has already reported success.
    MsgMgr::Instance().Regist(eMsg::eEnterLobbyFail, this);
}

Login2LoginServerUseCache::~Login2LoginServerUseCache() {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eEnterLobbyFail, this);
}

void Login2LoginServerUseCache::Login(const account::Login& data) {
    ENGINE_SLOT(Login2LoginServerUseCache, Login, data);
    const auto cache = CacheFileUtil::ReadFile<LoginCache>(LoginCache::PATH);
    std::optional<std::string> token;
    // An empty key, as in a default-made record, counts as no cache. Another account, host,
    // version, environment or login type changes the key and misses. The expiry must lie strictly
    // ahead: a time equal to now is already too old.
    if (!cache.key.empty() && cache.key == Login2LoginServerSaveCache::getCacheKey() &&
        cache.time > UtcNowSeconds()) {
        // A token that does not open leaves the optional empty, so the login falls through to the
        // server instead of failing.
        auto opened = engine::KeyStore().Open(cache.token);
        if (opened) token = std::move(opened).value();
        else CustomDebug::LogWarning("failed to use the login cache: its token does not open");
    }
    if (!token) {
        mLogin_->Login(data);
        return;
    }
    CustomDebug::Log("use login cache");
    // Rebuilt from the stored fields, so anything else a server reply carries keeps its default.
    // states is 0 here, since a reply with another value never reaches the save.
    account::LoginRsp rsp;
    rsp.set_account(cache.account);
    rsp.mutable_area()->set_id(cache.areaId);
    rsp.mutable_area()->set_ip(cache.ip);
    rsp.mutable_area()->set_port(cache.port);
    rsp.set_id(cache.id);
    rsp.set_messages(cache.message);
    rsp.set_states(cache.states);
    rsp.set_token(*token);
    NetMgr::Instance().mLobbyArea = rsp.area();
    RoleInfo::Instance().SetLoginAccount(rsp);
    // Answers before Login returns, so the caller must have its callback in place. The saving
    // layer is not involved and the expiry does not move: the seven days run from the last reply
    // the server gave.
    DoCallBack(eSuccess);
}

bool Login2LoginServerUseCache::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Login2LoginServerUseCache, HandleMsg, sender, ms, extra);
    // The file goes whether the failed attempt used it or had just written it, so the next login
    // asks the server.
    if (ms == eMsg::eEnterLobbyFail) CacheFileUtil::DeleteFile(LoginCache::PATH);
    return false;
}

void Login2LoginServerUseCache::OnInnerState(int state) {
    ENGINE_SLOT(Login2LoginServerUseCache, OnInnerState, state);
    DoCallBack(state);
}

}  // namespace poke

#include "engine/patch/PatchSlot.h"
#include "client/net/NetMgr.h"

#include <algorithm>
#include <mutex>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"

namespace poke {

namespace {}  // namespace

std::atomic<uint32_t> NetMgr::mSessionId_{200};

namespace {
std::mutex& WiringMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<INetEnvironment>& EnvSlot() {
    static std::shared_ptr<INetEnvironment> env;
    return env;
}
std::shared_ptr<ILoginServerTables>& TablesSlot() {
    static std::shared_ptr<ILoginServerTables> tables;
    return tables;
}

std::string IdName(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}
}  // namespace

void NetMgr::SetEnvironment(std::shared_ptr<INetEnvironment> env) {
    ENGINE_PATCH("NetMgr.SetEnvironment", ([](std::shared_ptr<INetEnvironment> a0_) -> decltype(auto) {
                     return poke::NetMgr::SetEnvironment(std::move(a0_));
                 }),
                 env);
    std::lock_guard lock(WiringMutex());
    EnvSlot() = std::move(env);
}

void NetMgr::SetServerTables(std::shared_ptr<ILoginServerTables> tables) {
    ENGINE_PATCH("NetMgr.SetServerTables", ([](std::shared_ptr<ILoginServerTables> a0_) -> decltype(auto) {
                     return poke::NetMgr::SetServerTables(std::move(a0_));
                 }),
                 tables);
    std::lock_guard lock(WiringMutex());
    TablesSlot() = std::move(tables);
}

std::shared_ptr<INetEnvironment> NetMgr::Environment() {
    ENGINE_PATCH("NetMgr.Environment", ([]() -> decltype(auto) { return poke::NetMgr::Environment(); }));
    std::lock_guard lock(WiringMutex());
    return EnvSlot();
}

std::shared_ptr<ILoginServerTables> NetMgr::ServerTables() {
    ENGINE_PATCH("NetMgr.ServerTables", ([]() -> decltype(auto) { return poke::NetMgr::ServerTables(); }));
    std::lock_guard lock(WiringMutex());
    return TablesSlot();
}

void NetMgr::ResetStaticsForTests() {
    ENGINE_PATCH("NetMgr.ResetStaticsForTests",
                 ([]() -> decltype(auto) { return poke::NetMgr::ResetStaticsForTests(); }));
    mSessionId_.store(200);
    std::lock_guard lock(WiringMutex());
    EnvSlot().reset();
    TablesSlot().reset();
}

void NetMgr::Awake() {
    ENGINE_PATCH_OVERRIDE(
        "NetMgr.Awake", ([](poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::Awake(); }),
        ([](poke::NetMgr& s_) -> decltype(auto) { return s_.engine::Component::Awake(); }), *this);
    saveaddr = engine::Paths::PersistentDataPath() + "/updateaddr.txt";
    mMessages_.reserve(200);
    mGameWebCloseAcs.reserve(10);
    for (int env = 0; env <= 9; ++env) {
        if (env == static_cast<int>(eNetConnectType::eInternet)) continue;
        mHostDic[env] = [env] {
            return "http://" + engine::Config::GetString("net.loginHost." + std::to_string(env), "127.0.0.1") + ":" +
                   std::to_string(engine::Config::GetInt("net.loginPort", 18090)) +
                   engine::Config::GetString("net.loginPath", "/loginsvr");
        };
    }
    mHostDic[static_cast<int>(eNetConnectType::eInternet)] = [this] {
        auto tables = ServerTables();
        if (!tables) return std::string();
        auto row = tables->ServerIp(mCurrentUrlKey);
        return row ? row->value : std::string();
    };
    auto& engine = engine::Engine::Instance();
    mHttpHook_ = engine.AddHook(engine::FramePhase::Http, [this] { WWWMsgSendStep(); });
    mDispatchHook_ = engine.AddHook(engine::FramePhase::Network, [this] { HandleServerMsgStep(); });
    isLittleEndian = engine::Device::IsLittleEndian();
    CreateStopResumeHandleMsgSwitch();
    CalcNetInitInfo();
}

void NetMgr::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "NetMgr.OnDestroy", ([](poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::OnDestroy(); }),
        ([](poke::NetMgr& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }), *this);
    auto& engine = engine::Engine::Instance();
    if (mHttpHook_) engine.RemoveHook(mHttpHook_);
    if (mDispatchHook_) engine.RemoveHook(mDispatchHook_);
    mHttpHook_ = mDispatchHook_ = 0;
    mData_.clear();
    mCurrentWWW_.reset();
    mDownloads_.clear();
    mHttp_.reset();
}

engine::HttpClient& NetMgr::Http() {
    ENGINE_PATCH("NetMgr.Http", ([](poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::Http(); }),
                 *this);
    if (!mHttp_) mHttp_ = std::make_unique<engine::HttpClient>();
    return *mHttp_;
}

// --- handler registry ---

void NetMgr::RegistHandle(eMsgId id, NetHandler handler, bool singleRegist) {
    ENGINE_PATCH("NetMgr.RegistHandle",
                 ([](poke::NetMgr& s_, poke::eMsgId a0_, poke::NetHandler a1_, bool a2_) -> decltype(auto) {
                     return s_.poke::NetMgr::RegistHandle(a0_, std::move(a1_), a2_);
                 }),
                 *this, id, handler, singleRegist);
    auto& list = mHandleDic_[static_cast<uint16_t>(id)];
    if (singleRegist) {
        list.clear();
        list.push_back(std::move(handler));
        return;
    }
    if (!handler.IsMissing()) {
        auto same = std::find_if(list.begin(), list.end(), [&](const NetHandler& h) { return h.SameAs(handler); });
        if (same != list.end()) {
            CustomDebug::LogError("已经有注册的消息" + IdName(id));
            return;
        }
    }
    list.push_back(std::move(handler));
}

void NetMgr::UnRegistHandle(eMsgId id, const NetHandler& handler) {
    ENGINE_PATCH("NetMgr.UnRegistHandle(eMsgId,NetHandler)",
                 ([](poke::NetMgr& s_, poke::eMsgId a0_, const poke::NetHandler& a1_) -> decltype(auto) {
                     return s_.poke::NetMgr::UnRegistHandle(a0_, a1_);
                 }),
                 *this, id, handler);
    UnRegistHandle(id, handler.key);
}

void NetMgr::UnRegistHandle(eMsgId id, const NetHandleKey& key) {
    ENGINE_PATCH("NetMgr.UnRegistHandle(eMsgId,NetHandleKey)",
                 ([](poke::NetMgr& s_, poke::eMsgId a0_, const poke::NetHandleKey& a1_) -> decltype(auto) {
                     return s_.poke::NetMgr::UnRegistHandle(a0_, a1_);
                 }),
                 *this, id, key);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    if (it == mHandleDic_.end()) return;
    auto& list = it->second;
    auto same = std::find_if(list.begin(), list.end(), [&](const NetHandler& h) { return h.key == key; });
    if (same != list.end()) list.erase(same);
}

void NetMgr::UnRegistLuaHandle(eMsgId id, const NetHandler& p1_) {
    ENGINE_PATCH("NetMgr.UnRegistLuaHandle",
                 ([](poke::NetMgr& s_, poke::eMsgId a0_, const poke::NetHandler& a1_) -> decltype(auto) {
                     return s_.poke::NetMgr::UnRegistLuaHandle(a0_, a1_);
                 }),
                 *this, id, p1_);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    if (it != mHandleDic_.end()) it->second.clear();
}

size_t NetMgr::HandlerCount(eMsgId id) const {
    ENGINE_PATCH("NetMgr.HandlerCount", ([](const poke::NetMgr& s_, poke::eMsgId a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::HandlerCount(a0_);
                 }),
                 *this, id);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    return it == mHandleDic_.end() ? 0 : it->second.size();
}

void NetMgr::AddServerMsg(const S2CMsgData& ms) {
    ENGINE_PATCH("NetMgr.AddServerMsg", ([](poke::NetMgr& s_, const poke::S2CMsgData& a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::AddServerMsg(a0_);
                 }),
                 *this, ms);
    mMessages_.push_back(ms);
}

void NetMgr::HandleMsg(const S2CMsgData& data) {
    ENGINE_PATCH("NetMgr.HandleMsg", ([](poke::NetMgr& s_, const poke::S2CMsgData& a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::HandleMsg(a0_);
                 }),
                 *this, data);
    auto it = mHandleDic_.find(static_cast<uint16_t>(data.ms));
    if (it == mHandleDic_.end()) return;
    // Walk by position over the live list: handlers may change it as they run.
    for (size_t i = 0; i < it->second.size();) {
        if (it->second[i].IsMissing()) {
            it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::shared_ptr<const NetHandler::Fn> fn = it->second[i].fn;  // the handler may unregister itself
        (*fn)(data);
        // A handler may have registered a new id, so look the list up again.
        it = mHandleDic_.find(static_cast<uint16_t>(data.ms));
        if (it == mHandleDic_.end()) return;
        ++i;
    }
}

void NetMgr::HandleServerMsgStep() {
    ENGINE_PATCH("NetMgr.HandleServerMsgStep",
                 ([](poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::HandleServerMsgStep(); }),
                 *this);
    if (!mBatchActive_) {
        if (mMessages_.empty()) return;
        mBatch_.swap(mMessages_);
        mMessages_.clear();
        mBatchPos_ = 0;
        mBatchActive_ = true;
    }
    while (mBatchPos_ < mBatch_.size()) {
        if (!CanHandleMsg()) return;  // the same message is tried again next frame
        S2CMsgData copy = mBatch_[mBatchPos_++];
        GuardedCall(CaughtAs::Error, "handle a server message", [&] { HandleMsg(copy); });
    }
    // Both buffers keep their room, so a steady stream allocates nothing.
    mBatch_.clear();
    mBatchActive_ = false;
}

void NetMgr::CreateStopResumeHandleMsgSwitch() {
    ENGINE_PATCH("NetMgr.CreateStopResumeHandleMsgSwitch", ([](poke::NetMgr& s_) -> decltype(auto) {
                     return s_.poke::NetMgr::CreateStopResumeHandleMsgSwitch();
                 }),
                 *this);
    struct Registry {
        uint64_t next = 100;
        std::unordered_map<uint64_t, std::string> keys;
    };
    auto registry = std::make_shared<Registry>();
    registry->keys.reserve(10);
    mStopHandleMsg = [registry](const std::string& tip) -> uint64_t {
        if (tip.empty()) {
            CustomDebug::LogError("需要填写停止消息处理的原因!");
            return 0;
        }
        uint64_t key = ++registry->next;
        registry->keys[key] = tip;
        return key;
    };
    mResumeHandleMsg = [registry](uint64_t id) { registry->keys.erase(id); };
    mCanHandleMsg = [registry] { return registry->keys.empty(); };
}

uint64_t NetMgr::StopHandleMsg(const std::string& stopTip) {
    ENGINE_PATCH("NetMgr.StopHandleMsg", ([](poke::NetMgr& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::StopHandleMsg(a0_);
                 }),
                 *this, stopTip);
    return mStopHandleMsg ? mStopHandleMsg(stopTip) : 0;
}

void NetMgr::ResumeHandleMsg(uint64_t id) {
    ENGINE_PATCH("NetMgr.ResumeHandleMsg", ([](poke::NetMgr& s_, uint64_t a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::ResumeHandleMsg(a0_);
                 }),
                 *this, id);
    if (mResumeHandleMsg) mResumeHandleMsg(id);
}

bool NetMgr::CanHandleMsg() const {
    ENGINE_PATCH("NetMgr.CanHandleMsg",
                 ([](const poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::CanHandleMsg(); }),
                 *this);
    return !mCanHandleMsg || mCanHandleMsg();
}

// --- sessions and pairs ---

uint32_t NetMgr::GetSessionId() {
    ENGINE_PATCH("NetMgr.GetSessionId", ([]() -> decltype(auto) { return poke::NetMgr::GetSessionId(); }));
    return mSessionId_.fetch_add(1, std::memory_order_relaxed) + 1;
}

void NetMgr::SetSessionForTests(uint32_t value) {
    ENGINE_PATCH("NetMgr.SetSessionForTests",
                 ([](uint32_t a0_) -> decltype(auto) { return poke::NetMgr::SetSessionForTests(a0_); }),
                 value);
    mSessionId_.store(value);
}

bool NetMgr::ContainPairMsg(eMsgId ms) {
    ENGINE_PATCH("NetMgr.ContainPairMsg",
                 ([](poke::eMsgId a0_) -> decltype(auto) { return poke::NetMgr::ContainPairMsg(a0_); }), ms);
    return MsgIdTable::ContainPair(ms);
}

eMsgId NetMgr::GetPairSeverMs(eMsgId client) {
    ENGINE_PATCH("NetMgr.GetPairSeverMs",
                 ([](poke::eMsgId a0_) -> decltype(auto) { return poke::NetMgr::GetPairSeverMs(a0_); }),
                 client);
    return MsgIdTable::PairReplyOf(client);
}

// --- game connection slot ---

void NetMgr::SetGameWeb(std::shared_ptr<IWebFuction> web) {
    ENGINE_PATCH("NetMgr.SetGameWeb",
                 ([](poke::NetMgr& s_, std::shared_ptr<IWebFuction> a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::SetGameWeb(std::move(a0_));
                 }),
                 *this, web);
    CloseGameWeb();
    mGameWeb_ = std::move(web);
}

void NetMgr::CloseGameWeb() {
    ENGINE_PATCH("NetMgr.CloseGameWeb",
                 ([](poke::NetMgr& s_) -> decltype(auto) { return s_.poke::NetMgr::CloseGameWeb(); }), *this);
    if (mGameWeb_) {
        std::shared_ptr<IWebFuction> web = mGameWeb_;
        web->AsyClose();
        std::vector<std::function<void()>> acs;
        acs.swap(mGameWebCloseAcs);
        for (auto& ac : acs) GuardedCall(CaughtAs::Exception, "run a game connection's close action", ac);
    }
    mGameWeb_.reset();
}

void NetMgr::AddGameWebCloseAc(std::function<void()> ac) {
    ENGINE_PATCH("NetMgr.AddGameWebCloseAc",
                 ([](poke::NetMgr& s_, std::function<void()> a0_) -> decltype(auto) {
                     return s_.poke::NetMgr::AddGameWebCloseAc(std::move(a0_));
                 }),
                 *this, ac);
    if (ac) mGameWebCloseAcs.push_back(std::move(ac));
}

}  // namespace poke

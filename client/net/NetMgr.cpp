/*
 * Queues received messages and hands them to registered handlers from a per-frame hook, next to
 * the wiring, session counter and game connection slot. AddServerMsg fills one buffer; the frame
 * step swaps it into a batch and passes each message to HandleMsg, which runs the handlers listed
 * under its id. Pause keys are checked between messages, so a batch can stop midway and go on in a
 * later frame. Awake must run first, since it installs the hooks and the pause switch, and
 * OnDestroy removes the hooks, which capture this object.
 */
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

// GetSessionId adds one before handing a number out, so the first session is 201.
std::atomic<uint32_t> NetMgr::mSessionId_{200};

namespace {
// Guards both wiring slots below. Being function-local, the mutex and the slots are created on
// first use, so wiring doesn't depend on the order in which static objects are initialised.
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

// For log texts: falls back to the decimal number when the id table has no name for the id.
std::string IdName(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}
}  // namespace

void NetMgr::SetEnvironment(std::shared_ptr<INetEnvironment> env) {
    ENGINE_SLOT_STATIC(NetMgr, SetEnvironment, env);
    std::lock_guard lock(WiringMutex());
    EnvSlot() = std::move(env);
}

void NetMgr::SetServerTables(std::shared_ptr<ILoginServerTables> tables) {
    ENGINE_SLOT_STATIC(NetMgr, SetServerTables, tables);
    std::lock_guard lock(WiringMutex());
    TablesSlot() = std::move(tables);
}

// Returns its own shared reference, so the caller's environment stays alive if the slot is
// replaced after the lock is released. It is null until SetEnvironment has been called.
std::shared_ptr<INetEnvironment> NetMgr::Environment() {
    ENGINE_SLOT_STATIC(NetMgr, Environment);
    std::lock_guard lock(WiringMutex());
    return EnvSlot();
}

std::shared_ptr<ILoginServerTables> NetMgr::ServerTables() {
    ENGINE_SLOT_STATIC(NetMgr, ServerTables);
    std::lock_guard lock(WiringMutex());
    return TablesSlot();
}

void NetMgr::ResetStaticsForTests() {
    mSessionId_.store(200);
    std::lock_guard lock(WiringMutex());
    EnvSlot().reset();
    TablesSlot().reset();
}

void NetMgr::Awake() {
    ENGINE_SLOT_OVERRIDE(NetMgr, engine::Component, Awake);
    saveaddr = engine::Paths::PersistentDataPath() + "/updateaddr.txt";
    mMessages_.reserve(200);
    mGameWebCloseAcs.reserve(10);
    // Each entry is a function, not a finished string, so the configuration is read whenever a
    // host is asked for. The internet environment is skipped here because its address comes from
    // the server table.
    for (int env = 0; env <= 9; ++env) {
        if (env == static_cast<int>(eNetConnectType::eInternet)) continue;
        mHostDic[env] = [env] {
            return "http://" + engine::Config::GetString("net.loginHost." + std::to_string(env), "127.0.0.1") + ":" +
                   std::to_string(engine::Config::GetInt("net.loginPort", 18090)) +
                   engine::Config::GetString("net.loginPath", "/loginsvr");
        };
    }
    // Reads mCurrentUrlKey at call time, so a later choice of server takes effect without
    // rebuilding the entry. Without tables or a matching row the address is empty.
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
    ENGINE_SLOT_OVERRIDE(NetMgr, engine::Component, OnDestroy);
    auto& engine = engine::Engine::Instance();
    // The hooks hold a raw pointer to this object, so they go before anything they use is torn
    // down. An id of 0 means no hook was added.
    if (mHttpHook_) engine.RemoveHook(mHttpHook_);
    if (mDispatchHook_) engine.RemoveHook(mDispatchHook_);
    mHttpHook_ = mDispatchHook_ = 0;
    mData_.clear();
    mCurrentWWW_.reset();
    mDownloads_.clear();
    mHttp_.reset();
}

// Creates the client on first use; a call after OnDestroy would create a new one.
engine::HttpClient& NetMgr::Http() {
    ENGINE_SLOT(NetMgr, Http);
    if (!mHttp_) mHttp_ = std::make_unique<engine::HttpClient>();
    return *mHttp_;
}

// --- handler registry ---

void NetMgr::RegistHandle(eMsgId id, NetHandler handler, bool singleRegist) {
    ENGINE_SLOT(NetMgr, RegistHandle, id, handler, singleRegist);
    auto& list = mHandleDic_[static_cast<uint16_t>(id)];
    // Single registration replaces whatever the id had, including handlers of other owners.
    if (singleRegist) {
        list.clear();
        list.push_back(std::move(handler));
        return;
    }
    // A handler without a function skips the duplicate check and is appended; dispatch drops it
    // later. For a real one, an entry with equal owner and operation wins: the new handler is
    // logged and discarded, even if its function differs.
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
    ENGINE_SLOT_OVERLOAD(NetMgr, UnRegistHandle, "(eMsgId,NetHandler)", id, handler);
    UnRegistHandle(id, handler.key);
}

// Removes at most the first entry with this key; an unknown id or key changes nothing.
void NetMgr::UnRegistHandle(eMsgId id, const NetHandleKey& key) {
    ENGINE_SLOT_OVERLOAD(NetMgr, UnRegistHandle, "(eMsgId,NetHandleKey)", id, key);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    if (it == mHandleDic_.end()) return;
    auto& list = it->second;
    auto same = std::find_if(list.begin(), list.end(), [&](const NetHandler& h) { return h.key == key; });
    if (same != list.end()) list.erase(same);
}

void NetMgr::UnRegistLuaHandle(eMsgId id, const NetHandler& p1_) {
    ENGINE_SLOT(NetMgr, UnRegistLuaHandle, id, p1_);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    if (it != mHandleDic_.end()) it->second.clear();
}

size_t NetMgr::HandlerCount(eMsgId id) const {
    ENGINE_SLOT(NetMgr, HandlerCount, id);
    auto it = mHandleDic_.find(static_cast<uint16_t>(id));
    return it == mHandleDic_.end() ? 0 : it->second.size();
}

void NetMgr::AddServerMsg(const S2CMsgData& ms) {
    ENGINE_SLOT(NetMgr, AddServerMsg, ms);
    mMessages_.push_back(ms);
}

// Runs the handlers in list order. The size is read again on each pass, so a handler appended to
// this id during the walk also gets the current message.
void NetMgr::HandleMsg(const S2CMsgData& data) {
    ENGINE_SLOT(NetMgr, HandleMsg, data);
    auto it = mHandleDic_.find(static_cast<uint16_t>(data.ms));
    if (it == mHandleDic_.end()) return;
    // Walk by position over the live list: handlers may change it as they run.
    for (size_t i = 0; i < it->second.size();) {
        if (it->second[i].IsMissing()) {
            // The next entry moves into position i, so the index stays put.
            it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::shared_ptr<const NetHandler::Fn> fn = it->second[i].fn;  // the handler may unregister itself
        (*fn)(data);
        // A handler may have registered a new id, so look the list up again.
        it = mHandleDic_.find(static_cast<uint16_t>(data.ms));
        // The fresh lookup is needed because inserting an id can rehash the map and invalidate the
        // old iterator.
        if (it == mHandleDic_.end()) return;
        ++i;
    }
}

void NetMgr::HandleServerMsgStep() {
    ENGINE_SLOT(NetMgr, HandleServerMsgStep);
    if (!mBatchActive_) {
        if (mMessages_.empty()) return;
        // Messages that handlers queue from here on land in the other buffer, so the batch doesn't
        // grow while it is walked and they wait for a later step.
        mBatch_.swap(mMessages_);
        mMessages_.clear();
        mBatchPos_ = 0;
        mBatchActive_ = true;
    }
    while (mBatchPos_ < mBatch_.size()) {
        if (!CanHandleMsg()) return;  // the same message is tried again next frame
        // The position moves on before the handlers run, so a message whose handler pauses
        // dispatch isn't delivered twice. With three messages, a pause set during the first leaves
        // the position at 1, and the second goes out once the pause ends.
        S2CMsgData copy = mBatch_[mBatchPos_++];
        GuardedCall(CaughtAs::Error, "handle a server message", [&] { HandleMsg(copy); });
    }
    // Both buffers keep their room, so a steady stream allocates nothing.
    mBatch_.clear();
    mBatchActive_ = false;
}

// The three functions share one registry, which lives as long as any of them. Each pause has its
// own key, so dispatch resumes only when the last key is gone: with 101 and 102 held, releasing
// 101 still leaves it paused.
void NetMgr::CreateStopResumeHandleMsgSwitch() {
    ENGINE_SLOT(NetMgr, CreateStopResumeHandleMsgSwitch);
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
        // Incremented first, so keys start at 101 and never clash with the 0 that reports a
        // refused pause.
        uint64_t key = ++registry->next;
        registry->keys[key] = tip;
        return key;
    };
    mResumeHandleMsg = [registry](uint64_t id) { registry->keys.erase(id); };
    mCanHandleMsg = [registry] { return registry->keys.empty(); };
}

uint64_t NetMgr::StopHandleMsg(const std::string& stopTip) {
    ENGINE_SLOT(NetMgr, StopHandleMsg, stopTip);
    return mStopHandleMsg ? mStopHandleMsg(stopTip) : 0;
}

void NetMgr::ResumeHandleMsg(uint64_t id) {
    ENGINE_SLOT(NetMgr, ResumeHandleMsg, id);
    if (mResumeHandleMsg) mResumeHandleMsg(id);
}

// Before Awake has made the switch there is nothing to pause, so handling is allowed.
bool NetMgr::CanHandleMsg() const {
    ENGINE_SLOT(NetMgr, CanHandleMsg);
    return !mCanHandleMsg || mCanHandleMsg();
}

// --- sessions and pairs ---

uint32_t NetMgr::GetSessionId() {
    ENGINE_SLOT_STATIC(NetMgr, GetSessionId);
    return mSessionId_.fetch_add(1, std::memory_order_relaxed) + 1;
}

void NetMgr::SetSessionForTests(uint32_t value) {
    mSessionId_.store(value);
}

bool NetMgr::ContainPairMsg(eMsgId ms) {
    ENGINE_SLOT_STATIC(NetMgr, ContainPairMsg, ms);
    return MsgIdTable::ContainPair(ms);
}

eMsgId NetMgr::GetPairSeverMs(eMsgId client) {
    ENGINE_SLOT_STATIC(NetMgr, GetPairSeverMs, client);
    return MsgIdTable::PairReplyOf(client);
}

// --- game connection slot ---

void NetMgr::SetGameWeb(std::shared_ptr<IWebFuction> web) {
    ENGINE_SLOT(NetMgr, SetGameWeb, web);
    CloseGameWeb();
    mGameWeb_ = std::move(web);
}

void NetMgr::CloseGameWeb() {
    ENGINE_SLOT(NetMgr, CloseGameWeb);
    if (mGameWeb_) {
        std::shared_ptr<IWebFuction> web = mGameWeb_;
        web->AsyClose();
        std::vector<std::function<void()>> acs;
        // Taking the list out first makes each action run once; one added by a running action
        // waits for the next close. With no connection held, this block is skipped and the actions
        // stay queued.
        acs.swap(mGameWebCloseAcs);
        for (auto& ac : acs) GuardedCall(CaughtAs::Exception, "run a game connection's close action", ac);
    }
    mGameWeb_.reset();
}

void NetMgr::AddGameWebCloseAc(std::function<void()> ac) {
    ENGINE_SLOT(NetMgr, AddGameWebCloseAc, ac);
    if (ac) mGameWebCloseAcs.push_back(std::move(ac));
}

}  // namespace poke

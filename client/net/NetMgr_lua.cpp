#include <google/protobuf/message.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/NetMgr.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Object.h"

namespace poke {
namespace {

// The login-server addresses by server environment, as scripts read the
// host map: a table from environment to address, each function asked once.
struct HostTable {
    std::vector<std::pair<int, std::string>> rows;
};

}  // namespace
}  // namespace poke

namespace engine {
template <>
struct LuaStack<poke::HostTable> {
    static constexpr const char* kName = "table";
    static void Push(lua_State* L, const poke::HostTable& v) {
        lua_createtable(L, 0, static_cast<int>(v.rows.size()));
        for (const auto& [env, address] : v.rows) {
            lua_pushlstring(L, address.data(), address.size());
            lua_rawseti(L, -2, env);
        }
    }
};
}  // namespace engine

namespace poke {
namespace {

using engine::LuaRef;
using engine::LuaResult;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

constexpr const char* kLuaOperation = "lua";

eMsgId Id(uint16_t id) { return static_cast<eMsgId>(id); }

engine::LuaBound<NetMgr> Bound(NetMgr& mgr) {
    return engine::LuaBound<NetMgr>{&mgr, {}, mgr.InstanceId(), &engine::Object::IsAlive};
}

// A script handler wrapped in a handler of its own: the wrapper's key is new
// at every registration, so one script function registered twice is two
// handlers and no script function finds its wrapper again.
NetHandler WrapLuaHandler(LuaRef fn) {
    auto ref = std::make_shared<LuaRef>(std::move(fn));
    return NetHandler(ref.get(), kLuaOperation, [ref](S2CMsgData data) {
        // The record lives for the call; a script that keeps it finds it destroyed.
        auto record = std::make_shared<S2CMsgData>(std::move(data));
        (void)ref->CallAt<void>("NetMgr handler", record);
    });
}

LuaResult<void> SetArea(common::AreaInfo& slot, const MessagePtr& value, const char* name) {
    if (!value || value->GetDescriptor() != common::AreaInfo::descriptor()) {
        return engine::LuaError{std::string(name) + ": common.AreaInfo expected", {}};
    }
    slot.CopyFrom(*value);
    return {};
}

MessagePtr CopyArea(const common::AreaInfo& area) { return std::make_shared<common::AreaInfo>(area); }

void DeclareRecord() {
    engine::LuaClass<S2CMsgData>("poke.S2CMsgData")
        .Property("ms", [](S2CMsgData& d) { return static_cast<int>(d.ms); })
        // The body as bytes; nil once a handler released it.
        .Property("ob",
                  [](S2CMsgData& d) -> std::optional<std::string> {
                      if (!d.ob.IsOpen()) return std::nullopt;
                      return std::string(reinterpret_cast<const char*>(d.ob.data()), d.ob.size());
                  })
        .Property("data", [](S2CMsgData& d) { return d.data; })
        .Property("session", [](S2CMsgData& d) { return d.session; })
        .Property("errorCode", [](S2CMsgData& d) { return d.errorCode; })
        .Property("size", [](S2CMsgData& d) { return d.size; })
        .Method("Release", [](S2CMsgData& d) { d.Release(); });
}

void DeclareConnection() {
    engine::LuaClass<IWebFuction>("poke.IWebFuction")
        .Method("Connect", [](IWebFuction& web) { web.Connect(); })
        .Method("AsyClose", [](IWebFuction& web) { web.AsyClose(); })
        .Method("ReConnect", [](IWebFuction& web) { web.ReConnect(); })
        .Method("Close", [](IWebFuction& web) { web.Close(); })
        .Method("SendMsg",
                [](IWebFuction& web, uint16_t id, std::optional<MessagePtr> message) {
                    web.SendMsg(Id(id), message ? message->get() : nullptr);
                });
}

void DeclareManager() {
    engine::LuaClass<NetMgr>("poke.NetMgr")
        // Handler registry and dispatch.
        .Method("RegistHandle",
                [](NetMgr& m, uint16_t id, LuaRef fn, bool singleRegist) -> LuaResult<void> {
                    if (!fn.IsFunction()) return engine::LuaError{"RegistHandle: function expected", {}};
                    m.RegistHandle(Id(id), WrapLuaHandler(std::move(fn)), singleRegist);
                    return {};
                })
        // The function given is never a wrapper, so nothing is found; kept
        // so that scripts written for either form run.
        .Method("UnRegistHandle", [](NetMgr& m, uint16_t id, LuaRef) {
            m.UnRegistHandle(Id(id), NetHandleKey{nullptr, kLuaOperation});
        })
        .Method("UnRegistLuaHandle", [](NetMgr& m, uint16_t id, LuaRef) { m.UnRegistLuaHandle(Id(id)); })
        .Method("AddServerMsg", [](NetMgr& m, S2CMsgData* d) { if (d) m.AddServerMsg(*d); })
        .Method("HandleMsg", [](NetMgr& m, S2CMsgData* d) { if (d) m.HandleMsg(*d); })
        .Method("StopHandleMsg", [](NetMgr& m, std::optional<std::string> tip) {
            return m.StopHandleMsg(tip.value_or(std::string()));
        })
        .Method("ResumeHandleMsg", [](NetMgr& m, uint64_t key) { m.ResumeHandleMsg(key); })
        .Method("CanHandleMsg", [](NetMgr& m) { return m.CanHandleMsg(); })
        // Sessions and pairs.
        .Method("GetSessionId", [](NetMgr&) { return NetMgr::GetSessionId(); })
        .Method("ContainPairMsg", [](NetMgr&, uint16_t id) { return NetMgr::ContainPairMsg(Id(id)); })
        .Method("GetPairSeverMs",
                [](NetMgr&, uint16_t id) { return static_cast<int>(NetMgr::GetPairSeverMs(Id(id))); })
        // Game connection slot.
        .Method("SetGameWeb", [](NetMgr& m, std::shared_ptr<IWebFuction> web) { m.SetGameWeb(std::move(web)); })
        .Method("CloseGameWeb", [](NetMgr& m) { m.CloseGameWeb(); })
        .Method("GetGameWeb", [](NetMgr& m) { return m.GetGameWeb(); })
        .Method("isInGame", [](NetMgr& m) { return m.isInGame(); })
        .Method("AddGameWebCloseAc",
                [](NetMgr& m, LuaRef ac) {
                    if (!ac.IsFunction()) return;  // a missing action is ignored
                    auto ref = std::make_shared<LuaRef>(std::move(ac));
                    m.AddGameWebCloseAc([ref] { (void)ref->CallAt<void>("NetMgr close action"); });
                })
        // Login server.
        .Method("GetHost", [](NetMgr& m) { return m.GetHost(); })
        .Method("SendHttpRequest",
                [](NetMgr& m, uint16_t id, std::optional<MessagePtr> message, bool showHide) {
                    m.SendHttpRequest(Id(id), message ? message->get() : nullptr, showHide);
                })
        .Method("CalcNetInitInfo", [](NetMgr& m) { m.CalcNetInitInfo(); })
        .Method("GetUrlKey", [](NetMgr& m) { return m.GetUrlKey(); })
        .Method("GetCountry", [](NetMgr& m) { return m.GetCountry(); })
        .Method("GetURLKeyFromCountry", [](NetMgr& m, std::string v) { return m.GetURLKeyFromCountry(v); })
        .Method("GetURLKeyFromLanguage", [](NetMgr& m, int v) { return m.GetURLKeyFromLanguage(v); })
        .Method("SetMiniTime", [](NetMgr& m, int urlKey) { m.SetMiniTime(urlKey); })
        // Update links.
        .Method("needUpdate", [](NetMgr& m) { m.needUpdate(); })
        .Method("Down",
                [](NetMgr& m, std::string url, LuaRef action) {
                    std::function<void(const std::string&)> done;
                    if (action.IsFunction()) {
                        auto ref = std::make_shared<LuaRef>(std::move(action));
                        done = [ref](const std::string& text) { (void)ref->CallAt<void>("NetMgr.Down", text); };
                    }
                    m.Down(url, std::move(done));
                })
        // Properties. The links file path is read-only to scripts: the
        // download writes there.
        .Property("saveaddr", [](NetMgr& m) { return m.saveaddr; })
        .Property("mHostDic",
                  [](NetMgr& m) {
                      HostTable t;
                      for (const auto& [env, host] : m.mHostDic) t.rows.emplace_back(env, host ? host() : std::string());
                      return t;
                  })
        .Property("isLittleEndian", [](NetMgr& m) { return m.isLittleEndian; })
        .Property(
            "mGameArea", [](NetMgr& m) { return CopyArea(m.mGameArea); },
            [](NetMgr& m, MessagePtr v) { return SetArea(m.mGameArea, v, "mGameArea"); })
        .Property(
            "mLobbyArea", [](NetMgr& m) { return CopyArea(m.mLobbyArea); },
            [](NetMgr& m, MessagePtr v) { return SetArea(m.mLobbyArea, v, "mLobbyArea"); })
        .Property(
            "mCurrentUrlKey", [](NetMgr& m) { return m.mCurrentUrlKey; },
            [](NetMgr& m, int v) { m.mCurrentUrlKey = v; })
        .Property(
            "mCountry", [](NetMgr& m) { return m.mCountry; },
            [](NetMgr& m, std::string v) { m.mCountry = std::move(v); })
        .Property("mHideViewId", [](NetMgr&) { return std::string(NetMgr::mHideViewId); })
        .Property("INTERNETDEFAULT_URLKEY", [](NetMgr&) { return NetMgr::INTERNETDEFAULT_URLKEY; })
        .Property("TIMEOUT", [](NetMgr&) { return NetMgr::TIMEOUT; })
        .Property("minLoginServer", [](NetMgr&) { return std::string(NetMgr::minLoginServer); });
}

void DeclareOnce() {
    static const bool done = [] {
        DeclareRecord();
        DeclareConnection();
        DeclareManager();
        return true;
    }();
    (void)done;
}

}  // namespace

std::shared_ptr<google::protobuf::Message> NetMgr::CopyForLua(const google::protobuf::Message* ob) {
    if (ob == nullptr) return nullptr;
    std::shared_ptr<google::protobuf::Message> copy(ob->New());
    copy->CopyFrom(*ob);
    return copy;
}

void NetMgr::OpenLuaLibrary(engine::LuaState& state) {
    DeclareOnce();
    LuaRef lib = state.Library("NetMgr");
    state.SetFunction(lib, "Instance", [] { return Bound(NetMgr::Instance()); });
    state.SetFunction(lib, "GetSessionId", [] { return NetMgr::GetSessionId(); });
    state.SetFunction(lib, "ContainPairMsg", [](uint16_t id) { return NetMgr::ContainPairMsg(Id(id)); });
    state.SetFunction(lib, "GetPairSeverMs",
                      [](uint16_t id) { return static_cast<int>(NetMgr::GetPairSeverMs(Id(id))); });
}

}  // namespace poke

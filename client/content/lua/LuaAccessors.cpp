#include "client/content/lua/LuaAccessors.h"

#include <optional>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

std::string TextOrEmpty(engine::LuaResult<std::optional<std::string>> r) {
    if (!r || !*r) return {};
    return std::move(**r);
}

// CallMethod reports Lua failures to the state's error hook itself, but a
// table that was never set (a nil global) fails before reaching Lua.
template <class R, class... A>
engine::LuaResult<R> Call(const engine::LuaRef& table, std::string_view name, const A&... args) {
    if (!table.IsValid()) {
        std::string why = "no table to call " + std::string(name) + " on";
        CustomDebug::LogError("failed to run lua " + std::string(name) + ": " + why);
        return engine::LuaError{why, {}};
    }
    return table.CallMethod<R>(name, args...);
}

}  // namespace

bool LuaTableAccessor::ContainKey_int(int key1) {
    ENGINE_PATCH("LuaTableAccessor.ContainKey_int",
                 ([](poke::LuaTableAccessor& s_, int a0_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::ContainKey_int(a0_);
                 }),
                 *this, key1);
    return Call<bool>(mTable, "ContainKey_int", key1).value_or(false);
}

int LuaTableAccessor::GetInt(int key1, const std::string& key2) {
    ENGINE_PATCH("LuaTableAccessor.GetInt",
                 ([](poke::LuaTableAccessor& s_, int a0_, const std::string& a1_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::GetInt(a0_, a1_);
                 }),
                 *this, key1, key2);
    return Call<int>(mTable, "GetInt", key1, key2).value_or(0);
}

std::string LuaTableAccessor::GetStr(int key1, const std::string& key2) {
    ENGINE_PATCH("LuaTableAccessor.GetStr",
                 ([](poke::LuaTableAccessor& s_, int a0_, const std::string& a1_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::GetStr(a0_, a1_);
                 }),
                 *this, key1, key2);
    return TextOrEmpty(Call<std::optional<std::string>>(mTable, "GetStr", key1, key2));
}

float LuaTableAccessor::GetFloat(int key1, const std::string& key2) {
    ENGINE_PATCH("LuaTableAccessor.GetFloat",
                 ([](poke::LuaTableAccessor& s_, int a0_, const std::string& a1_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::GetFloat(a0_, a1_);
                 }),
                 *this, key1, key2);
    return Call<float>(mTable, "GetFloat", key1, key2).value_or(0.0f);
}

std::vector<int> LuaTableAccessor::GetKeys() {
    ENGINE_PATCH("LuaTableAccessor.GetKeys", ([](poke::LuaTableAccessor& s_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::GetKeys();
                 }),
                 *this);
    return Call<std::vector<int>>(mTable, "GetKeys").value_or({});
}

int LuaTableAccessor::GetLength() {
    ENGINE_PATCH("LuaTableAccessor.GetLength", ([](poke::LuaTableAccessor& s_) -> decltype(auto) {
                     return s_.poke::LuaTableAccessor::GetLength();
                 }),
                 *this);
    return Call<int>(mTable, "GetLength").value_or(0);
}

bool LuaSingleValueAccessor::ContainKey_str(const std::string& key1) {
    ENGINE_PATCH("LuaSingleValueAccessor.ContainKey_str",
                 ([](poke::LuaSingleValueAccessor& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LuaSingleValueAccessor::ContainKey_str(a0_);
                 }),
                 *this, key1);
    return Call<bool>(mTable, "ContainKey_str", key1).value_or(false);
}

int LuaSingleValueAccessor::GetInt(const std::string& key1, const std::string& key2) {
    ENGINE_PATCH("LuaSingleValueAccessor.GetInt",
                 ([](poke::LuaSingleValueAccessor& s_, const std::string& a0_, const std::string& a1_)
                      -> decltype(auto) { return s_.poke::LuaSingleValueAccessor::GetInt(a0_, a1_); }),
                 *this, key1, key2);
    return Call<int>(mTable, "GetInt", key1, key2).value_or(0);
}

int LuaViewEffectAccessor::GetDropNumber(bool pickCard) {
    ENGINE_PATCH("LuaViewEffectAccessor.GetDropNumber",
                 ([](poke::LuaViewEffectAccessor& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::LuaViewEffectAccessor::GetDropNumber(a0_);
                 }),
                 *this, pickCard);
    return Call<int>(mTable, "GetDropNumber", pickCard).value_or(0);
}

float LuaViewEffectAccessor::GetFloat(const std::string& name) {
    ENGINE_PATCH("LuaViewEffectAccessor.GetFloat",
                 ([](poke::LuaViewEffectAccessor& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LuaViewEffectAccessor::GetFloat(a0_);
                 }),
                 *this, name);
    return Call<float>(mTable, "GetFloat", name).value_or(0.0f);
}

int LuaViewEffectAccessor::GetAudioInt(const std::string& type) {
    ENGINE_PATCH("LuaViewEffectAccessor.GetAudioInt",
                 ([](poke::LuaViewEffectAccessor& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LuaViewEffectAccessor::GetAudioInt(a0_);
                 }),
                 *this, type);
    return Call<int>(mTable, "GetAudioInt", type).value_or(-1);
}

glm::vec3 LuaViewEffectAccessor::GetVector3(const std::string& name) {
    ENGINE_PATCH("LuaViewEffectAccessor.GetVector3",
                 ([](poke::LuaViewEffectAccessor& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LuaViewEffectAccessor::GetVector3(a0_);
                 }),
                 *this, name);
    auto r = Call<engine::LuaRef>(mTable, "GetVector3", name);
    if (!r) return glm::vec3(0.0f);
    const engine::LuaRef& v = *r;
    if (!v.IsTable()) {
        CustomDebug::LogError("failed to read vector " + name + ": not a table");
        return glm::vec3(0.0f);
    }
    auto x = v.Get<float>("x");
    if (x) return {*x, v.Get<float>("y", 0.0f), v.Get<float>("z", 0.0f)};
    auto first = v.Get<float>(1);
    if (!first) {
        CustomDebug::LogError("failed to read vector " + name + ": no components");
        return glm::vec3(0.0f);
    }
    return {*first, v.Get<float>(2, 0.0f), v.Get<float>(3, 0.0f)};
}

bool LuaNotifyServer::Client2Server(const std::string& id, int ms) {
    ENGINE_PATCH("LuaNotifyServer.Client2Server",
                 ([](poke::LuaNotifyServer& s_, const std::string& a0_, int a1_) -> decltype(auto) {
                     return s_.poke::LuaNotifyServer::Client2Server(a0_, a1_);
                 }),
                 *this, id, ms);
    return Call<void>(mServer, "Client2Server", id, ms).ok();
}

bool LuaNotifyServer::Init(const engine::LuaRef& outer) {
    ENGINE_PATCH("LuaNotifyServer.Init",
                 ([](poke::LuaNotifyServer& s_, const engine::LuaRef& a0_) -> decltype(auto) {
                     return s_.poke::LuaNotifyServer::Init(a0_);
                 }),
                 *this, outer);
    return Call<void>(mServer, "Init", outer).ok();
}

bool LuaNotifyServer::FrameLogic() {
    ENGINE_PATCH("LuaNotifyServer.FrameLogic", ([](poke::LuaNotifyServer& s_) -> decltype(auto) {
                     return s_.poke::LuaNotifyServer::FrameLogic();
                 }),
                 *this);
    return Call<void>(mServer, "FrameLogic").ok();
}

bool LuaNotifyServer::Close() {
    ENGINE_PATCH("LuaNotifyServer.Close", ([](poke::LuaNotifyServer& s_) -> decltype(auto) {
                     return s_.poke::LuaNotifyServer::Close();
                 }),
                 *this);
    return Call<void>(mServer, "Close").ok();
}

std::shared_ptr<INotifyServerLua> LuaServerListAccessor::GetLuaServer(const std::string& name) {
    ENGINE_PATCH("LuaServerListAccessor.GetLuaServer",
                 ([](poke::LuaServerListAccessor& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::LuaServerListAccessor::GetLuaServer(a0_);
                 }),
                 *this, name);
    auto r = Call<engine::LuaRef>(mTable, "GetLuaServer", name);
    if (!r || !r->IsValid()) return nullptr;
    return std::make_shared<LuaNotifyServer>(std::move(*r));
}

std::string LuaLocalizationAccessor::GetStr(const std::string& key1, const std::string& key2) {
    ENGINE_PATCH("LuaLocalizationAccessor.GetStr",
                 ([](poke::LuaLocalizationAccessor& s_, const std::string& a0_, const std::string& a1_)
                      -> decltype(auto) { return s_.poke::LuaLocalizationAccessor::GetStr(a0_, a1_); }),
                 *this, key1, key2);
    return TextOrEmpty(Call<std::optional<std::string>>(mTable, "GetStr", key1, key2));
}

}  // namespace poke

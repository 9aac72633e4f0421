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
    ENGINE_SLOT(LuaTableAccessor, ContainKey_int, key1);
    return Call<bool>(mTable, "ContainKey_int", key1).value_or(false);
}

int LuaTableAccessor::GetInt(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetInt, key1, key2);
    return Call<int>(mTable, "GetInt", key1, key2).value_or(0);
}

std::string LuaTableAccessor::GetStr(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetStr, key1, key2);
    return TextOrEmpty(Call<std::optional<std::string>>(mTable, "GetStr", key1, key2));
}

float LuaTableAccessor::GetFloat(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetFloat, key1, key2);
    return Call<float>(mTable, "GetFloat", key1, key2).value_or(0.0f);
}

std::vector<int> LuaTableAccessor::GetKeys() {
    ENGINE_SLOT(LuaTableAccessor, GetKeys);
    return Call<std::vector<int>>(mTable, "GetKeys").value_or({});
}

int LuaTableAccessor::GetLength() {
    ENGINE_SLOT(LuaTableAccessor, GetLength);
    return Call<int>(mTable, "GetLength").value_or(0);
}

bool LuaSingleValueAccessor::ContainKey_str(const std::string& key1) {
    ENGINE_SLOT(LuaSingleValueAccessor, ContainKey_str, key1);
    return Call<bool>(mTable, "ContainKey_str", key1).value_or(false);
}

int LuaSingleValueAccessor::GetInt(const std::string& key1, const std::string& key2) {
    ENGINE_SLOT(LuaSingleValueAccessor, GetInt, key1, key2);
    return Call<int>(mTable, "GetInt", key1, key2).value_or(0);
}

int LuaViewEffectAccessor::GetDropNumber(bool pickCard) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetDropNumber, pickCard);
    return Call<int>(mTable, "GetDropNumber", pickCard).value_or(0);
}

float LuaViewEffectAccessor::GetFloat(const std::string& name) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetFloat, name);
    return Call<float>(mTable, "GetFloat", name).value_or(0.0f);
}

int LuaViewEffectAccessor::GetAudioInt(const std::string& type) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetAudioInt, type);
    return Call<int>(mTable, "GetAudioInt", type).value_or(-1);
}

glm::vec3 LuaViewEffectAccessor::GetVector3(const std::string& name) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetVector3, name);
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
    ENGINE_SLOT(LuaNotifyServer, Client2Server, id, ms);
    return Call<void>(mServer, "Client2Server", id, ms).ok();
}

bool LuaNotifyServer::Init(const engine::LuaRef& outer) {
    ENGINE_SLOT(LuaNotifyServer, Init, outer);
    return Call<void>(mServer, "Init", outer).ok();
}

bool LuaNotifyServer::FrameLogic() {
    ENGINE_SLOT(LuaNotifyServer, FrameLogic);
    return Call<void>(mServer, "FrameLogic").ok();
}

bool LuaNotifyServer::Close() {
    ENGINE_SLOT(LuaNotifyServer, Close);
    return Call<void>(mServer, "Close").ok();
}

std::shared_ptr<INotifyServerLua> LuaServerListAccessor::GetLuaServer(const std::string& name) {
    ENGINE_SLOT(LuaServerListAccessor, GetLuaServer, name);
    auto r = Call<engine::LuaRef>(mTable, "GetLuaServer", name);
    if (!r || !r->IsValid()) return nullptr;
    return std::make_shared<LuaNotifyServer>(std::move(*r));
}

std::string LuaLocalizationAccessor::GetStr(const std::string& key1, const std::string& key2) {
    ENGINE_SLOT(LuaLocalizationAccessor, GetStr, key1, key2);
    return TextOrEmpty(Call<std::optional<std::string>>(mTable, "GetStr", key1, key2));
}

}  // namespace poke

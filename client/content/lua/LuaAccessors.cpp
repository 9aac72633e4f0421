/*
 * Wraps Lua tables in C++ interfaces, with two ways to treat failure. The configuration accessors
 * and the server list go through Read, which throws LuaTableError, while the game server and the
 * language table go through Call, which returns the failure for the caller to turn into false or
 * an empty text. Only the language table keeps answers; a load counter shared by all its accessors
 * tells each one when its kept texts are out of date.
 */
#include "client/content/lua/LuaAccessors.h"

#include <optional>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

std::string TextOrEmpty(engine::LuaResult<std::optional<std::string>> r) {
    // Two cases end up empty: the call failed, or it succeeded and Lua answered nil.
    if (!r || !*r) return {};
    return std::move(**r);
}

// For the callers that answer a failure themselves. CallMethod reports Lua
// failures to the state's error hook, but a table that was never set (a nil
// global) fails before reaching Lua, so that is logged here.
template <class R, class... A>
engine::LuaResult<R> Call(const engine::LuaRef& table, std::string_view name, const A&... args) {
    // The error is both logged and returned, so callers can drop it without losing the report.
    if (!table.IsValid()) {
        std::string why = "no table to call " + std::string(name) + " on";
        CustomDebug::LogError("failed to run lua " + std::string(name) + ": " + why);
        return engine::LuaError{why, {}};
    }
    return table.CallMethod<R>(name, args...);
}

// The configuration readers' form: the value, or the failure raised for the
// boundary to log.
template <class R, class... A>
R Read(const engine::LuaRef& table, std::string_view name, const A&... args) {
    // Thrown without logging, unlike in Call, because the boundary that catches it does that.
    if (!table.IsValid()) throw LuaTableError("no table to call " + std::string(name) + " on");
    engine::LuaResult<R> r = table.CallMethod<R>(name, args...);
    if (!r) {
        const std::string& why = r.error().message;
        // The function's name is added only if the message lacks it: "no such function GetInt"
        // stays as it is, while "bad result" becomes "GetInt: bad result".
        throw LuaTableError(why.find(name) != std::string::npos ? why : std::string(name) + ": " + why);
    }
    return std::move(*r);
}

[[noreturn]] void Raise(const std::string& what) { throw LuaTableError(what); }

}  // namespace

bool LuaTableAccessor::ContainKey_int(int key1) {
    ENGINE_SLOT(LuaTableAccessor, ContainKey_int, key1);
    // False means the table answered that the key is absent; a missing table or function throws
    // instead.
    return Read<bool>(mTable, "ContainKey_int", key1);
}

int LuaTableAccessor::GetInt(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetInt, key1, key2);
    return Read<int>(mTable, "GetInt", key1, key2);
}

std::string LuaTableAccessor::GetStr(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetStr, key1, key2);
    // Only a nil reaches value_or, as a failed call has already thrown inside Read.
    return Read<std::optional<std::string>>(mTable, "GetStr", key1, key2).value_or(std::string());
}

float LuaTableAccessor::GetFloat(int key1, const std::string& key2) {
    ENGINE_SLOT(LuaTableAccessor, GetFloat, key1, key2);
    return Read<float>(mTable, "GetFloat", key1, key2);
}

std::vector<int> LuaTableAccessor::GetKeys() {
    ENGINE_SLOT(LuaTableAccessor, GetKeys);
    return Read<std::vector<int>>(mTable, "GetKeys");
}

int LuaTableAccessor::GetLength() {
    ENGINE_SLOT(LuaTableAccessor, GetLength);
    return Read<int>(mTable, "GetLength");
}

bool LuaSingleValueAccessor::ContainKey_str(const std::string& key1) {
    ENGINE_SLOT(LuaSingleValueAccessor, ContainKey_str, key1);
    return Read<bool>(mTable, "ContainKey_str", key1);
}

int LuaSingleValueAccessor::GetInt(const std::string& key1, const std::string& key2) {
    ENGINE_SLOT(LuaSingleValueAccessor, GetInt, key1, key2);
    return Read<int>(mTable, "GetInt", key1, key2);
}

int LuaViewEffectAccessor::GetDropNumber(bool pickCard) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetDropNumber, pickCard);
    return Read<int>(mTable, "GetDropNumber", pickCard);
}

float LuaViewEffectAccessor::GetFloat(const std::string& name) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetFloat, name);
    return Read<float>(mTable, "GetFloat", name);
}

int LuaViewEffectAccessor::GetAudioInt(const std::string& type) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetAudioInt, type);
    return Read<int>(mTable, "GetAudioInt", type);
}

glm::vec3 LuaViewEffectAccessor::GetVector3(const std::string& name) {
    ENGINE_SLOT(LuaViewEffectAccessor, GetVector3, name);
    const engine::LuaRef v = Read<engine::LuaRef>(mTable, "GetVector3", name);
    if (!v.IsTable()) Raise("GetVector3 " + name + ": not a table");
    // The x field decides the form. {x=1, z=3} gives (1, 0, 3); without x the numbered elements
    // are read, so {4, 5} gives (4, 5, 0). The first component is required in either form, the
    // other two default to 0.
    auto x = v.Get<float>("x");
    if (x) return {*x, v.Get<float>("y", 0.0f), v.Get<float>("z", 0.0f)};
    auto first = v.Get<float>(1);
    if (!first) Raise("GetVector3 " + name + ": no components");
    return {*first, v.Get<float>(2, 0.0f), v.Get<float>(3, 0.0f)};
}

bool LuaNotifyServer::Client2Server(const std::string& id, int ms) {
    ENGINE_SLOT(LuaNotifyServer, Client2Server, id, ms);
    // Only success or failure is kept; the message has been reported by then, by Call or by the
    // state's error hook.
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
    // A failure of the list table itself is thrown from Read; null stands only for an answer that
    // holds no server.
    engine::LuaRef server = Read<engine::LuaRef>(mTable, "GetLuaServer", name);
    if (!server.IsValid()) return nullptr;  // no server of that name
    return std::make_shared<LuaNotifyServer>(std::move(server));
}

namespace {
// Goes up each time the content Lua is loaded, which may rewrite the language table in place.
uint64_t gTableLoads = 1;
}  // namespace

void LuaLocalizationAccessor::TablesReloaded() {
    ENGINE_SLOT_STATIC(LuaLocalizationAccessor, TablesReloaded);
    // No accessor is touched here. Each compares its own mKeptLoad with this counter at its next
    // lookup and clears itself then. The counter is a plain integer, so reloads and lookups belong
    // on one thread.
    ++gTableLoads;
}

std::string LuaLocalizationAccessor::GetStr(const std::string& key1, const std::string& key2) {
    ENGINE_SLOT(LuaLocalizationAccessor, GetStr, key1, key2);
    // A table whose environment has gone keeps nothing: the call below reports it every time.
    const bool valid = mTable.IsValid();
    // mKeptLoad starts at 0 and the counter at 1, so the first lookup always passes through here
    // and takes over the current number.
    if (!valid || mKeptLoad != gTableLoads) {
        mKept.clear();
        mKeptLoad = gTableLoads;
    }
    if (valid) {
        // Found texts return without entering Lua. A kept empty text is a hit too, so a key that
        // Lua answered with nil is not asked again until the next load.
        if (auto byKey2 = mKept.find(key2); byKey2 != mKept.end())
            if (auto text = byKey2->second.find(key1); text != byKey2->second.end()) return text->second;
    }
    // This may run Lua that reloads the content and raises the counter, which is why the counter
    // is compared again before the answer is stored.
    auto found = Call<std::optional<std::string>>(mTable, "GetStr", key1, key2);
    // Answered: kept, unless the lookup itself reloaded the content.
    if (found && valid && mKeptLoad == gTableLoads) mKept[key2][key1] = *found ? **found : std::string();
    // Moving is fine here because the map took its own copy. A failed lookup gives the empty text
    // and leaves no entry behind.
    return TextOrEmpty(std::move(found));
}

}  // namespace poke

/*
 * Holds Lua values for C++ in registry slots, with one handle owning a slot at a time. Readers
 * push the slot's value onto the main stack of its core, inspect it and pop it again, so the stack
 * ends as it began. The core is held weakly: once it has gone, a handle acts as empty and
 * releasing it touches no Lua state.
 */
#include "engine/lua/LuaRef.h"

namespace engine {

namespace detail {

std::weak_ptr<LuaCore> WeakCore(lua_State* L) {
    return LuaCore::From(L)->weak_from_this();
}

namespace {
// Expects the object at index 1 and the key on top. Running it as a called function lets an error
// raised by __index be caught by the protected call.
int GetFieldProtected(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}
}  // namespace

std::optional<LuaError> PushField(LuaCore& core, std::string_view name, std::string_view where) {
    lua_State* L = core.L();
    if (lua_type(L, -1) == LUA_TTABLE && !lua_getmetatable(L, -1)) {
        // No metatable: a raw read is the same and cannot fail.
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, -2);
        return std::nullopt;
    }
    // For a table, getting here means lua_getmetatable pushed a metatable; other types skipped
    // that test and pushed nothing. Either way the object is on top again.
    if (lua_type(L, -1) == LUA_TTABLE) lua_pop(L, 1);  // the metatable
    lua_pushcfunction(L, GetFieldProtected);
    lua_pushvalue(L, -2);
    lua_pushlstring(L, name.data(), name.size());
    return core.GuardedCall(2, 1, where);
}

LuaError WrongResult(lua_State* L, int index, const char* expected) {
    return LuaError{std::string("wrong result: ") + expected + " expected, got " + LuaTypeName(L, index), {}};
}

}  // namespace detail

LuaRef LuaRef::PopFrom(lua_State* L) {
    auto core = detail::WeakCore(L);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);  // nil gives LUA_REFNIL
    return LuaRef(std::move(core), ref);
}

LuaRef LuaRef::At(lua_State* L, int index) {
    lua_pushvalue(L, index);
    return PopFrom(L);
}

// Emptying the source leaves one owner for the slot, so it is not unreferenced twice.
LuaRef::LuaRef(LuaRef&& other) noexcept : mCore(std::move(other.mCore)), mRef(other.mRef) {
    other.mRef = LUA_NOREF;
}

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept {
    if (this != &other) {
        Release();
        mCore = std::move(other.mCore);
        mRef = other.mRef;
        other.mRef = LUA_NOREF;
    }
    return *this;
}

LuaRef::~LuaRef() {
    Release();
}

void LuaRef::Release() {
    if (mRef != LUA_NOREF && mRef != LUA_REFNIL) {
        if (auto core = mCore.lock()) luaL_unref(core->L(), LUA_REGISTRYINDEX, mRef);
    }
    mRef = LUA_NOREF;
    mCore.reset();
}

LuaRef LuaRef::Share() const {
    lua_State* L = PushSelf();
    if (L == nullptr) return {};
    return PopFrom(L);
}

bool LuaRef::IsValid() const {
    return mRef != LUA_NOREF && mRef != LUA_REFNIL && !mCore.expired();
}

int LuaRef::Type() const {
    lua_State* L = PushSelf();
    if (L == nullptr) return LUA_TNIL;
    int t = lua_type(L, -1);
    lua_pop(L, 1);
    return t;
}

// On a non-null return the caller must pop the one value pushed.
lua_State* LuaRef::PushSelf() const {
    if (mRef == LUA_NOREF || mRef == LUA_REFNIL) return nullptr;
    auto core = mCore.lock();
    if (!core) return nullptr;
    lua_State* L = core->L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, mRef);
    return L;
}

void LuaRef::Push(lua_State* L) const {
    auto core = mCore.lock();
    // A slot number has meaning only in its own registry; in another state it could name an
    // unrelated value.
    if (!core || mRef == LUA_NOREF || mRef == LUA_REFNIL || LuaCore::From(L) != core.get()) {
        lua_pushnil(L);
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, mRef);
}

lua_Integer LuaRef::Length() const {
    lua_State* L = PushSelf();
    if (L == nullptr) return 0;
    int t = lua_type(L, -1);
    // Other types are excluded because lua_rawlen on a full userdata gives its block size.
    lua_Integer n = (t == LUA_TTABLE || t == LUA_TSTRING) ? static_cast<lua_Integer>(lua_rawlen(L, -1)) : 0;
    lua_pop(L, 1);
    return n;
}

void LuaRef::ForEach(const std::function<void(const LuaRef& key, const LuaRef& value)>& visit) const {
    lua_State* L = PushSelf();
    if (L == nullptr) return;
    if (lua_type(L, -1) != LUA_TTABLE) {
        lua_pop(L, 1);
        return;
    }
    // Keep the table referenced so the visitor cannot collect it away.
    LuaRef table = Share();
    int t = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        // With the table at 5, the key is at 6 and the value at 7. Taking the value leaves the key
        // on top, and At copies it without removing it.
        LuaRef value = PopFrom(L);
        LuaRef key = At(L, -1);
        visit(key, value);
        lua_settop(L, t + 1);  // the key stays for next
    }
    lua_pop(L, 1);
}

void LuaStack<LuaRef>::Push(lua_State* L, const LuaRef& v) {
    v.Push(L);
}

std::optional<LuaRef> LuaStack<LuaRef>::Pull(lua_State* L, int i) {
    // An absent argument has no stack slot to copy, so it is handled before At.
    if (lua_isnone(L, i)) return LuaRef{};
    return LuaRef::At(L, i);
}

}  // namespace engine

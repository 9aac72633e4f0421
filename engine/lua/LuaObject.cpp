#include "engine/lua/LuaObject.h"

#include <new>

#include "engine/platform/Log.h"

namespace engine::detail {

namespace {

int ObjectGc(lua_State* L) {
    auto* box = static_cast<LuaBoxedObject*>(lua_touserdata(L, 1));
    if (box != nullptr) box->~LuaBoxedObject();
    return 0;
}

int ObjectEq(lua_State* L) {
    auto* a = static_cast<LuaBoxedObject*>(lua_touserdata(L, 1));
    auto* b = static_cast<LuaBoxedObject*>(lua_touserdata(L, 2));
    lua_pushboolean(L, a != nullptr && b != nullptr && a->ptr == b->ptr && a->cls == b->cls);
    return 1;
}

int ObjectToString(lua_State* L) {
    auto* box = static_cast<LuaBoxedObject*>(lua_touserdata(L, 1));
    if (box == nullptr || box->cls == nullptr) {
        lua_pushliteral(L, "object");
    } else if (box->IsAlive()) {
        lua_pushfstring(L, "%s: %p", box->cls->name.c_str(), box->ptr);
    } else {
        lua_pushfstring(L, "%s: destroyed", box->cls->name.c_str());
    }
    return 1;
}

const LuaClassInfo* UpvalueClass(lua_State* L) {
    return static_cast<const LuaClassInfo*>(lua_touserdata(L, lua_upvalueindex(2)));
}

// __index(self, key): a method, else a property getter, else an error.
LuaCallbackResult ObjectIndex(lua_State* L) {
    const LuaClassInfo* cls = UpvalueClass(L);
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    lua_pop(L, 1);
    if (lua_type(L, 2) == LUA_TSTRING) {
        size_t len = 0;
        const char* key = lua_tolstring(L, 2, &len);
        auto it = cls->getters.find(std::string_view(key, len));
        if (it != cls->getters.end()) return (*it->second)(L);
        return TextError{"no member '" + std::string(key, len) + "' in " + cls->name};
    }
    return TextError{std::string("no member of type ") + LuaTypeName(L, 2) + " in " + cls->name};
}

// __newindex(self, key, value): a property setter, else an error.
LuaCallbackResult ObjectNewIndex(lua_State* L) {
    const LuaClassInfo* cls = UpvalueClass(L);
    if (lua_type(L, 2) == LUA_TSTRING) {
        size_t len = 0;
        const char* key = lua_tolstring(L, 2, &len);
        auto it = cls->setters.find(std::string_view(key, len));
        if (it != cls->setters.end()) return (*it->second)(L);
        return TextError{"no writable property '" + std::string(key, len) + "' in " + cls->name};
    }
    return TextError{"no writable property of type " + std::string(LuaTypeName(L, 2)) + " in " + cls->name};
}

// The metatable of `cls` in this state, built on first use.
void PushClassMetatable(lua_State* L, const LuaClassInfo* cls) {
    if (!luaL_newmetatable(L, cls->metaName.c_str())) return;
    lua_pushstring(L, cls->name.c_str());
    lua_setfield(L, -2, "__name");
    lua_pushcfunction(L, ObjectGc);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, ObjectEq);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, ObjectToString);
    lua_setfield(L, -2, "__tostring");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");

    lua_createtable(L, 0, static_cast<int>(cls->methods.size()));
    for (const auto& [name, cb] : cls->methods) {
        PushStaticCallback(L, cb.get());
        lua_setfield(L, -2, name.c_str());
    }
    lua_pushvalue(L, -1);
    lua_pushlightuserdata(L, const_cast<LuaClassInfo*>(cls));
    lua_pushcclosure(L, Guarded<ObjectIndex>, 2);
    lua_setfield(L, -3, "__index");
    // The methods table left on the stack becomes __newindex's first upvalue.
    lua_pushlightuserdata(L, const_cast<LuaClassInfo*>(cls));
    lua_pushcclosure(L, Guarded<ObjectNewIndex>, 2);
    lua_setfield(L, -2, "__newindex");
}

}  // namespace

void PushObject(lua_State* L, const LuaClassInfo* cls, void* ptr, std::weak_ptr<const void> token,
                uint64_t id, bool (*alive)(uint64_t)) {
    if (ptr == nullptr) {
        lua_pushnil(L);
        return;
    }
    if (cls == nullptr) {
        Log::Fail("push object to lua", "its class is not bridged");
        lua_pushnil(L);
        return;
    }
    void* mem = lua_newuserdatauv(L, sizeof(LuaBoxedObject), 0);
    auto* box = new (mem) LuaBoxedObject();
    box->ptr = ptr;
    box->token = std::move(token);
    box->id = id;
    box->alive = alive;
    box->cls = cls;
    PushClassMetatable(L, cls);
    lua_setmetatable(L, -2);
}

LuaBoxedObject* TestObject(lua_State* L, int index, const LuaClassInfo* cls) {
    if (cls == nullptr) return nullptr;
    return static_cast<LuaBoxedObject*>(luaL_testudata(L, index, cls->metaName.c_str()));
}

Result<void*> CheckObject(lua_State* L, int index, const LuaClassInfo* cls, std::shared_ptr<const void>& keep) {
    LuaBoxedObject* box = TestObject(L, index, cls);
    if (box == nullptr) {
        const std::string expected = cls ? cls->name : std::string("object");
        const char* got = luaL_typename(L, index);
        if (lua_type(L, index) == LUA_TUSERDATA) {
            const int nameType = luaL_getmetafield(L, index, "__name");
            if (nameType == LUA_TSTRING) {
                std::string name = lua_tostring(L, -1);
                lua_pop(L, 1);
                return TextError{expected + " expected, got " + name};
            }
            if (nameType != LUA_TNIL) lua_pop(L, 1);
        }
        return TextError{expected + " expected, got " + got};
    }
    if (box->alive == nullptr) keep = box->token.lock();
    if (!box->IsAlive() || (box->alive == nullptr && !keep)) return TextError{"object is destroyed (" + cls->name + ")"};
    return box->ptr;
}

}  // namespace engine::detail

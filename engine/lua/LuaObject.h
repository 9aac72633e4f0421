#pragma once

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaStack.h"
#include "engine/platform/Result.h"

namespace engine {

// A client object handed to Lua with what tells whether it still lives:
// either a liveness token (any weak_ptr that expires with the object) or
// an id and a check (for objects that have ids, such as scene objects).
template <class T>
struct LuaBound {
    T* object = nullptr;
    std::weak_ptr<const void> token;
    uint64_t id = 0;
    bool (*alive)(uint64_t id) = nullptr;
};

namespace detail {

// The userdata body of a bridged object. It never owns the object.
struct LuaBoxedObject {
    void* ptr = nullptr;
    std::weak_ptr<const void> token;
    uint64_t id = 0;
    bool (*alive)(uint64_t) = nullptr;
    const LuaClassInfo* cls = nullptr;

    bool IsAlive() const { return ptr != nullptr && (alive != nullptr ? alive(id) : !token.expired()); }
};

// Pushes a userdata for the object (nil when `ptr` is null or the class is
// not bridged; the latter is logged).
void PushObject(lua_State* L, const LuaClassInfo* cls, void* ptr, std::weak_ptr<const void> token,
                uint64_t id, bool (*alive)(uint64_t));
// The boxed object at `index` if it is of class `cls`, else null.
LuaBoxedObject* TestObject(lua_State* L, int index, const LuaClassInfo* cls);
// The live object at `index` of class `cls`; `keep` holds it for the call
// when it has a token. Otherwise the error ("object is destroyed", or
// "poke.X expected, got number").
Result<void*> CheckObject(lua_State* L, int index, const LuaClassInfo* cls, std::shared_ptr<const void>& keep);

template <class T>
const LuaClassInfo* ClassOf() {
    return LuaClassRegistry::Instance().Find(std::type_index(typeid(T)));
}

}  // namespace detail

// shared_ptr<T> of a bridged class: Lua sees the object, never owns it, and
// reads it as destroyed once the last owner lets go.
template <class T>
struct LuaStack<std::shared_ptr<T>, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr const char* kName = "object";
    static void Push(lua_State* L, const std::shared_ptr<T>& v) {
        detail::PushObject(L, detail::ClassOf<T>(), const_cast<std::remove_const_t<T>*>(v.get()),
                           std::weak_ptr<const void>(v), 0, nullptr);
    }
    static std::optional<std::shared_ptr<T>> Pull(lua_State* L, int i) {
        if (lua_isnil(L, i)) return std::shared_ptr<T>();
        auto* box = detail::TestObject(L, i, detail::ClassOf<T>());
        if (box == nullptr || box->alive != nullptr) return std::nullopt;
        auto keep = box->token.lock();
        if (!keep) return std::nullopt;
        return std::shared_ptr<T>(keep, static_cast<T*>(box->ptr));
    }
};

// A C++ object made for the script and held by nobody else (a copy handed out
// by a getter): pushed as its shared_ptr, and kept alive by the userdata until
// Lua collects it.
template <class T>
struct LuaOwned {
    std::shared_ptr<T> object;
};

template <class T>
struct LuaStack<LuaOwned<T>> {
    static constexpr const char* kName = "object";
    static void Push(lua_State* L, const LuaOwned<T>& v) {
        LuaStack<std::shared_ptr<T>>::Push(L, v.object);
        if (v.object) LuaKeepAlive(L, -1, v.object);
    }
};

template <class T>
struct LuaStack<LuaBound<T>> {
    static constexpr const char* kName = "object";
    static void Push(lua_State* L, const LuaBound<T>& v) {
        detail::PushObject(L, detail::ClassOf<T>(), const_cast<std::remove_const_t<T>*>(v.object), v.token,
                           v.id, v.alive);
    }
};

// A live object as a plain pointer, for the length of one call only.
template <class T>
struct LuaStack<T*, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr const char* kName = "object";
    static void Push(lua_State* L, T* v) = delete;  // push a shared_ptr or a LuaBound
    static std::optional<T*> Pull(lua_State* L, int i) {
        if (lua_isnil(L, i)) return static_cast<T*>(nullptr);
        auto* box = detail::TestObject(L, i, detail::ClassOf<T>());
        if (box == nullptr || !box->IsAlive()) return std::nullopt;
        return static_cast<T*>(box->ptr);
    }
};

}  // namespace engine

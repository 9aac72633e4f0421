#pragma once

// How engine values cross the Lua stack: scene objects and components as
// bridged userdata bound by instance id, vectors as {x=, y=, z=} tables, rays
// as {origin=, direction=} tables.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <lua.hpp>
#include <optional>
#include <type_traits>

#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaStack.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace engine {

// Pushes a scene object: a GameObject as "engine.GameObject", a component as
// the class its dynamic type is bridged under, else its nearest bridged
// engine base. Nil for null. The userdata reads as destroyed once the
// object is freed.
void PushSceneObject(lua_State* L, Object* object);

enum class SceneRead { Nil, Live, Destroyed, NotScene };
// What the value at `index` is; `out` is set for a live scene object.
SceneRead ReadSceneObject(lua_State* L, int index, Object*& out);

// An argument naming a scene object of type T. Nil and destroyed objects
// arrive as null (the toolbox treats both as missing); a value of another
// type is a Lua error. A GameObject argument also takes any of its
// components; a RectTransform argument also takes its object (or another of
// its components) and reads that object's transform.
template <class T>
struct SceneArg {
    T* ptr = nullptr;
    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    explicit operator bool() const { return ptr != nullptr; }
};

template <class T>
struct LuaStack<SceneArg<T>> {
    static constexpr const char* kName = "engine object";
    static void Push(lua_State* L, const SceneArg<T>& v) { PushSceneObject(L, v.ptr); }
    static std::optional<SceneArg<T>> Pull(lua_State* L, int i) {
        Object* o = nullptr;
        switch (ReadSceneObject(L, i, o)) {
            case SceneRead::Nil:
            case SceneRead::Destroyed:
                return SceneArg<T>{};
            case SceneRead::NotScene:
                return std::nullopt;
            case SceneRead::Live:
                break;
        }
        if (auto* t = dynamic_cast<T*>(o)) return SceneArg<T>{t};
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* c = dynamic_cast<Component*>(o)) return SceneArg<T>{c->gameObject()};
        } else if constexpr (std::is_same_v<T, RectTransform>) {
            GameObject* go = dynamic_cast<GameObject*>(o);
            if (go == nullptr) {
                if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
            }
            if (go != nullptr) return SceneArg<T>{RectTransform::Of(go)};
        }
        return std::nullopt;
    }
};

namespace detail {
std::optional<float> FieldNumber(lua_State* L, int table, const char* name, int position);
}  // namespace detail

template <>
struct LuaStack<glm::vec3> {
    static constexpr const char* kName = "vector";
    static void Push(lua_State* L, const glm::vec3& v) {
        lua_createtable(L, 0, 3);
        lua_pushnumber(L, v.x);
        lua_setfield(L, -2, "x");
        lua_pushnumber(L, v.y);
        lua_setfield(L, -2, "y");
        lua_pushnumber(L, v.z);
        lua_setfield(L, -2, "z");
    }
    // {x=, y=, z=} or {x, y, z}; a missing z is 0.
    static std::optional<glm::vec3> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        auto x = detail::FieldNumber(L, i, "x", 1);
        auto y = detail::FieldNumber(L, i, "y", 2);
        if (!x || !y) return std::nullopt;
        return glm::vec3(*x, *y, detail::FieldNumber(L, i, "z", 3).value_or(0.f));
    }
};

template <>
struct LuaStack<glm::vec2> {
    static constexpr const char* kName = "vector";
    static void Push(lua_State* L, const glm::vec2& v) {
        lua_createtable(L, 0, 2);
        lua_pushnumber(L, v.x);
        lua_setfield(L, -2, "x");
        lua_pushnumber(L, v.y);
        lua_setfield(L, -2, "y");
    }
    static std::optional<glm::vec2> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        auto x = detail::FieldNumber(L, i, "x", 1);
        auto y = detail::FieldNumber(L, i, "y", 2);
        if (!x || !y) return std::nullopt;
        return glm::vec2(*x, *y);
    }
};

template <>
struct LuaStack<Ray> {
    static constexpr const char* kName = "ray";
    static void Push(lua_State* L, const Ray& r) {
        lua_createtable(L, 0, 2);
        LuaStack<glm::vec3>::Push(L, r.origin);
        lua_setfield(L, -2, "origin");
        LuaStack<glm::vec3>::Push(L, r.direction);
        lua_setfield(L, -2, "direction");
    }
    static std::optional<Ray> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        i = lua_absindex(L, i);
        lua_getfield(L, i, "origin");
        auto origin = LuaStack<glm::vec3>::Pull(L, -1);
        lua_getfield(L, i, "direction");
        auto direction = LuaStack<glm::vec3>::Pull(L, -1);
        lua_pop(L, 2);
        if (!origin || !direction) return std::nullopt;
        return Ray{*origin, *direction};
    }
};

// {x=, y=, width=, height=}, read-only.
template <>
struct LuaStack<Rect> {
    static constexpr const char* kName = "rect";
    static void Push(lua_State* L, const Rect& r) {
        lua_createtable(L, 0, 4);
        lua_pushnumber(L, r.x);
        lua_setfield(L, -2, "x");
        lua_pushnumber(L, r.y);
        lua_setfield(L, -2, "y");
        lua_pushnumber(L, r.width);
        lua_setfield(L, -2, "width");
        lua_pushnumber(L, r.height);
        lua_setfield(L, -2, "height");
    }
};

// {r=, g=, b=, a=} with components 0..1; a missing a is 1.
template <>
struct LuaStack<Color> {
    static constexpr const char* kName = "colour";
    static void Push(lua_State* L, const Color& c) {
        lua_createtable(L, 0, 4);
        lua_pushnumber(L, c.r);
        lua_setfield(L, -2, "r");
        lua_pushnumber(L, c.g);
        lua_setfield(L, -2, "g");
        lua_pushnumber(L, c.b);
        lua_setfield(L, -2, "b");
        lua_pushnumber(L, c.a);
        lua_setfield(L, -2, "a");
    }
    static std::optional<Color> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        auto r = detail::FieldNumber(L, i, "r", 1);
        auto g = detail::FieldNumber(L, i, "g", 2);
        auto b = detail::FieldNumber(L, i, "b", 3);
        if (!r || !g || !b) return std::nullopt;
        return Color{*r, *g, *b, detail::FieldNumber(L, i, "a", 4).value_or(1.f)};
    }
};

}  // namespace engine

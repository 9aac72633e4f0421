#pragma once

#include <any>
#include <functional>
#include <lua.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/lua/LuaStack.h"

namespace engine {

class LuaState;

// How values of one element type of a container cross the stack.
struct LuaElementType {
    std::string name;
    // Converts the Lua value at the index; false when it is not of the type.
    std::function<bool(lua_State* L, int index, std::any& out)> pull;
    std::function<void(lua_State* L, const std::any& value)> push;
    std::any defaultValue;
};

// A typed list (or fixed-length array) that Lua made and the bridge owns.
// Indexes are 0-based, like the client's own lists.
struct LuaList {
    const LuaElementType* type = nullptr;
    bool fixedLength = false;
    std::vector<std::any> items;

    // The items as T when the element type holds T.
    template <class T>
    std::optional<std::vector<T>> Values() const {
        std::vector<T> out;
        out.reserve(items.size());
        for (const auto& v : items) {
            const T* t = std::any_cast<T>(&v);
            if (t == nullptr) return std::nullopt;
            out.push_back(*t);
        }
        return out;
    }
};

// A typed dictionary keyed by integers or strings that Lua made and the
// bridge owns.
struct LuaDictionary {
    using Key = std::variant<int64_t, std::string>;
    const LuaElementType* keyType = nullptr;
    const LuaElementType* valueType = nullptr;
    std::map<Key, std::any> items;
};

// Containers of named element types for scripts (the generic lists, arrays
// and dictionaries that scripts create by element type). Built-in element
// types: "int", "long", "float", "double", "bool", "string"; every bridged
// class by its full name ("poke.X"), held without owning, its liveness
// checked when used. Main thread only.
//   local l = containers.list("int"); l:Add(3); print(l[0], l.Count)
//   local a = containers.array("string", 4); a[3] = "x"
//   local d = containers.dictionary("int", "poke.X"); d[7] = obj; d:ContainsKey(7)
class LuaContainers {
public:
    static LuaContainers& Instance();

    // Adds an element type that converts with LuaStack<T>.
    template <class T>
    void RegisterType(const std::string& name) {
        LuaElementType t;
        t.name = name;
        t.pull = [](lua_State* L, int i, std::any& out) {
            auto v = LuaStack<T>::Pull(L, i);
            if (!v) return false;
            out = std::move(*v);
            return true;
        };
        t.push = [](lua_State* L, const std::any& v) { LuaStack<T>::Push(L, std::any_cast<const T&>(v)); };
        t.defaultValue = T{};
        Add(std::move(t));
    }
    void Add(LuaElementType type);
    const LuaElementType* FindType(std::string_view name);

    // Sets the global table `containers` (list, array, dictionary).
    static void OpenLibrary(LuaState& state);

    // The container at `index`, or null when it is not one of that kind.
    static LuaList* GetList(lua_State* L, int index);
    static LuaDictionary* GetDictionary(lua_State* L, int index);

private:
    LuaContainers();
    std::map<std::string, std::unique_ptr<LuaElementType>, std::less<>> mTypes;
};

}  // namespace engine

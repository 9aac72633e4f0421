#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/lua/LuaFunction.h"

namespace engine {

// What Lua knows of one bridged C++ class: its full name ("poke." + class)
// and its members. Members are C++ callables wrapped as LuaCallbacks that
// find `self` at stack index 1.
struct LuaClassInfo {
    LuaClassInfo(std::string fullName, std::type_index cppType)
        : name(std::move(fullName)), type(cppType), metaName("engine.class:" + name) {}

    std::string name;
    std::type_index type;
    std::string metaName;  // registry key of its metatable in each state
    std::map<std::string, std::unique_ptr<LuaCallback>, std::less<>> methods;
    std::map<std::string, std::unique_ptr<LuaCallback>, std::less<>> getters;
    std::map<std::string, std::unique_ptr<LuaCallback>, std::less<>> setters;
};

// Every bridged class of the process, by full name and by C++ type. Classes
// are declared once, before the states that use them push their first
// object; entries live until the process ends.
class LuaClassRegistry {
public:
    static LuaClassRegistry& Instance();

    // The class of that name, declared for `type` when new. Declaring a
    // name again for another type is refused (null, logged).
    LuaClassInfo* Declare(std::string_view fullName, std::type_index type);
    template <class T>
    LuaClassInfo* Declare(std::string_view fullName) {
        LuaClassInfo* info = Declare(fullName, std::type_index(typeid(T)));
        if (info != nullptr) mByRefType.emplace(std::type_index(typeid(std::remove_cv_t<T>*)), info);
        return info;
    }
    const LuaClassInfo* Find(std::string_view fullName) const;
    const LuaClassInfo* Find(std::type_index type) const;
    // By the type of a pointer to the class (how patch refs name objects).
    const LuaClassInfo* FindByRefType(std::type_index pointerType) const;
    std::vector<std::string> Names() const;

private:
    LuaClassRegistry() = default;
    std::map<std::string, std::unique_ptr<LuaClassInfo>, std::less<>> mByName;
    std::map<std::type_index, LuaClassInfo*> mByType;
    std::map<std::type_index, LuaClassInfo*> mByRefType;
};

}  // namespace engine

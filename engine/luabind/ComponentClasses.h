#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/lua/LuaClass.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// Engine classes are bridged to Lua under this prefix and their own class
// name: "engine.GameObject", "engine.Image", "engine.RectTransform".
inline constexpr std::string_view kEngineLuaPrefix = "engine.";

// The bridged component classes, in the order a component is matched
// against them when its dynamic type is not bridged itself (derived
// classes are declared before their bases, so the nearest base wins).
class ComponentClasses {
public:
    struct Entry {
        const LuaClassInfo* cls = nullptr;
        bool (*is)(const Component&) = nullptr;
        // The component as a pointer to the bridged class (what its members cast from).
        void* (*cast)(Component*) = nullptr;
    };

    static ComponentClasses& Instance();

    // Declares T under `fullName` for Lua and, when `byName` and T can be
    // made empty, under the same name in the component registry, so scripts
    // can add it by name (bases such as Component are not added by name).
    template <class T>
    LuaClass<T> Declare(const std::string& fullName, bool byName = true) {
        LuaClass<T> cls(fullName);
        const LuaClassInfo* info = LuaClassRegistry::Instance().Find(fullName);
        if (info != nullptr && !Knows(info)) {
            mEntries.push_back(
                {info,
                 [](const Component& c) {
                     if constexpr (std::is_same_v<T, Component>) {
                         return true;
                     } else {
                         return dynamic_cast<const T*>(&c) != nullptr;
                     }
                 },
                 [](Component* c) -> void* { return static_cast<void*>(dynamic_cast<T*>(c)); }});
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      !std::is_same_v<T, Component>) {
            if (byName && !ComponentRegistry::IsRegistered(fullName))
                ComponentRegistry::Register<T>(fullName);
        }
        return cls;
    }

    // The nearest bridged class of `component`, or null.
    const Entry* Nearest(const Component& component) const;
    // The entry of a bridged component class, or null.
    const Entry* Find(const LuaClassInfo* cls) const;
    bool Knows(const LuaClassInfo* cls) const { return Find(cls) != nullptr; }

private:
    ComponentClasses() = default;
    std::vector<Entry> mEntries;
};

}  // namespace engine

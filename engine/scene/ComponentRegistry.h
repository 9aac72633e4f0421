#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Component types by full class name ("poke.AudioMgr"), for code that only
// knows the name (scripts, messages addressed to a named object).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Check = std::function<bool(const Component&)>;

    template <class T>
    static void Register(const std::string& className) {
        Register(
            className, [] { return std::make_unique<T>(); },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    static void Register(const std::string& className, Factory factory, Check check);
    static bool IsRegistered(const std::string& className);
    // nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& className);
    // Whether `component` is of the named type (false for unknown names).
    static bool IsOfType(const Component& component, const std::string& className);
};

}  // namespace engine

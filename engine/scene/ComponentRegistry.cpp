/*
 * Maps class names to a factory and a type check, so components can be created or tested by name
 * alone. Both lookups treat an unknown name like an entry whose function is empty.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Check check;
};

// Built on first use, so registration from another file's static initialiser finds the map ready.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void ComponentRegistry::Register(const std::string& className, Factory factory, Check check) {
    // Registering a name again replaces its factory and check together.
    Entries()[className] = Entry{std::move(factory), std::move(check)};
}

bool ComponentRegistry::IsRegistered(const std::string& className) { return Entries().count(className) != 0; }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& className) {
    auto it = Entries().find(className);
    if (it == Entries().end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

bool ComponentRegistry::IsOfType(const Component& component, const std::string& className) {
    auto it = Entries().find(className);
    return it != Entries().end() && it->second.check && it->second.check(component);
}

}  // namespace engine

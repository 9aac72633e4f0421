#include "engine/luabind/ComponentClasses.h"

namespace engine {

ComponentClasses& ComponentClasses::Instance() {
    static ComponentClasses instance;
    return instance;
}

const ComponentClasses::Entry* ComponentClasses::Nearest(const Component& component) const {
    for (const auto& e : mEntries)
        if (e.is(component)) return &e;
    return nullptr;
}

const ComponentClasses::Entry* ComponentClasses::Find(const LuaClassInfo* cls) const {
    for (const auto& e : mEntries)
        if (e.cls == cls) return &e;
    return nullptr;
}

}  // namespace engine

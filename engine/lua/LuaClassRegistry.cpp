/*
 * Keeps one process-wide table of bridged C++ classes, looked up by name, C++ type or pointer
 * type. Declaring pairs one name with one type: repeating the pair returns the existing entry,
 * while a clash on either side is logged and yields null. The name map owns the entries; the type
 * map only points at them.
 */
#include "engine/lua/LuaClassRegistry.h"

#include "engine/platform/Log.h"

namespace engine {

LuaClassRegistry& LuaClassRegistry::Instance() {
    static LuaClassRegistry instance;
    return instance;
}

LuaClassInfo* LuaClassRegistry::Declare(std::string_view fullName, std::type_index type) {
    auto it = mByName.find(fullName);
    if (it != mByName.end()) {
        if (it->second->type != type) {
            Log::Fail("declare lua class " + std::string(fullName), "the name is taken by another C++ type");
            return nullptr;
        }
        return it->second.get();
    }
    // The name is new here, but a type already declared as "poke.Seat" cannot also become
    // "poke.Chair".
    if (mByType.count(type) != 0) {
        Log::Fail("declare lua class " + std::string(fullName), "the C++ type is bridged under another name");
        return nullptr;
    }
    auto info = std::make_unique<LuaClassInfo>(std::string(fullName), type);
    // Taken before the move empties `info`; the object itself stays put.
    LuaClassInfo* raw = info.get();
    mByName.emplace(raw->name, std::move(info));
    mByType.emplace(type, raw);
    return raw;
}

const LuaClassInfo* LuaClassRegistry::Find(std::string_view fullName) const {
    auto it = mByName.find(fullName);
    return it == mByName.end() ? nullptr : it->second.get();
}

const LuaClassInfo* LuaClassRegistry::Find(std::type_index type) const {
    auto it = mByType.find(type);
    return it == mByType.end() ? nullptr : it->second;
}

const LuaClassInfo* LuaClassRegistry::FindByRefType(std::type_index pointerType) const {
    auto it = mByRefType.find(pointerType);
    return it == mByRefType.end() ? nullptr : it->second;
}

std::vector<std::string> LuaClassRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : mByName) names.push_back(name);
    return names;
}

}  // namespace engine

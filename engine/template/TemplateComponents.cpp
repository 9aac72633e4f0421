/*
 * Keeps the process-wide table of component types by name, which the template builder searches for
 * each component entry. The first access of any kind fills in the built-in types.
 */
#include "engine/template/TemplateComponents.h"

#include <map>

namespace engine {

void RegisterBuiltinTemplateComponents();

namespace {

std::map<std::string, TemplateComponents::Type>& Table() {
    static std::map<std::string, TemplateComponents::Type> table;
    static bool seeded = false;
    if (!seeded) {
        seeded = true;  // before seeding: the built-ins register through this table
        RegisterBuiltinTemplateComponents();
    }
    return table;
}

}  // namespace

// With duplicate names the first setter is returned.
const TemplateComponents::Setter* TemplateComponents::Type::Find(const std::string& property) const {
    for (auto& [name, setter] : properties)
        if (name == property) return &setter;
    return nullptr;
}

void TemplateComponents::RegisterType(Type type) {
    std::string name = type.name;
    // Table() seeds the built-ins first, so a client type of the same name replaces the built-in
    // one.
    Table()[name] = std::move(type);
}

const TemplateComponents::Type* TemplateComponents::Find(const std::string& name) {
    auto& table = Table();
    auto it = table.find(name);
    // The pointer stays valid as other types are added, but registering the same name again
    // overwrites what it points to.
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateComponents::Names() {
    std::vector<std::string> out;
    for (auto& [name, type] : Table()) out.push_back(name);
    return out;
}

}  // namespace engine

/*
 * Keeps layer numbers in a side table keyed by instance id rather than in the objects, and turns
 * layer names into numbers and bit masks. Setting a layer first drops the entries of dead objects,
 * then writes the whole subtree; reading treats a missing entry as layer 0.
 */
#include "engine/scene/Layers.h"

#include <map>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

std::map<uint64_t, int>& Table() {
    static std::map<uint64_t, int> table;
    return table;
}

void Forget(std::map<uint64_t, int>& table) {
    for (auto it = table.begin(); it != table.end();) {
        if (Object::IsAlive(it->first))
            ++it;
        else
            it = table.erase(it);
    }
}

void SetTree(std::map<uint64_t, int>& table, GameObject* object, int layer) {
    // Layer 0 is stored as no entry, which keeps the table down to objects that differ from the
    // default.
    if (layer == 0)
        table.erase(object->InstanceId());
    else
        table[object->InstanceId()] = layer;
    for (GameObject* child : object->children()) SetTree(table, child, layer);
}

const std::pair<const char*, int> kNamed[] = {
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
};

}  // namespace

int Layers::LayerOf(const GameObject* object) {
    if (object == nullptr) return 0;
    auto it = Table().find(object->InstanceId());
    return it == Table().end() ? 0 : it->second;
}

bool Layers::SetLayerRecursively(GameObject* object, int layer) {
    if (object == nullptr) return false;
    if (layer < 0 || layer >= kCount) {
        Log::Fail("set the layer of " + object->name(), "layer " + std::to_string(layer) + " is not 0..31");
        return false;
    }
    auto& table = Table();
    // Nothing tells the table when an object dies, so dead ids are swept out here, on each
    // accepted set.
    Forget(table);
    SetTree(table, object, layer);
    return true;
}

int Layers::NameToLayer(const std::string& name) {
    for (const auto& [n, layer] : kNamed)
        if (name == n) return layer;
    return -1;
}

int32_t Layers::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        // The names "Water" and "UI" give bits 4 and 5, so the mask is 16 + 32 = 48. A repeated
        // name changes nothing.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace engine

/*
 * Keeps one process-wide map from an object to its enabled layer, filled by OnEnable and emptied
 * by OnDisable or the destructor, so that lookups need not search the object's components.
 */
#include "engine/render/StillLayer.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::unordered_map<const GameObject*, StillLayer*>& Listed() {
    static std::unordered_map<const GameObject*, StillLayer*> listed;
    return listed;
}

}  // namespace

StillLayer* StillLayer::On(const GameObject* object) {
    auto& listed = Listed();
    if (listed.empty()) return nullptr;
    auto it = listed.find(object);
    return it == listed.end() ? nullptr : it->second;
}

size_t StillLayer::EnabledCount() {
    return Listed().size();
}

void StillLayer::OnEnable() {
    Listed()[gameObject()] = this;
    mListed = true;
}

void StillLayer::OnDisable() {
    Unlist();
}

StillLayer::~StillLayer() {
    Unlist();
}

void StillLayer::Unlist() {
    if (!mListed) return;
    mListed = false;
    auto& listed = Listed();
    // A layer enabled later on the same object takes over the entry, which must then survive this
    // one's removal.
    if (auto it = listed.find(gameObject()); it != listed.end() && it->second == this) listed.erase(it);
}

}  // namespace engine

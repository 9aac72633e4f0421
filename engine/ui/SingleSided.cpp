/*
 * Keeps one table from object to enabled component, so lookups need no walk over an object's
 * components. OnEnable() adds the entry, and OnDisable() or the destructor takes it out.
 */
#include "engine/ui/SingleSided.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::unordered_map<const GameObject*, SingleSided*>& Listed() {
    static std::unordered_map<const GameObject*, SingleSided*> listed;
    return listed;
}

}  // namespace

SingleSided* SingleSided::On(const GameObject* object) {
    auto& listed = Listed();
    if (listed.empty()) return nullptr;
    auto it = listed.find(object);
    return it == listed.end() ? nullptr : it->second;
}

size_t SingleSided::EnabledCount() {
    return Listed().size();
}

void SingleSided::OnEnable() {
    Listed()[gameObject()] = this;
    mListed = true;
}

void SingleSided::OnDisable() {
    Unlist();
}

SingleSided::~SingleSided() {
    Unlist();
}

void SingleSided::Unlist() {
    // The destructor may follow OnDisable(); the second call then stops here.
    if (!mListed) return;
    mListed = false;
    auto& listed = Listed();
    // A later component on the same object may have replaced the entry, which must then stay.
    if (auto it = listed.find(gameObject()); it != listed.end() && it->second == this) listed.erase(it);
}

}  // namespace engine

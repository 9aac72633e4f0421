/*
 * Keeps one entry per object with the UI components that hit tests need, filled on the first Get
 * and served from a shared map afterwards. UIBehaviour drops an object's entry when a UI component
 * wakes or is destroyed, so the next Get searches again. An engine reset empties the map.
 */
#include "engine/ui/UIComponentCache.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Entries of objects without UI components are never invalidated; the id
// check keeps a reused address from reading an old entry, and the size cap
// bounds what piles up.
constexpr size_t kMaxEntries = 200000;

std::unordered_map<const GameObject*, UIComponentCache::Entry>& Map() {
    static std::unordered_map<const GameObject*, UIComponentCache::Entry> map;
    // A static initialiser runs once, so the reset handler is registered a single time, on first
    // use of the map.
    static bool hooked = [] {
        Engine::Instance().AddResetHandler([] { UIComponentCache::Clear(); });
        return true;
    }();
    (void)hooked;
    return map;
}

}  // namespace

const UIComponentCache::Entry& UIComponentCache::Get(const GameObject* object) {
    auto& map = Map();
    auto it = map.find(object);
    if (it != map.end() && it->second.objectId == object->InstanceId()) return it->second;
    if (map.size() >= kMaxEntries) map.clear();
    Entry e;
    e.objectId = object->InstanceId();
    e.rect = object->GetComponent<RectTransform>();
    e.graphic = object->GetComponent<Graphic>();
    e.group = object->GetComponent<CanvasGroup>();
    e.canvas = object->GetComponent<Canvas>();
    e.raycaster = object->GetComponent<GraphicRaycaster>();
    // An object may carry several filters, so all are collected, while the lookups above keep one
    // pointer per type.
    for (auto* c : object->components())
        if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c)) e.filters.push_back({f, c});
    return map[object] = e;
}

// Erasing an absent key does nothing, so callers need not know whether the object was ever looked
// up.
void UIComponentCache::Invalidate(const GameObject* object) {
    Map().erase(object);
}

void UIComponentCache::Clear() {
    Map().clear();
}

}  // namespace engine

/*
 * Keeps lists of handles to instances, one list per template path, filled by a routine that
 * spreads the work over frames. GetPrefab takes from the list and falls back to loading and
 * instantiating; SavePrefab puts an object back. Parked objects are children of the pool's own
 * object, which Awake moves far off before the preload starts.
 */
#include "client/content/assets/PrefabPreLoad.h"

#include "client/content/assets/AssetManager.h"
#include "engine/assets/AssetKey.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void PrefabPreLoad::Awake() {
    ENGINE_SLOT_OVERRIDE(PrefabPreLoad, engine::Component, Awake);
    mPreLoad_.reserve(10);
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<engine::RectTransform>();
    rect->SetLocalPosition(kPoolPosition);
    AddPrefab();
}

void PrefabPreLoad::AddPrefab() {
    ENGINE_SLOT(PrefabPreLoad, AddPrefab);
    engine::Routines::Start(*this, PreLoadPrefab({{kCardKey, kCardCount}}));
}

engine::GameObject* PrefabPreLoad::Instantiate(const std::shared_ptr<engine::Asset>& asset) {
    ENGINE_SLOT(PrefabPreLoad, Instantiate, asset);
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    // A failed load arrives here as a null asset and leaves as a null object, so callers of
    // GetPrefab must be ready for null. An asset of another kind, or one already unloaded, ends
    // the same way.
    if (!json || json->IsUnloaded()) return nullptr;
    return engine::Template::Instantiate(json->Root(), gameObject());
}

engine::Routine PrefabPreLoad::PreLoadPrefab(std::vector<std::pair<std::string, int>> dic) {
    ENGINE_SLOT_ROUTINE(PrefabPreLoad, PreLoadPrefab, dic);
    // The wait keeps the first load out of the frame in which the pool wakes.
    co_await engine::NextFrame();
    for (const auto& [key, count] : dic) {
        // Creating the list is what makes a path pooled: SavePrefab only records objects for paths
        // found in the map. It happens before the load, so a path whose template fails to load
        // still has an empty list.
        auto& list = mPreLoad_[key];
        if (list.capacity() < static_cast<size_t>(count)) list.reserve(static_cast<size_t>(count));
        auto asset = AssetManager::Instance().LoadAsset(engine::AssetType::Template, key, "");
        if (!asset) continue;
        for (int i = 0; i < count; ++i) {
            if (auto* ob = Instantiate(asset)) {
                AddGameobject2Cache(ob);
                mPreLoad_[key].push_back(ob->handle());
            }
            // No wait follows the last instance: for a count of 30 there are 29 waits here, plus
            // the one at the start.
            if (i + 1 < count) co_await engine::NextFrame();
        }
    }
}

void PrefabPreLoad::AddGameobject2Cache(engine::GameObject* ob) {
    ENGINE_SLOT(PrefabPreLoad, AddGameobject2Cache, ob);
    if (!ob) return;
    ob->SetParent(gameObject());
    if (auto* rect = engine::RectTransform::Of(ob)) rect->SetLocalPosition(glm::vec3(0.0f));
}

engine::GameObject* PrefabPreLoad::GetPrefab(const std::string& path) {
    ENGINE_SLOT(PrefabPreLoad, GetPrefab, path);
    auto it = mPreLoad_.find(path);
    if (it != mPreLoad_.end()) {
        auto& list = it->second;
        // Instances destroyed while parked are skipped.
        while (!list.empty()) {
            // Taken from the back, so the object saved last is reused first. It leaves still
            // parented to the pool and at its origin; the caller has to place it.
            auto handle = list.back();
            list.pop_back();
            if (auto* ob = handle.Get()) return ob;
        }
    }
    return Instantiate(AssetManager::Instance().LoadAsset(engine::AssetType::Template, path, ""));
}

void PrefabPreLoad::SavePrefab(engine::GameObject* ob, const std::string& path) {
    ENGINE_SLOT(PrefabPreLoad, SavePrefab, ob, path);
    if (!ob) return;
    // An object whose path has no list is parented to the pool below, but GetPrefab will not find
    // it again.
    if (auto it = mPreLoad_.find(path); it != mPreLoad_.end()) it->second.push_back(ob->handle());
    AddGameobject2Cache(ob);
}

// Counts live handles only, so the result can be smaller than the list when parked instances were
// destroyed. The list itself is left as it is.
size_t PrefabPreLoad::ParkedCount(const std::string& path) const {
    ENGINE_SLOT(PrefabPreLoad, ParkedCount, path);
    auto it = mPreLoad_.find(path);
    if (it == mPreLoad_.end()) return 0;
    size_t n = 0;
    for (const auto& h : it->second)
        if (h) ++n;
    return n;
}

}  // namespace poke

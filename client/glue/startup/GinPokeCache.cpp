/*
 * Keeps a stock of ready-built card views parked under one inactive object that survives scene
 * loads. InitCache tops the stock up and Take pops from it. Both hold views by handle, and a view
 * can be destroyed elsewhere in the meantime, so each reader tests a handle before counting or
 * returning it. The holder is made on first need and goes when the cache is released or destroyed.
 */
#include "client/glue/startup/GinPokeCache.h"

#include <algorithm>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"

namespace poke {

GinPokeCache::~GinPokeCache() {
    // ReleaseIns asks for the same destruction, so the test keeps a holder that is already going
    // from being destroyed twice.
    if (engine::GameObject* holder = mHolder_.Get(); holder && !holder->IsDestroying())
        engine::World::Instance().Destroy(holder);
}

void GinPokeCache::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(GinPokeCache, poke::Singleton<poke::GinPokeCache>, ReleaseIns);
    if (engine::GameObject* holder = mHolder_.Get(); holder && !holder->IsDestroying())
        engine::World::Instance().Destroy(holder);
    mCards_.clear();
    // The base release comes last, once the members are done with.
    Singleton<GinPokeCache>::ReleaseIns();
}

engine::GameObject* GinPokeCache::Holder() {
    ENGINE_SLOT(GinPokeCache, Holder);
    if (engine::GameObject* holder = mHolder_.Get(); holder && !holder->IsDestroying()) return holder;
    auto& world = engine::World::Instance();
    engine::GameObject* holder = world.CreateObject("GinPokeCache");
    world.DontDestroyOnLoad(holder);
    // Inactive, so cached views neither draw nor take taps.
    holder->SetActive(false);
    mHolder_ = engine::Handle<engine::GameObject>(holder);
    return holder;
}

void GinPokeCache::InitCache(int count) {
    ENGINE_SLOT(GinPokeCache, InitCache, count);
    // Dead handles go first or they would count towards the total: of 20 entries with 3 dead, 17
    // stay and a count of 20 makes 3 more.
    std::erase_if(mCards_, [](const engine::Handle<engine::GameObject>& h) { return !h.Get() || h->IsDestroying(); });
    if (static_cast<int>(mCards_.size()) >= count) return;
    engine::GameObject* holder = Holder();
    // Views of its own, so the template pool keeps its parked ones.
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Template, PrefabPreLoad::kCardKey, ""));
    while (static_cast<int>(mCards_.size()) < count) {
        engine::GameObject* card =
            json && !json->IsUnloaded() ? engine::Template::Instantiate(json->Root(), holder) : nullptr;
        // Returning is what ends the loop here, since a failed pass does not grow the list. Views
        // made so far stay cached.
        if (!card) {
            CustomDebug::LogError("failed to fill the card cache: no card view from " +
                                  std::string(PrefabPreLoad::kCardKey));
            return;
        }
        mCards_.emplace_back(card);
    }
}

engine::GameObject* GinPokeCache::Take() {
    ENGINE_SLOT(GinPokeCache, Take);
    // Stale handles met on the way are dropped, so one call may shorten the list by more than one.
    while (!mCards_.empty()) {
        engine::GameObject* card = mCards_.back().Get();
        mCards_.pop_back();
        if (card && !card->IsDestroying()) return card;
    }
    return nullptr;
}

int GinPokeCache::Count() const {
    ENGINE_SLOT(GinPokeCache, Count);
    return static_cast<int>(std::count_if(mCards_.begin(), mCards_.end(), [](const auto& h) {
        return h.Get() && !h->IsDestroying();
    }));
}

}  // namespace poke

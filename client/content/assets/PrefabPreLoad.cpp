#include "client/content/assets/PrefabPreLoad.h"

#include "client/content/assets/AssetManager.h"
#include "engine/assets/AssetKey.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"

namespace poke {

namespace {
PrefabPreLoad::Instantiator gInstantiator;
}

void PrefabPreLoad::SetInstantiator(Instantiator instantiator) {
    ENGINE_PATCH("PrefabPreLoad.SetInstantiator",
                 ([](poke::PrefabPreLoad::Instantiator a0_) -> decltype(auto) {
                     return poke::PrefabPreLoad::SetInstantiator(std::move(a0_));
                 }),
                 instantiator);
    gInstantiator = std::move(instantiator);
}

void PrefabPreLoad::Awake() {
    ENGINE_PATCH_OVERRIDE(
        "PrefabPreLoad.Awake",
        ([](poke::PrefabPreLoad& s_) -> decltype(auto) { return s_.poke::PrefabPreLoad::Awake(); }),
        ([](poke::PrefabPreLoad& s_) -> decltype(auto) { return s_.engine::Component::Awake(); }), *this);
    mPreLoad_.reserve(10);
    AddPrefab();
}

void PrefabPreLoad::AddPrefab() {
    ENGINE_PATCH("PrefabPreLoad.AddPrefab", ([](poke::PrefabPreLoad& s_) -> decltype(auto) {
                     return s_.poke::PrefabPreLoad::AddPrefab();
                 }),
                 *this);
    engine::Routines::Start(*this, PreLoadPrefab({{kCardKey, kCardCount}}));
}

engine::GameObject* PrefabPreLoad::Instantiate(const std::shared_ptr<engine::Asset>& asset) {
    ENGINE_PATCH("PrefabPreLoad.Instantiate",
                 ([](poke::PrefabPreLoad& s_, const std::shared_ptr<engine::Asset>& a0_) -> decltype(auto) {
                     return s_.poke::PrefabPreLoad::Instantiate(a0_);
                 }),
                 *this, asset);
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    if (!json || json->IsUnloaded()) return nullptr;
    if (gInstantiator) return gInstantiator(*json, gameObject());
    return engine::World::Instance().CreateObject(json->Name(), gameObject());
}

engine::Routine PrefabPreLoad::PreLoadPrefab(std::vector<std::pair<std::string, int>> dic) {
    co_await engine::NextFrame();
    for (const auto& [key, count] : dic) {
        auto& list = mPreLoad_[key];
        if (list.capacity() < static_cast<size_t>(count)) list.reserve(static_cast<size_t>(count));
        auto asset = AssetManager::Instance().LoadAsset(engine::AssetType::Template, key, "");
        if (!asset) continue;
        for (int i = 0; i < count; ++i) {
            if (auto* ob = Instantiate(asset)) {
                AddGameobject2Cache(ob);
                mPreLoad_[key].push_back(ob->handle());
            }
            if (i + 1 < count) co_await engine::NextFrame();
        }
    }
}

void PrefabPreLoad::AddGameobject2Cache(engine::GameObject* ob) {
    ENGINE_PATCH("PrefabPreLoad.AddGameobject2Cache",
                 ([](poke::PrefabPreLoad& s_, engine::GameObject* a0_) -> decltype(auto) {
                     return s_.poke::PrefabPreLoad::AddGameobject2Cache(a0_);
                 }),
                 *this, ob);
    if (ob) ob->SetParent(gameObject());
}

engine::GameObject* PrefabPreLoad::GetPrefab(const std::string& path) {
    ENGINE_PATCH("PrefabPreLoad.GetPrefab",
                 ([](poke::PrefabPreLoad& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::PrefabPreLoad::GetPrefab(a0_);
                 }),
                 *this, path);
    auto it = mPreLoad_.find(path);
    if (it != mPreLoad_.end()) {
        auto& list = it->second;
        // Instances destroyed while parked are skipped.
        while (!list.empty()) {
            auto handle = list.back();
            list.pop_back();
            if (auto* ob = handle.Get()) return ob;
        }
    }
    return Instantiate(AssetManager::Instance().LoadAsset(engine::AssetType::Template, path, ""));
}

void PrefabPreLoad::SavePrefab(engine::GameObject* ob, const std::string& path) {
    ENGINE_PATCH(
        "PrefabPreLoad.SavePrefab",
        ([](poke::PrefabPreLoad& s_, engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
            return s_.poke::PrefabPreLoad::SavePrefab(a0_, a1_);
        }),
        *this, ob, path);
    if (!ob) return;
    if (auto it = mPreLoad_.find(path); it != mPreLoad_.end()) it->second.push_back(ob->handle());
    AddGameobject2Cache(ob);
}

size_t PrefabPreLoad::ParkedCount(const std::string& path) const {
    ENGINE_PATCH("PrefabPreLoad.ParkedCount",
                 ([](const poke::PrefabPreLoad& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::PrefabPreLoad::ParkedCount(a0_);
                 }),
                 *this, path);
    auto it = mPreLoad_.find(path);
    if (it == mPreLoad_.end()) return 0;
    size_t n = 0;
    for (const auto& h : it->second)
        if (h) ++n;
    return n;
}

}  // namespace poke

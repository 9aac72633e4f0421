#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace poke {

// A pool of ready-made instances of object templates: 30 card views made in
// the background from the card template, one a frame, parked out of sight.
// Templates it does not pool are instantiated on request. Survives logout.
class PrefabPreLoad : public MonoSingleton<PrefabPreLoad> {
public:
    static constexpr const char* kCardKey = "Assets/client_res/prefab/ui/card.prefab";
    static constexpr int kCardCount = 30;
    // Where the pool's object sits, so that parked instances (at its origin)
    // are out of view.
    static constexpr glm::vec3 kPoolPosition{999.0f, 999.0f, 999.0f};

    void AddPrefab();
    engine::Routine PreLoadPrefab(std::vector<std::pair<std::string, int>> dic);
    void AddGameobject2Cache(engine::GameObject* ob);
    engine::GameObject* GetPrefab(const std::string& path);
    void SavePrefab(engine::GameObject* ob, const std::string& path);

    size_t ParkedCount(const std::string& path) const;

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(PrefabPreLoad, poke::MonoSingleton<poke::PrefabPreLoad>, ReleaseIns);
    }
    void Awake() override;

private:
    engine::GameObject* Instantiate(const std::shared_ptr<engine::Asset>& asset);

    std::unordered_map<std::string, std::vector<engine::Handle<engine::GameObject>>> mPreLoad_;
};

}  // namespace poke

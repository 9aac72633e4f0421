#pragma once

#include <functional>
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
// the background, one a frame, parked out of sight. Survives logout.
class PrefabPreLoad : public MonoSingleton<PrefabPreLoad> {
public:
    // Makes a scene object from a loaded template under `parent`; the UI
    // layer installs the real one. Without one, a bare object named after
    // the template stands in.
    using Instantiator = std::function<engine::GameObject*(const engine::JsonAsset&, engine::GameObject* parent)>;
    static void SetInstantiator(Instantiator instantiator);

    static constexpr const char* kCardKey = "Assets/client_res/prefab/ui/card.prefab";
    static constexpr int kCardCount = 30;
    // Where the pool's object sits, so that parked instances are out of view.
    static constexpr float kPoolPosition[3] = {999.0f, 999.0f, 999.0f};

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

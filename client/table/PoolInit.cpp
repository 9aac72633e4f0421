/*
 * Registers a template and a release hook for each table-object pool and fills some of them in
 * advance. Init creates one hidden parent that survives scene changes, then runs SetPool for each
 * prefab, which loads the tree through GetOri and hands the pool closures over Instantiate and
 * Park. The closures hold the tree and the parent handle by value, so the pools do not depend on
 * this object.
 */
#include "client/table/PoolInit.h"

#include <set>

#include <nlohmann/json.hpp>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/table/PileCard.h"
#include "client/table/PoolKeys.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/LeftCommPop.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"

namespace poke {

std::shared_ptr<const void> PoolInit::GetOri(const std::string& path) {
    ENGINE_SLOT_STATIC(PoolInit, GetOri, path);
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Template, path, ""));
    if (!json || json->IsUnloaded()) return nullptr;
    // The JSON is copied, so the pool's template stays usable after the asset is unloaded. It
    // travels as const void, and Instantiate must cast it back to exactly this type.
    return std::make_shared<const nlohmann::json>(json->Root());
}

engine::GameObject* PoolInit::Instantiate(const std::shared_ptr<const void>& tree) {
    ENGINE_SLOT_STATIC(PoolInit, Instantiate, tree);
    // A pool whose template is missing cannot make objects.
    if (!tree) return nullptr;
    return engine::Template::Instantiate(*std::static_pointer_cast<const nlohmann::json>(tree), nullptr);
}

namespace {
// Every lobby entry sets the pools again: one line a run is enough.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

void PoolInit::NoteMissing(const std::string& path) {
    ENGINE_SLOT_STATIC(PoolInit, NoteMissing, path);
    if (Reported().insert(path).second)
        CustomDebug::LogWarning("failed to load the pool template " + path + ": not in the content");
}

void PoolInit::ForgetReportedForTests() {
    Reported().clear();
}

void PoolInit::RelseOb(engine::GameObject* ob) {
    ENGINE_SLOT(PoolInit, RelseOb, ob);
    Park(mOb_, ob);
}

void PoolInit::Park(const engine::Handle<engine::GameObject>& under, engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(PoolInit, Park, under, ob);
    if (!ob) return;
    engine::GameObject* parent = under.Get();
    // The parent comes first, because the scale and position reset below are local to it. With the
    // parent gone, the object stays where it is and is only reset.
    if (parent) ob->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(ob)) {
        rt->localScale = glm::vec3(1.f);
        rt->SetLocalPosition(glm::vec3(0.f));
    }
}

void PoolInit::Init() {
    ENGINE_SLOT_OVERRIDE(PoolInit, poke::SingleBase, Init);
    // Made once and before the SetPool calls, since each release hook copies this handle when it
    // is set. The parent is inactive, so what is parked under it stays hidden.
    if (!mOb_) {
        auto& world = engine::World::Instance();
        engine::GameObject* ob = world.CreateObject("GameObjectPools");
        world.DontDestroyOnLoad(ob);
        ob->SetActive(false);
        mOb_ = engine::Handle<engine::GameObject>(ob);
    }
    const std::string ui = "Assets/client_res/prefab/ui/";
    SetPool<LeftCommPop>(ui + "popleft.prefab", 2);
    SetPool<RightCommPop>(ui + "popright.prefab", 2);
    SetPool<PileCard>(ui + "pilecard.prefab", 2);
    SetPool<gin13HeadPool>(ui + "gin13_head.prefab", 6);
    SetPool<gin13CenterInfoPool>(ui + "game_info0.prefab", 0);
    SetPool<RummyCardSingleGet>(ui + "rummy500_card.prefab", 20);
    SetPool<MalayRyCardSingleGet>(ui + "malayRy_card.prefab", 20);
    SetPool<TexasCardSingleGet>(ui + "texas_card.prefab", 0);
}

}  // namespace poke

#include "client/core/GameCenter.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

std::unique_ptr<GameCenter>& Held() {
    static std::unique_ptr<GameCenter> held;
    return held;
}

GameCenter::GameStarter& Starter() {
    static GameCenter::GameStarter starter;
    return starter;
}

}  // namespace

void GameEntity::AddFunc(std::shared_ptr<void> ob, eFunc func) {
    ENGINE_SLOT(GameEntity, AddFunc, ob, func);
    const auto i = static_cast<size_t>(func);
    if (i < obs.size()) obs[i] = std::move(ob);
}

GameCenter& GameCenter::Instance() {
    ENGINE_SLOT_STATIC(GameCenter, Instance);
    auto& held = Held();
    if (!held) held = std::make_unique<GameCenter>();
    return *held;
}

bool GameCenter::HasInstance() {
    ENGINE_SLOT_STATIC(GameCenter, HasInstance);
    return Held() != nullptr;
}

void GameCenter::Release() {
    ENGINE_SLOT_STATIC(GameCenter, Release);
    // Taken out first: what a Dispose registers or sends goes to a fresh
    // registry, and the map is not changed under the walk.
    std::unique_ptr<GameCenter> old = std::move(Held());
    if (!old) return;
    std::map<int32_t, std::shared_ptr<GameEntity>> entities = std::move(old->mEntity);
    for (auto& [id, entity] : entities) entity->Dispose();
}

void GameCenter::RegistEntity(std::shared_ptr<GameEntity> entity) {
    ENGINE_SLOT(GameCenter, RegistEntity, entity);
    if (!entity) return;
    const int32_t id = entity->mId;
    mEntity[id] = std::move(entity);
}

void GameCenter::UnregistEntity(int32_t id) {
    ENGINE_SLOT(GameCenter, UnregistEntity, id);
    mEntity.erase(id);
}

std::shared_ptr<GameEntity> GameCenter::GetEntity(int32_t id) const {
    ENGINE_SLOT(GameCenter, GetEntity, id);
    auto it = mEntity.find(id);
    return it == mEntity.end() ? nullptr : it->second;
}

void GameCenter::Begin() {
    ENGINE_SLOT(GameCenter, Begin);
    if (!Starter()) {
        CustomDebug::LogWarning("no offline table is installed; nothing to begin");
        return;
    }
    Starter()(*this);
}

void GameCenter::SetGameStarter(GameStarter starter) {
    ENGINE_SLOT_STATIC(GameCenter, SetGameStarter, starter);
    Starter() = std::move(starter);
}

}  // namespace poke

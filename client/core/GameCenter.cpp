#include "client/core/GameCenter.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

GameCenter& GameCenter::Instance() {
    ENGINE_SLOT_STATIC(GameCenter, Instance);
    static GameCenter center;
    return center;
}

void GameCenter::AddEntity(int32_t id, const std::shared_ptr<GameEntity>& entity) {
    ENGINE_SLOT(GameCenter, AddEntity, id, entity);
    mEntities[id] = entity;
}

void GameCenter::RemoveEntity(int32_t id) {
    ENGINE_SLOT(GameCenter, RemoveEntity, id);
    mEntities.erase(id);
}

std::shared_ptr<GameEntity> GameCenter::GetEntity(int32_t id) const {
    ENGINE_SLOT(GameCenter, GetEntity, id);
    auto it = mEntities.find(id);
    return it == mEntities.end() ? nullptr : it->second.lock();
}

void GameCenter::Clear() {
    ENGINE_SLOT(GameCenter, Clear);
    mEntities.clear();
}

}  // namespace poke

#include "client/core/GameCenter.h"

namespace poke {

GameCenter& GameCenter::Instance() {
    static GameCenter center;
    return center;
}

void GameCenter::AddEntity(int32_t id, const std::shared_ptr<GameEntity>& entity) { mEntities[id] = entity; }

void GameCenter::RemoveEntity(int32_t id) { mEntities.erase(id); }

std::shared_ptr<GameEntity> GameCenter::GetEntity(int32_t id) const {
    auto it = mEntities.find(id);
    return it == mEntities.end() ? nullptr : it->second.lock();
}

void GameCenter::Clear() { mEntities.clear(); }

}  // namespace poke

#include "client/core/GameCenter.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

GameCenter& GameCenter::Instance() {
    ENGINE_PATCH("GameCenter.Instance", ([]() -> decltype(auto) { return poke::GameCenter::Instance(); }));
    static GameCenter center;
    return center;
}

void GameCenter::AddEntity(int32_t id, const std::shared_ptr<GameEntity>& entity) {
    ENGINE_PATCH(
        "GameCenter.AddEntity",
        ([](poke::GameCenter& s_, int32_t a0_, const std::shared_ptr<GameEntity>& a1_) -> decltype(auto) {
            return s_.poke::GameCenter::AddEntity(a0_, a1_);
        }),
        *this, id, entity);
    mEntities[id] = entity;
}

void GameCenter::RemoveEntity(int32_t id) {
    ENGINE_PATCH("GameCenter.RemoveEntity", ([](poke::GameCenter& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::GameCenter::RemoveEntity(a0_);
                 }),
                 *this, id);
    mEntities.erase(id);
}

std::shared_ptr<GameEntity> GameCenter::GetEntity(int32_t id) const {
    ENGINE_PATCH("GameCenter.GetEntity", ([](const poke::GameCenter& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::GameCenter::GetEntity(a0_);
                 }),
                 *this, id);
    auto it = mEntities.find(id);
    return it == mEntities.end() ? nullptr : it->second.lock();
}

void GameCenter::Clear() {
    ENGINE_PATCH("GameCenter.Clear",
                 ([](poke::GameCenter& s_) -> decltype(auto) { return s_.poke::GameCenter::Clear(); }),
                 *this);
    mEntities.clear();
}

}  // namespace poke

#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// An entity of the early offline prototype, addressed by id.
class GameEntity {
public:
    virtual ~GameEntity() = default;
    // A handler of a bus event addressed to this entity.
    virtual bool HandleMsg(int32_t p0_ /*sender*/, eMsg p1_ /*ms*/, const std::any& p2_ /*extra*/) {
        ENGINE_SLOT(GameEntity, HandleMsg, p0_, p1_, p2_);
        return false;
    }
};

// The prototype's entity registry; holds weak handles only.
class GameCenter {
public:
    static GameCenter& Instance();

    void AddEntity(int32_t id, const std::shared_ptr<GameEntity>& entity);
    void RemoveEntity(int32_t id);
    // The entity under id, or none.
    std::shared_ptr<GameEntity> GetEntity(int32_t id) const;
    void Clear();

private:
    std::unordered_map<int32_t, std::weak_ptr<GameEntity>> mEntities;
};

}  // namespace poke

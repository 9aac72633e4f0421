#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The function slots of an entity, where it keeps its working objects.
enum class eFunc : int32_t {
    eBegin = 0,
    ePlayerPos = 1,
    eTableStackPos = 2,
    eTableNoUsePos = 3,
    ePosCalc = 4,
    eAutoCalc = 5,
    eMax = 6,
};

// An entity of the offline gin table, addressed by id. The registry owns it
// from registration until it is unregistered or the registry is released.
class GameEntity {
public:
    static constexpr int32_t UI = 0;
    static constexpr int32_t SERVER = 1;
    static constexpr int32_t SELFPLAYER = 3;
    static constexpr int32_t OTHERPLAYER = 4;
    static constexpr int32_t TABLE = 5;
    // No entity: the sender of the start message.
    static constexpr int32_t CENTER = 6;

    explicit GameEntity(int32_t id) : mId(id) {
        ENGINE_SLOT_CTOR(GameEntity, id);
    }
    virtual ~GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    // A message addressed to this entity; the result is not read by the sender.
    virtual bool HandleMsg(int32_t p0_ /*sender*/, eMsg p1_ /*ms*/, const std::any& p2_ /*extra*/) {
        ENGINE_SLOT(GameEntity, HandleMsg, p0_, p1_, p2_);
        return false;
    }
    // Drops what the entity holds; called once by the registry's release.
    virtual void Dispose() {
        ENGINE_SLOT(GameEntity, Dispose);
    }

    void AddFunc(std::shared_ptr<void> ob, eFunc func);
    // The object in the slot, or none when the slot is empty. The slot's
    // object must be a T (the entity put it there).
    template <class T>
    T* GetFunc(eFunc func) const {
        const auto i = static_cast<size_t>(func);
        return i < obs.size() ? static_cast<T*>(obs[i].get()) : nullptr;
    }

    const int32_t mId;

protected:
    std::array<std::shared_ptr<void>, static_cast<size_t>(eFunc::eMax)> obs;
};

// The registry of the offline gin table's entities, by id. One instance at a
// time; Release disposes and forgets it. Main thread only.
class GameCenter {
public:
    // Starts a game: installed by the table's own library (the core cannot
    // make its entities).
    using GameStarter = std::function<void(GameCenter&)>;

    static GameCenter& Instance();
    static bool HasInstance();
    // Disposes every entity (by id), then forgets them and the instance; the
    // next Instance is a fresh, empty registry. Nothing without an instance.
    static void Release();

    // None is ignored; an entity under the same id is replaced.
    void RegistEntity(std::shared_ptr<GameEntity> entity);
    void UnregistEntity(int32_t id);
    std::shared_ptr<GameEntity> GetEntity(int32_t id) const;
    // The entity under id when it is a T, else none.
    template <class T>
    std::shared_ptr<T> GetEntity(int32_t id) const {
        return std::dynamic_pointer_cast<T>(GetEntity(id));
    }
    // Makes an entity and registers it (the entity's id is its first argument).
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto entity = std::make_shared<T>(std::forward<Args>(args)...);
        RegistEntity(entity);
        return entity;
    }
    size_t Count() const {
        ENGINE_SLOT(GameCenter, Count);
        return mEntity.size();
    }

    // Starts a game through the installed starter; logged when none is.
    void Begin();
    static void SetGameStarter(GameStarter starter);

private:
    std::map<int32_t, std::shared_ptr<GameEntity>> mEntity;
};

}  // namespace poke

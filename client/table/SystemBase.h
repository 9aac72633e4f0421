#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "client/core/IMsg.h"
#include "client/core/eMsg.h"

namespace poke {

// A per-game message system: a bus subscriber.
class ISystem : public IMsg {};

// Base of the per-game systems: a system is subscribed from the moment it
// exists until eGameOver, which ends every system of the game at once.
// Systems are made only through Create, so the most-derived RegistMsg runs
// before any event can reach them. Main thread.
class SystemBase : public ISystem {
public:
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        std::unique_ptr<T> system(new T(std::forward<Args>(args)...));
        system->RegistMsg();
        return system;
    }

    ~SystemBase() override;

    // eGameOver ends the system and is never consumed, so every system sees
    // it; everything else goes to HandleMsgSub.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // True only to keep the event from later subscribers.
    virtual bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) = 0;
    // Subclasses call the base first, then subscribe their own events.
    virtual void RegistMsg();
    // Subclasses call the base, unsubscribe their own events and release
    // what they built.
    virtual void UnRegistMsg();
    virtual void EndGame();

protected:
    SystemBase() = default;
};

}  // namespace poke

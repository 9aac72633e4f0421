#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <string>

#include "client/core/IMsg.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
}

namespace poke {

// A gin-family head's emoji anchor: takes the emoji of its own player from
// the bus and shows them one at a time, 5 s each, in arrival order.
class EmojiShow : public engine::Component, public IMsg {
public:
    static constexpr double kShowSeconds = 5.0;

    // Role id of the seat's player; empty for an empty seat.
    std::string mId;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    size_t WaitingCount() const {
        ENGINE_SLOT(EmojiShow, WaitingCount);
        return mChatShow_.size();
    }
    engine::GameObject* Showing() const;

private:
    std::deque<game::DynamicChat> mChatShow_;
    engine::Handle<engine::GameObject> mEmoji_;
};

}  // namespace poke

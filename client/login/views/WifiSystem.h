#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/IMsg.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

class wifiShowModel;

// The game system that puts the signal icon on a table: once the game's view
// exists it builds the icon under the node `getParent` names, at (x, y); at
// game over it stops it. Built by a game's entry; it keeps the game-system
// contract (subscribed from construction, `HandleMsgSub` for everything but
// game over, which ends it).
class WifiSystem : public IMsg {
public:
    using ParentGetter = std::function<engine::GameObject*()>;

    WifiSystem(ParentGetter getParent, float x, float y);
    ~WifiSystem() override;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra);
    void RegistMsg();
    void UnRegistMsg();
    void EndGame();

    ParentGetter mGetParent;
    float mPos_x;
    float mPos_y;
    std::unique_ptr<wifiShowModel> mWifi;

private:
    bool mListening = false;
};

}  // namespace poke

#pragma once

#include <any>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "client/core/eMsg.h"
#include "client/table/SeatEmojiSystem.h"
#include "game.pb.h"

namespace poke {

// The emoji at the Rummy 500 heads: one at a time per seat, each for 5 s,
// at the sender's head. Unlike the other games' emoji it takes patches, so
// it slots every operation over the shared body. Main thread.
class Rummy500EmojiSystem : public SeatEmojiSystem {
    friend class SystemBase;

public:
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void ShowEmoji(const game::DynamicChat& chat) override;
    glm::vec3 GetWorldPos(int32_t slot, const std::string& roleId) override;
    EmojiShowModel* Show() const override;

protected:
    Rummy500EmojiSystem();

    engine::GameObject* EmojiParent() override;
    int32_t SenderSeat(const std::string& roleId) override;
};

}  // namespace poke

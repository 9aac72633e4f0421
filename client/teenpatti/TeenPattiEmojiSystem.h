#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/SeatEmojiSystem.h"

namespace poke {

// The emoji over the Teen Patti heads: one at a time per seat, each for
// 5 s at the sender's head; a later one for a busy seat waits its turn.
// Built when the view is made. No patch slots. Main thread.
class TeenPattiEmojiSystem : public SeatEmojiSystem {
    friend class SystemBase;

public:
    static constexpr int32_t kSeats = 5;

    glm::vec3 GetWorldPos(int32_t seat, const std::string& roleId) override;

protected:
    TeenPattiEmojiSystem();

    engine::GameObject* EmojiParent() override;
    // A seat 0..4, else -1.
    int32_t SenderSeat(const std::string& roleId) override;
};

}  // namespace poke

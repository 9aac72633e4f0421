#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "client/table/SeatEmojiSystem.h"

namespace poke {

// The emoji at the Malay heads: shown at the sender's head for 5 s once the
// table view exists. No patch slots. Main thread.
class MalayRyEmojiSystem : public SeatEmojiSystem {
    friend class SystemBase;

public:
    // The head of a relative seat, or the zero vector without one.
    glm::vec3 GetWorldPos(int32_t seat, const std::string& roleId) override;
    // None until the view exists.
    EmojiShowModel* mShow() const;

protected:
    MalayRyEmojiSystem();

    engine::GameObject* EmojiParent() override;
    int32_t SenderSeat(const std::string& roleId) override;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/ui/IUIFre.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// Flies discarded cards onto the discard area and lays the area out: two
// rows of 21 in the area's local space, the oldest card drawn first.
class Rummy500DiscardFre : public IUIFre {
public:
    static constexpr int32_t kRowLength = 21;
    static constexpr float kStep = 21.5f;
    static constexpr float kLeft = 36.75f;
    static constexpr float kTopRow = -63.2f;
    static constexpr float kBottomRow = -204.6f;
    static constexpr float kAreaScale = 0.7f;
    static constexpr float kStockScale = 0.5f;
    static constexpr double kFlyTime = 1.0;
    static constexpr int kSound = 41;

    Rummy500DiscardFre();
    void Fresh() override;
    // Lays the whole area out from the client discard order.
    void ForceFresh() override;
    void Dispose() override;

    // Index n of the client discard order in the area's local space; a card
    // missing from the order (-1) lands left of the first.
    static glm::vec3 GetCardLocalPos(int32_t n);
    static glm::vec3 GetDiscardPosInWord(int32_t n);

private:
    engine::GameObject* GetSelCard(int32_t card, const std::string& role);

    // Arrivals after the refresher is gone lay nothing out.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace poke

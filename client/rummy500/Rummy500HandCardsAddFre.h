#pragma once

#include <glm/vec2.hpp>

#include "client/ui/IUIFre.h"

namespace poke {

struct PickCardMoveData;

// Flies picked cards into the own hand fan, or to the head of the rival
// who picked them.
class Rummy500HandCardsAddFre : public IUIFre {
public:
    static constexpr double kFlyTime = 0.3;
    static constexpr float kRivalScale = 0.6f;
    static constexpr glm::vec2 kHandCardSize{105.f, 152.f};
    static constexpr int kSound = 41;

    void Fresh() override;
    // Lays the fan out at once; a rival's pile cards go back to the source.
    void ForceFresh() override;
    void Dispose() override;

private:
    void CreateNewCards(const PickCardMoveData& record, bool own);
    void ResetCards(const PickCardMoveData& record);
    void FlyOwn(const PickCardMoveData& record);
    void FlyRival(const PickCardMoveData& record);
};

}  // namespace poke

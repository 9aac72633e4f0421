#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Where the cards of one table meld stand inside its frame: up to four cards
// left-aligned at a fixed step, more squeezed so that the last card's right
// side stays 5 units inside the frame.
class RY500CardsGroupIntervalCalc {
public:
    static constexpr float kOutOffset = 20.f;
    static constexpr float kRangeOffset = 5.f;
    static constexpr int32_t kFixIntervalRange = 4;

    void InitData(float frameWidth, float cardWidth);
    // The card's centre, in the frame's local units from its left side.
    glm::vec3 Calc(int32_t index, int32_t count) const;

    float mFrameWidth = 0.f;
    float mCardWidth = 0.f;
    float _fixInterval = 0.f;
};

}  // namespace poke

/*
 * Keeps a rectangle as its corners plus a size worked out once in the constructor, and tests
 * points against the lower-left corner and that size.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/patch/PatchSlot.h"

namespace poke {

// An axis-aligned rectangle whose inside test is strict: edges are outside.
struct RangeRect {
    glm::vec2 mLeftBottom{0.f};
    glm::vec2 mRightTop{0.f};
    // Not updated when a corner is changed later; isInRange reads the size, not mRightTop.
    float mWidth = 0.f;
    float mHeight = 0.f;

    RangeRect() = default;
    RangeRect(glm::vec2 leftBottom, glm::vec2 rightTop)
        : mLeftBottom(leftBottom),
          mRightTop(rightTop),
          mWidth(rightTop.x - leftBottom.x),
          mHeight(rightTop.y - leftBottom.y) {
        ENGINE_SLOT_CTOR(RangeRect, leftBottom, rightTop);
    }

    bool isInRange(glm::vec2 pos) const {
        ENGINE_SLOT(RangeRect, isInRange, pos);
        float dx = pos.x - mLeftBottom.x;
        float dy = pos.y - mLeftBottom.y;
        // From (0, 0) to (10, 5), the point (10, 2) fails because dx is not below 10. A default or
        // inverted rectangle contains no point.
        return dx > 0.f && dy > 0.f && dx < mWidth && dy < mHeight;
    }
};

}  // namespace poke

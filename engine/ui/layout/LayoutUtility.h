#pragma once

#include <vector>

namespace engine {

class RectTransform;

// The sizes an object asks of a layout: a LayoutElement's values where set,
// else what its layout group, text or image reports (0 when nothing does).
// Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Active children with a RectTransform that take part in layout.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);
};

}  // namespace engine

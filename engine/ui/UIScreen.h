#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Size of the drawing surface in pixels, as the UI sees it. Screen points
// have their origin in the lower-left corner, y up; a renderer that gets
// top-left input flips y before injecting. Main thread.
class UIScreen {
public:
    static int width();
    static int height();
    static glm::vec2 size();
    static void SetSize(int width, int height);
    // Back to 1280x720 (the frame loop's reset calls it).
    static void Reset();
};

}  // namespace engine

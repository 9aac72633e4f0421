#pragma once

#include <glm/vec2.hpp>
#include <glm/ext/vector_int2.hpp>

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
    // The phone has turned (DeviceScreen): the surface takes the new shape,
    // its sides swapped unless it has that shape already (a square keeps
    // its size), and every root canvas lays out for it at once, so what
    // opens on the turn is built for the turned screen.
    static void TurnTo(bool tall);
    // `width` x `height` with its sides in the surface's order (swapped while
    // the surface is turned the other way): for what draws at a set size.
    static glm::ivec2 InShape(int width, int height);
    // Back to 1280x720 (the frame loop's reset calls it).
    static void Reset();
};

}  // namespace engine

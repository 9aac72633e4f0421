#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Camera;

// A component on a graphic or above it that can reject a hit at a screen
// point (masks, custom hit shapes).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Camera;
class RectTransform;

// Screen-to-rectangle mapping. A null camera means an overlay: screen
// pixels are world units.
class RectTransformUtility {
public:
    // The screen point on the rectangle's plane, in its local space; none
    // when the ray runs parallel to the plane or the plane is behind it.
    static std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                       glm::vec2 screen,
                                                                       const Camera* camera);
    static std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                       glm::vec2 screen,
                                                                       const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                             const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
};

}  // namespace engine

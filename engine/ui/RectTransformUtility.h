#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Camera;
struct PointerEventData;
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
    // None when the camera cannot map the point (see Camera).
    static std::optional<glm::vec2> WorldToScreenPoint(const Camera* camera, glm::vec3 world);
    // Where a pointer event lies on the rectangle, in its local space, seen
    // through the camera that took the press (the canvas's camera when the
    // event has none).
    static std::optional<glm::vec2> PointerToLocalPoint(const RectTransform& rect, const PointerEventData& data);
};

}  // namespace engine

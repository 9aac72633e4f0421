#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A ray: origin and unit direction.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera looking along its +z axis, y up, over the whole UIScreen.
// Screen points are pixels from the lower-left corner; the z of a screen or
// viewport point is the distance along the camera's forward axis.
// Main thread.
class Camera : public Component {
public:
    glm::vec3 position{0.f, 0.f, -10.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    float fieldOfView = 60.f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;  // cameras with higher depth draw (and are hit) on top

    float aspect() const;
    glm::vec3 forward() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // World to camera space (camera at the origin, looking along +z).
    glm::mat4 worldToCameraMatrix() const;
    // Height in world units that the view spans at `distance` along forward.
    float FrustumHeightAt(float distance) const;
};

}  // namespace engine

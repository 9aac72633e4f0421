#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/ui/Camera.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

// Raycasts against the box colliders of active objects. Main thread.
class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int32_t kDefaultRaycastLayers = ~(int32_t{1} << 2);

    // The nearest hit within `maxDistance` on the layers of `layerMask`; a
    // ray that starts inside a box does not hit that box. Nothing for a ray
    // without a direction.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int32_t layerMask = kDefaultRaycastLayers);
    // The same along the ray from `camera` through a screen point (the
    // table's knock: the UI camera, a press, 20 units). Nothing when the
    // camera cannot map the point.
    static std::optional<RaycastHit> RaycastFromScreen(const Camera& camera, glm::vec2 screen,
                                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                                       int32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine

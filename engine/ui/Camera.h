#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/Result.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// A ray: origin and unit direction.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera looking along its +z axis, y up, over the whole UIScreen. Its
// pose is its object's world pose (position and rotation, not scale), so a
// camera moves with the rig it hangs under; an object without a transform
// gets one when the camera wakes. Screen points are pixels from the
// lower-left corner; the z of a screen or viewport point is the distance
// along the camera's forward axis.
//
// The mappings fail, rather than give a non-finite point, for a lens that
// sees nothing (field of view outside (0, 180), orthographic size not above
// 0), a point at the camera's own depth (perspective), or input that is not
// finite. Main thread.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    float fieldOfView = 60.f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;  // cameras with higher depth draw (and are hit) on top
    // The layers whose 3D meshes this camera draws (bit n: layer n); canvases
    // name their camera themselves.
    int32_t cullingMask = -1;

    void Awake() override;

    // The transform of the camera's object (nullptr before it has one).
    RectTransform* transform() const;
    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);

    float aspect() const;
    glm::vec3 forward() const;

    Result<glm::vec3> WorldToViewportPoint(glm::vec3 world) const;
    Result<glm::vec3> ViewportToWorldPoint(glm::vec3 viewport) const;
    Result<glm::vec3> WorldToScreenPoint(glm::vec3 world) const;
    Result<glm::vec3> ScreenToWorldPoint(glm::vec3 screen) const;
    Result<glm::vec3> ScreenToViewportPoint(glm::vec3 screen) const;
    Result<glm::vec3> ViewportToScreenPoint(glm::vec3 viewport) const;
    Result<Ray> ScreenPointToRay(glm::vec2 screen) const;

    // World to camera space (camera at the origin, looking along +z).
    glm::mat4 worldToCameraMatrix() const;
    // Height in world units that the view spans at `distance` along forward.
    Result<float> FrustumHeightAt(float distance) const;
};

}  // namespace engine

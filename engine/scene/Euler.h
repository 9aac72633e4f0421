#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The engine's one Euler convention: degrees about x, y and z, applied
// about z first, then x, then y (q = qy * qx * qz). Templates, scripts and
// tweens all go through these two so that a rotation written anywhere
// reads back the same everywhere.
glm::quat QuatFromEuler(glm::vec3 degrees);
// Angles in [0, 360); x comes back within [-90, 90] before that wrap. At
// x = +-90 (y and z turn about the same axis) z is given as 0.
glm::vec3 EulerFromQuat(glm::quat rotation);

}  // namespace engine

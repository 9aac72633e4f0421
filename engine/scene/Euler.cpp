#include "engine/scene/Euler.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    // -1e-9 wraps to 360 in double: show it as 0.
    return d >= 360.0 ? 0.0 : d;
}

}  // namespace

glm::quat QuatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1.f, 0.f, 0.f));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0.f, 1.f, 0.f));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0.f, 0.f, 1.f));
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(glm::quat rotation) {
    // The matrix of R = Ry Rx Rz, worked in double: near x = 90 the y and z
    // terms are tiny and single precision would lose them.
    double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
    const double n = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(n > 0.0) || !std::isfinite(n)) return glm::vec3(0.f);
    w /= n, x /= n, y /= n, z /= n;
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m20 = 2.0 * (x * z - w * y);
    // R12 = -sin x; cos x from the larger of the two columns it scales.
    const double cosX = std::max(std::hypot(m10, m11), std::hypot(m02, m22));
    const double ax = std::atan2(-m12, cosX);
    double ay = 0.0, az = 0.0;
    if (cosX > 1e-7) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        ay = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {static_cast<float>(Wrap360(ax * kToDegrees)), static_cast<float>(Wrap360(ay * kToDegrees)),
            static_cast<float>(Wrap360(az * kToDegrees))};
}

}  // namespace engine

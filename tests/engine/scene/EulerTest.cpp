#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/scene/Euler.h"

namespace engine {
namespace {

// The rotation built by hand from the three axis matrices: z first, then
// x, then y, so R = Ry * Rx * Rz (column vectors).
glm::dmat3 ByHand(glm::dvec3 degrees) {
    const glm::dvec3 r = degrees * (3.14159265358979323846 / 180.0);
    const double cx = std::cos(r.x), sx = std::sin(r.x);
    const double cy = std::cos(r.y), sy = std::sin(r.y);
    const double cz = std::cos(r.z), sz = std::sin(r.z);
    // glm matrices are given column by column.
    const glm::dmat3 rx(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const glm::dmat3 ry(cy, 0, -sy, 0, 1, 0, sy, 0, cy);
    const glm::dmat3 rz(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return ry * rx * rz;
}

void ExpectNear(glm::vec3 actual, glm::dvec3 expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Euler, PinnedAnglesTurnVectorsAsTheAxisRotationsComposedZThenXThenY) {
    for (glm::vec3 angles : {glm::vec3(280.f, 90.f, 90.f), glm::vec3(89.8f, 166.7f, 161.3f)}) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        const glm::quat q = QuatFromEuler(angles);
        const glm::dmat3 m = ByHand(glm::dvec3(angles));
        for (glm::vec3 v : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), glm::vec3(0.3f, -2.f, 5.f)})
            ExpectNear(q * v, m * glm::dvec3(v), 1e-5);
        // Back to the same angles, each within [0, 360).
        ExpectNear(EulerFromQuat(q), glm::dvec3(angles), 1e-2);
    }
}

TEST(Euler, TheDealtCardsTurnIsPinnedByItsAxes) {
    // (280, 90, 90), worked on paper: z 90 takes x to y; x 280 tips y to
    // (0, cos 280, sin 280); y 90 carries z onto x.
    const glm::quat q = QuatFromEuler({280.f, 90.f, 90.f});
    const double c = std::cos(280.0 * 3.14159265358979323846 / 180.0);
    const double s = std::sin(280.0 * 3.14159265358979323846 / 180.0);
    ExpectNear(q * glm::vec3(1, 0, 0), {s, c, 0}, 1e-6);
    ExpectNear(q * glm::vec3(0, 0, 1), {c, -s, 0}, 1e-6);
}

TEST(Euler, AnglesReadBackWrappedAndAtTheVerticalWithZeroZ) {
    ExpectNear(EulerFromQuat(QuatFromEuler({-10.f, 370.f, -90.f})), {350, 10, 270}, 1e-3);
    ExpectNear(EulerFromQuat(QuatFromEuler({0.f, 0.f, 0.f})), {0, 0, 0}, 1e-6);
    // At x = 90 turns about y and z meet: the whole turn is given to y.
    const glm::vec3 vertical = EulerFromQuat(QuatFromEuler({90.f, 30.f, 20.f}));
    EXPECT_NEAR(vertical.z, 0.f, 1e-3);
    const glm::quat again = QuatFromEuler(vertical);
    ExpectNear(again * glm::vec3(0.3f, 0.5f, 0.7f), ByHand({90, 30, 20}) * glm::dvec3(0.3, 0.5, 0.7), 1e-4);
}

}  // namespace
}  // namespace engine

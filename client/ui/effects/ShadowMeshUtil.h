#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "client/core/Singleton.h"
#include "client/ui/effects/ShadowImage.h"

namespace poke {

// Reads the shadow frame, plane and light from the table's pose records and
// switches shadows on.
class ShadowMeshUtil : public Singleton<ShadowMeshUtil> {
    friend class Singleton<ShadowMeshUtil>;

public:
    struct Pose {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };
    // The records `shadowLeftBottom` (23), `shadowRightTop` (24) and
    // `shadowLightAndPos` (25); the table scene hands them over.
    void FindDirAndRect(const Pose& leftBottom, const Pose& rightTop, const Pose& lightAndPos);

    ShadowRect mShadowShowRect_;
    glm::vec3 mLight{0.f, 0.f, 1.f};
    float mY = 0.f;

private:
    ShadowMeshUtil() = default;
};

}  // namespace poke

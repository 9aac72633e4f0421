#pragma once

#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// Spins its object about the vertical axis, 100 degrees a second.
class Rotate : public engine::Component {
public:
    static constexpr const char* kTypeName = "Rotate";
    static void RegisterTemplateType();

    void Start() override;
    void Update() override;
    float angleY() const {
        ENGINE_SLOT(Rotate, angleY);
        return mAngle.y;
    }

private:
    glm::vec3 mAngle{0.f};
};

}  // namespace poke

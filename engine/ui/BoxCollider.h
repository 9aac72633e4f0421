#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A box that physics raycasts hit: centre and size in the object's local
// space, placed by the object's transform (identity without one).
class BoxCollider : public Component {
public:
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

    // Local space to world space of the box's object.
    glm::mat4 localToWorld() const;
};

}  // namespace engine

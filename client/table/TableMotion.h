#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// Placement steps the table's flights share.
class TableMotion {
public:
    // Moves `ob` under `parent`, keeping where it is and how it is turned in
    // the world; nothing for no object or the same parent.
    static void SetParentKeepWorld(engine::GameObject* ob, engine::GameObject* parent);
    // The anchored position with the depth: (x, y, localZ).
    static glm::vec3 Anchored3D(const engine::RectTransform* rt);
    static void SetAnchored3D(engine::RectTransform* rt, glm::vec3 v);
    // Anchored 3D position zero, scale one, no turn.
    static void ResetLocal(engine::RectTransform* rt);
};

}  // namespace poke

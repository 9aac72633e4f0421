#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class GraphicRaycaster;

// One hit of a UI raycast.
struct RaycastResult {
    ObjectRef gameObject;
    Handle<GraphicRaycaster> module;
    float distance = 0.f;
    int index = 0;         // position in the raycaster's own list
    int depth = 0;         // draw order inside the canvas; higher is in front
    int sortingOrder = 0;  // of the graphic's canvas
    bool overlay = true;   // hit on an overlay canvas (drawn over camera canvases)
    float cameraDepth = 0.f;
    int moduleOrder = 0;  // raycaster order; a later canvas draws over an earlier one of equal sort order
    glm::vec3 worldPosition{0.f};
    glm::vec2 screenPosition{0.f};

    bool isValid() const { return gameObject.IsAlive(); }
};

}  // namespace engine

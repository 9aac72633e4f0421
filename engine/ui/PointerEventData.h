#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// The record of the pointer that the event system hands to every handler.
// Handlers may change it (a press can be re-targeted from inside a handler);
// the event system reads it back after each call.
struct PointerEventData {
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    Handle<Camera> pressEventCamera;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    ObjectRef pointerEnter;
    std::vector<ObjectRef> hovered;
    ObjectRef pointerPress;     // what handles the press (or will get the click)
    ObjectRef rawPointerPress;  // what was under the pointer at the press
    ObjectRef lastPress;
    ObjectRef pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
    double clickTime = 0.0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
    Camera* enterEventCamera() const;
};

}  // namespace engine

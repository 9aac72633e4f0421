/*
 * Finds the camera through the raycaster that produced the current hit, and gives null when there
 * is no such raycaster.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

Camera* PointerEventData::enterEventCamera() const {
    auto* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

}  // namespace engine

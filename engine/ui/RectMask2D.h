#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

// Clips its subtree to its own rectangle: graphics below it are hit only
// inside it, and a renderer clips their drawing to ClipRect(). Main thread.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;
    // The clip rectangle in the mask's local space.
    Rect ClipRect() const;
};

}  // namespace engine

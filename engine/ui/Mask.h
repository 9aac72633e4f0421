#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its subtree to the graphic on its own object (drawn only when
// showMaskGraphic is on); hit tests below it pass only inside its rect.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine

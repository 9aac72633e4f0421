#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes a layout group should give this object instead of the ones its
// widgets report; negative values are unset. ignoreLayout takes the object
// out of its parent's layout.
class LayoutElement : public UIBehaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine

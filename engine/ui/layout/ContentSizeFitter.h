#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rect to what its content asks for (its layout group or
// widget), per axis.
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);
    void LateUpdate() override;
};

}  // namespace engine

#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The running progress (0 to 1) of one file or one batch.
class StageItem {
public:
    void SetProgress(float value) {
        ENGINE_SLOT(StageItem, SetProgress, value);
        progress = value;
    }
    float GetProgress() const {
        ENGINE_SLOT(StageItem, GetProgress);
        return progress;
    }

    float progress = 0.0f;
};

}  // namespace poke

#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The running progress (0 to 1) of one file or one batch.
class StageItem {
public:
    void SetProgress(float value) {
        ENGINE_PATCH("StageItem.SetProgress", ([](poke::StageItem& s_, float a0_) -> decltype(auto) {
                         return s_.poke::StageItem::SetProgress(a0_);
                     }),
                     *this, value);
        progress = value;
    }
    float GetProgress() const {
        ENGINE_PATCH("StageItem.GetProgress", ([](const poke::StageItem& s_) -> decltype(auto) {
                         return s_.poke::StageItem::GetProgress();
                     }),
                     *this);
        return progress;
    }

    float progress = 0.0f;
};

}  // namespace poke

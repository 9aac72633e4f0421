#pragma once

namespace poke {

// The running progress (0 to 1) of one file or one batch.
class StageItem {
public:
    void SetProgress(float value) { progress = value; }
    float GetProgress() const { return progress; }

    float progress = 0.0f;
};

}  // namespace poke

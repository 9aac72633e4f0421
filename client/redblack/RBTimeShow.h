#pragma once

#include <any>
#include <cstdint>

#include "client/ui/ICustomAni.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The betting countdown, the round-begin chain's last step: the ring and the
// seconds left run down to 0 from what is left of the betting time, with the
// start sound at once and the warning 5 s before the full time's end. It is
// the only animation of the view's timer, so a new one or the end replaces it.
class RBTimeShow : public ICustomAni {
public:
    static constexpr int32_t kStartSound = 15;
    static constexpr int32_t kWarnSound = 16;
    static constexpr float kWarnBefore = 5.f;
    static constexpr float kScaleTime = 0.3f;
    // The seconds whose texts are made when the countdown starts; longer ones are made as they come.
    static constexpr int32_t kCachedSeconds = 120;

    // The full betting time in seconds and the end of betting in ms since 1970 UTC.
    RBTimeShow(float time, int64_t endUtcTime);

    // Starts the countdown; the full betting time.
    float BeginAni(const std::any& arg) override;
    float GetAniTime() override;
    // The timer shrinks away, which also stops the countdown.
    void EndAni() override;

    // The seconds left at `nowMs`: never below 0 nor above the full time.
    float Remain(double nowMs) const;

private:
    float _mTime;
    int64_t _mEndUtcTime;
};

}  // namespace poke

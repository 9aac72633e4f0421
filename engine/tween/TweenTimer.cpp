/*
 * Drives a repeating tick through one endlessly looped sequence, held by a handle that also tells
 * whether the timer runs.
 */
#include "engine/tween/TweenTimer.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenTimer::Start(double interval, std::function<void()> tick) {
    if (IsRunning()) return;
    mSequence = Tweens::NewSequence();
    mSequence.AppendInterval(interval).AppendCallback(std::move(tick)).SetLoops(-1);
}

void TweenTimer::Stop() {
    if (mSequence.IsActive()) mSequence.Kill(false);
    mSequence = Sequence();
}

float TweenTimer::StepFactor(double speed) {
    // At speed 60 a frame of 0.02 s gives 60 × 0.2 × 0.02 = 0.24.
    return static_cast<float>(std::clamp(speed * 0.2 * Time::deltaTime(), 0.0, 1.0));
}

}  // namespace engine

#pragma once

#include <functional>

#include "engine/tween/Sequence.h"

namespace engine {

// A repeating timer without a frame callback of its own: a tween sequence
// of an interval and a callback, looped without end. A frame that passes
// several intervals ticks once (the tween engine's loop rule), so a timer
// shorter than a frame ticks at most once a frame. Stopping kills the
// sequence without completing it; so does the timer's end. Main thread.
class TweenTimer {
public:
    TweenTimer() = default;
    ~TweenTimer() { Stop(); }
    TweenTimer(const TweenTimer&) = delete;
    TweenTimer& operator=(const TweenTimer&) = delete;

    // Starts ticking `tick` every `interval` seconds; nothing when it already runs.
    void Start(double interval, std::function<void()> tick);
    void Stop();
    bool IsRunning() const { return mSequence.IsActive(); }

    // How far a tick moves towards its target: speed × 0.2 × the frame's
    // duration, at most 1 (the table's cards use speed 60).
    static float StepFactor(double speed);

private:
    Sequence mSequence;
};

}  // namespace engine

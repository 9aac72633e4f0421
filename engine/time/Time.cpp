/*
 * Holds the frame time in one static state without a lock: BeginFrame adds to its sums and the
 * getters read them. Those values stand still between two frames, while realtimeSinceStartup and
 * UtcNowMs ask Clock on each call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace engine {
namespace {

struct TimeState {
    double delta = 0;
    double unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double scale = 1;
    int64_t frames = 0;
    double clockStart = 0;  // Clock::Now() at the last reset
};

TimeState& State() {
    static TimeState state{0, 0, 0, 0, 1, 0, Clock::Instance().Now()};
    return state;
}

}  // namespace

double Time::deltaTime() { return State().delta; }
double Time::unscaledDeltaTime() { return State().unscaledDelta; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::timeScale() { return State().scale; }
void Time::SetTimeScale(double scale) { State().scale = std::max(0.0, scale); }
int64_t Time::frameCount() { return State().frames; }
double Time::realtimeSinceStartup() { return Clock::Instance().Now() - State().clockStart; }
int64_t Time::UtcNowMs() { return Clock::Instance().UtcNowMs(); }

void Time::BeginFrame(double unscaledDelta) {
    auto& s = State();
    const double dt = std::max(0.0, unscaledDelta);
    ++s.frames;
    s.unscaledDelta = dt;
    // At scale 0.5 a frame of 0.02 s adds 0.01 to time; a scale set later in the frame counts from
    // the next one.
    s.delta = dt * s.scale;
    s.unscaledTime += dt;
    s.time += s.delta;
}

void Time::Reset() {
    auto& s = State();
    // Clock has to be reset before this, or clockStart keeps the old reading.
    s = TimeState{0, 0, 0, 0, 1, 0, Clock::Instance().Now()};
}

}  // namespace engine

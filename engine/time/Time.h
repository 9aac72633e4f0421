#pragma once

#include <cstdint>

namespace engine {

// Frame time as the frame loop sets it at the start of each frame. Main thread.
class Time {
public:
    // Scaled length of the current frame in seconds (unscaled × timeScale).
    static double deltaTime();
    static double unscaledDeltaTime();
    // Scaled and unscaled time since the loop began (sums of the deltas).
    static double time();
    static double unscaledTime();
    // Factor on deltaTime; 1 by default, 0 freezes scaled time. Negative is taken as 0.
    static double timeScale();
    static void SetTimeScale(double scale);
    // Number of frames begun so far (the first frame is 1).
    static int64_t frameCount();
    // Real seconds since start, from engine::Clock (moves with Advance in manual mode).
    static double realtimeSinceStartup();
    // UTC wall clock in milliseconds since the epoch, from engine::Clock.
    static int64_t UtcNowMs();

    // The frame loop's entry: begins a frame of `unscaledDelta` seconds.
    static void BeginFrame(double unscaledDelta);
    // Back to zero time, frame 0, time scale 1.
    static void Reset();
};

}  // namespace engine

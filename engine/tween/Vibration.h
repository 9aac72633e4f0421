#pragma once

#include <cstdint>

#include "engine/tween/TweenValue.h"

namespace engine {

// Offsets of punches and shakes at progress t (0..1). Both start and end at
// zero, so the tweened value returns exactly to where it began.
class Vibration {
public:
    // Oscillates along `strength` `vibrato` times, the swings backwards
    // scaled by `elasticity` (0..1), dying away linearly.
    static void Punch(const TweenValues& strength, int components, int vibrato, double elasticity, double t,
                      TweenValues& out);
    // Jumps between pseudo-random points (vibrato per second over
    // `duration`), each turned about half a turn from the last, give or take
    // `randomness` degrees; with `fadeOut` the points shrink towards the end.
    // The same seed gives the same path.
    static void Shake(const TweenValues& strength, int components, int vibrato, double duration, double randomness,
                      bool fadeOut, uint64_t seed, double t, TweenValues& out);
};

}  // namespace engine

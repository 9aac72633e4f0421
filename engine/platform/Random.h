#pragma once

#include <cstdint>

namespace engine {

// Seedable random numbers of the process (thread-safe).
class Random {
public:
    static void InitState(uint64_t seed);
    // Whole number in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Real number in [min, max].
    static float Range(float min, float max);
    // Real number in [0, 1].
    static float Value();
};

}  // namespace engine

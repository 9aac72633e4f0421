#pragma once

#include <cstdint>

namespace engine {

// Seedable random numbers of the process (thread-safe). A process starts
// from a seed of the platform's entropy, so runs differ; tests that need the
// same numbers each time set their seed (the engine's test reset sets 0).
class Random {
public:
    static void InitState(uint64_t seed);
    // Seeds from the platform's entropy again.
    static void SeedFromEntropy();
    // 64 bits of the platform's entropy (the kernel's random source, or the
    // standard library's device when that fails).
    static uint64_t EntropySeed();
    // Whole number in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Real number in [min, max].
    static float Range(float min, float max);
    // Real number in [0, 1].
    static float Value();
};

}  // namespace engine

#include "engine/platform/Random.h"

#include <sys/random.h>

#include <chrono>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mutex mutex;
    std::mt19937_64 engine{Random::EntropySeed()};
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform in [0, bound) without modulo bias; our own mapping so a seed gives
// the same numbers whatever the standard library.
uint64_t Below(std::mt19937_64& engine, uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do {
        x = engine();
    } while (x >= limit);
    return x % bound;
}

}  // namespace

uint64_t Random::EntropySeed() {
    uint64_t seed = 0;
    if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
    try {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No source at all: at least not the same numbers every run.
        return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
}

void Random::SeedFromEntropy() {
    const uint64_t seed = EntropySeed();
    std::lock_guard lock(State().mutex);
    State().engine.seed(seed);
}

void Random::InitState(uint64_t seed) {
    std::lock_guard lock(State().mutex);
    State().engine.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::lock_guard lock(State().mutex);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(State().engine, span)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
    std::lock_guard lock(State().mutex);
    // 24 random bits over 2^24 - 1 reaches both ends exactly.
    const uint64_t bits = State().engine() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

}  // namespace engine

/*
 * Computes offsets from the arguments alone, keeping no state between calls. Punch damps a sine
 * wave, while Shake derives the two points on either side of t from the seed and blends them.
 * Progress may therefore jump or run backwards, provided the caller passes the same seed
 * throughout one shake.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

// 0..1 from a seed and an index: the points of a shake need no storage.
double Noise(uint64_t seed, uint64_t index) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 53 bits fill a double's precision exactly, so the result can be 0 but never 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

void ShakePoint(const TweenValues& strength, int components, int count, double randomness, bool fadeOut,
                uint64_t seed, int k, TweenValues& out) {
    out = {0, 0, 0, 0};
    if (k <= 0 || k >= count) return;
    const double scale = fadeOut ? 1.0 - static_cast<double>(k) / count : 1.0;
    const double spread = (Noise(seed, 2 * k) - 0.5) * 2.0 * randomness;
    // Even k lies near 0 degrees and odd k near 180, so neighbouring points swing to opposite
    // sides.
    const double angle = (180.0 * k + spread) * kPi / 180.0;
    if (components == 1) {
        out[0] = strength[0] * scale * std::cos(angle);
        return;
    }
    const double lift = (Noise(seed, 2 * k + 1) - 0.5) * randomness * kPi / 180.0;
    out[0] = strength[0] * scale * std::cos(angle) * std::cos(lift);
    out[1] = strength[1] * scale * std::sin(angle) * std::cos(lift);
    if (components >= 3) out[2] = strength[2] * scale * std::sin(lift);
    if (components >= 4) out[3] = strength[3] * scale * std::cos(angle);
}

}  // namespace

void Vibration::Punch(const TweenValues& strength, int components, int vibrato, double elasticity, double t,
                      TweenValues& out) {
    out = {0, 0, 0, 0};
    t = std::clamp(t, 0.0, 1.0);
    const int n = std::max(1, vibrato);
    const double wave = std::sin(t * n * kPi);
    const double swing = wave >= 0 ? wave : wave * std::clamp(elasticity, 0.0, 1.0);
    // With n = 10, elasticity 0.5 and t = 0.15, wave is -1, swing -0.5 and amount -0.425.
    const double amount = swing * (1.0 - t);
    for (int i = 0; i < components; ++i) out[i] = strength[i] * amount;
}

void Vibration::Shake(const TweenValues& strength, int components, int vibrato, double duration, double randomness,
                      bool fadeOut, uint64_t seed, double t, TweenValues& out) {
    t = std::clamp(t, 0.0, 1.0);
    // Two steps are the fewest that leave a non-zero point between the zero ends.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    const double s = t * count;
    // At t = 1, s equals count; the cap gives k = count - 1 and f = 1, which lands on the zero end
    // point.
    const int k = std::min(count - 1, static_cast<int>(s));
    const double f = s - k;
    TweenValues a, b;
    ShakePoint(strength, components, count, randomness, fadeOut, seed, k, a);
    ShakePoint(strength, components, count, randomness, fadeOut, seed, k + 1, b);
    out = {0, 0, 0, 0};
    for (int i = 0; i < components; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

}  // namespace engine

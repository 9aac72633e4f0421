/*
 * Maps progress to an eased value. EvaluateEase clamps t, then switches on the curve, computing
 * the simple ones in place and leaving the power, bounce, elastic and flash curves to helpers.
 * Back and elastic results may leave the 0..1 range on the way. A NAN parameter means it was not
 * given, and the curves that use it put in their own default.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas with a common factor n, which equals d squared, so neighbouring arcs meet at 1.
// At t = 2 / d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375. Changing one constant
// alone would make the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t, EaseParams p) {
    // The ends are returned exactly because the formulas only come near them: the decay factor is
    // still 2^-10 there, not 0.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const bool inOut = ease == Ease::InOutElastic;
    // An amplitude between 0 and 1 would put 1 / a outside the domain of asin below and give NaN.
    const float a = std::isnan(p.overshoot) ? 1.f : std::max(1.f, p.overshoot);
    const float period = std::isnan(p.period) || p.period <= 0.f ? (inOut ? 0.45f : 0.3f) : p.period;
    // This phase shift makes a * sin(-s * w) equal -1, so OutElastic starts at 0 and both InOut
    // halves meet at 0.5. With a = 1 it is a quarter of the period, 0.075 for 0.3.
    const float s = period / (2.f * kPi) * std::asin(1.f / a);
    const float w = 2.f * kPi / period;
    if (ease == Ease::InElastic) {
        const float u = t - 1.f;
        return -(a * std::pow(2.f, 10.f * u) * std::sin((u - s) * w));
    }
    if (ease == Ease::OutElastic) return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * w) + 1.f;
    const float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * a * std::pow(2.f, 10.f * u) * std::sin((u - s) * w);
    return 0.5f * a * std::pow(2.f, -10.f * u) * std::sin((u - s) * w) + 1.f;
}

// Blinks between start (0) and end (1): n segments, rising on even ones and
// falling on odd ones, so an even count ends back at the start.
float Flash(Ease ease, float t, EaseParams p) {
    switch (ease) {
        case Ease::InFlash: t = t * t; break;
        case Ease::OutFlash: t = 1.f - (1.f - t) * (1.f - t); break;
        case Ease::InOutFlash: t = t < 0.5f ? 2.f * t * t : 1.f - (2.f - 2.f * t) * (2.f - 2.f * t) / 2.f; break;
        default: break;
    }
    // Here overshoot carries the number of segments, rounded to a whole number and at least 1.
    const int n = std::isnan(p.overshoot) ? 1 : std::max(1, static_cast<int>(std::lround(p.overshoot)));
    if (t >= 1.f) return n % 2 == 1 ? 1.f : 0.f;
    const float s = t * static_cast<float>(n);
    // With n = 4 and t = 0.375, s is 1.5: halfway through segment 1, which falls, so the result is
    // 0.5.
    const int k = static_cast<int>(s);
    const float f = s - static_cast<float>(k);
    return k % 2 == 0 ? f : 1.f - f;
}

float Power(float t, int power) {
    float r = 1.f;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

}  // namespace

Ease EaseFromNumber(int number) {
    // A number outside the range becomes Unset, which EvaluateEase plays as the default ease, so
    // it still yields a curve.
    if (number < 0 || number > static_cast<int>(Ease::InOutFlash)) return Ease::Unset;
    return static_cast<Ease>(number);
}

float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, EaseParams{NAN, NAN}); }

float EvaluateEase(Ease ease, float t, EaseParams p) {
    // The clamp keeps the square roots of the circular curves real and lets the exact comparisons
    // with 0 and 1 in the exponential ones match.
    if (t <= 0.f) t = 0.f;
    if (t >= 1.f) t = 1.f;
    const float s = std::isnan(p.overshoot) ? kDefaultOvershoot : p.overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
        case Ease::InCubic:
        case Ease::InQuart:
        case Ease::InQuint: {
            // Relies on the enum placing each next power three further on: InCubic at InQuad + 3
            // gives 2 + 3 / 3 = 3. Reordering the enum would silently change the exponents.
            const int power = 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) / 3;
            return Power(t, power);
        }
        case Ease::OutQuad:
        case Ease::OutCubic:
        case Ease::OutQuart:
        case Ease::OutQuint: {
            const int power = 2 + (static_cast<int>(ease) - static_cast<int>(Ease::OutQuad)) / 3;
            return 1.f - Power(1.f - t, power);
        }
        case Ease::InOutQuad:
        case Ease::InOutCubic:
        case Ease::InOutQuart:
        case Ease::InOutQuint: {
            const int power = 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InOutQuad)) / 3;
            // For power 2 and t = 0.25 this is 2 * 0.0625 = 0.125. Both halves give 0.5 at the
            // middle.
            if (t < 0.5f) return Power(2.f, power - 1) * Power(t, power);
            return 1.f - Power(2.f - 2.f * t, power) / 2.f;
        }
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f || t == 1.f) return t;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - (2.f - 2.f * t) * (2.f - 2.f * t)) + 1.f) / 2.f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, t, p);
        // The subtracted square wins for small t, so the curve first dips below 0: with s = 1 and
        // t = 0.25 it gives -0.03125. At t = 1 the s terms cancel to 1.
        case Ease::InBack: return (s + 1.f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            if (t < 0.5f) return (4.f * t * t * ((s2 + 1.f) * 2.f * t - s2)) / 2.f;
            const float u = 2.f * t - 2.f;
            return (u * u * ((s2 + 1.f) * u + s2) + 2.f) / 2.f;
        }
        // The In form is the Out form mirrored in both time and value.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return Flash(ease, t, p);
        case Ease::Unset:
        case Ease::Custom: break;
    }
    // kDefaultEase must be a curve handled above; Unset or Custom there would recurse without end.
    return EvaluateEase(kDefaultEase, t, p);
}

}  // namespace engine

#pragma once

namespace engine {

// Ease curves by number, the numbers scripts pass: 0 unset (the library's
// default), 1 linear, 2..31 the Penner curves three at a time (in, out,
// in-out) for sine, quad, cubic, quart, quint, expo, circ, elastic, back,
// bounce, then the four flash eases. Custom marks a caller's own curve.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Custom,
};

// The library's default ease of a value tween (sequences default to linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Parameters of the curves that take any: the overshoot of the back eases,
// amplitude (overshoot, at least 1) and period of the elastic ones, the
// number of flashes (overshoot, rounded) of the flash ones. NaN: not given.
struct EaseParams {
    float overshoot;
    float period;
};

// Eased progress for t in [0, 1]. Unset and Custom evaluate as the default.
// Numbers outside the enum evaluate as the default, never as garbage.
float EvaluateEase(Ease ease, float t, EaseParams params);
float EvaluateEase(Ease ease, float t);

// An ease from a script's number; unknown numbers give Unset.
Ease EaseFromNumber(int number);

}  // namespace engine

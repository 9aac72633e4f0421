/*
 * Checks easing curves by value: known points, both ends, clamping, optional parameters and the
 * mapping from script numbers to curves. EvaluateEase takes a curve, a progress from 0 to 1 and
 * sometimes parameters, and the tests compare its result with fixed numbers or with another call.
 * Curves may leave the 0 to 1 range on the way, as the elastic and back rows show.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using engine::Ease;
using engine::EvaluateEase;

TEST(Eases, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The rows can be derived from one another. An Out curve at 0.5 is 1 minus its In curve:
    // InQuad gives 0.25, so OutQuad gives 0.75. An InOut curve at 0.25 is half of the In curve at
    // 0.5, so InOutQuad gives 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
        {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Flash, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the raw enum numbers, Unset included, so it relies on InOutFlash being the last curve.
    // A curve added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.f), 0.f, 1e-6f) << i;
        EXPECT_NEAR(EvaluateEase(ease, 1.f), 1.f, 1e-6f) << i;
        // Outside 0..1 is clamped, never extrapolated.
        EXPECT_EQ(EvaluateEase(ease, -3.f), EvaluateEase(ease, 0.f)) << i;
        // Exact equality is right here, because a clamped input gives the very same calculation.
        EXPECT_EQ(EvaluateEase(ease, 7.f), EvaluateEase(ease, 1.f)) << i;
    }
}

TEST(Eases, FlashCountDecidesWhereItEnds) {
    const engine::EaseParams two{2.f, NAN};
    const engine::EaseParams three{3.f, NAN};
    // Two flashes split the time into a rise and a fall: halfway up at 0.25, full at 0.5, halfway
    // down at 0.75 and back to 0 at the end. A third flash rises again, so it ends at 1.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, two), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, two), 1.f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, two), 0.5f, 1e-6f);
    EXPECT_EQ(EvaluateEase(Ease::Flash, 1.f, two), 0.f) << "an even count of flashes ends at the start";
    EXPECT_EQ(EvaluateEase(Ease::Flash, 1.f, three), 1.f);
    EXPECT_EQ(EvaluateEase(Ease::InOutFlash, 1.f, two), 0.f);
    EXPECT_LT(EvaluateEase(Ease::InFlash, 0.25f), EvaluateEase(Ease::OutFlash, 0.25f));
}

TEST(Eases, BackOvershootAndElasticAmplitudeAreParameters) {
    // Without overshoot this is 1 - 0.5 cubed = 0.875, the same as the OutCubic row above.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, {0.f, NAN}), 0.875f, 1e-6f) << "no overshoot: a cubic";
    // A larger overshoot carries the curve further past 1: about 1.088 here against 1.046 with the
    // default.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f, {3.f, NAN}), EvaluateEase(Ease::OutBack, 0.8f));
    // An amplitude below 1 is taken as 1.
    EXPECT_EQ(EvaluateEase(Ease::OutElastic, 0.3f, {0.2f, NAN}), EvaluateEase(Ease::OutElastic, 0.3f, {1.f, NAN}));
}

TEST(Eases, ScriptNumbers) {
    struct Case {
        int number;
        Ease ease;
    };
    // Samples the numbering, with both ends of the range. 36 and -1 lie just outside it and fall
    // back to Unset instead of becoming an invalid enum value.
    const Case cases[] = {{0, Ease::Unset},      {1, Ease::Linear},   {2, Ease::InSine},   {4, Ease::InOutSine},
                          {23, Ease::InElastic}, {28, Ease::InOutBack}, {31, Ease::InOutBounce}, {32, Ease::Flash},
                          {35, Ease::InOutFlash}, {36, Ease::Unset},  {-1, Ease::Unset}};
    for (const auto& c : cases) EXPECT_EQ(engine::EaseFromNumber(c.number), c.ease) << c.number;
}

}  // namespace
}  // namespace engine

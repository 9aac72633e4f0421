/*
 * Steps tweens frame by frame and checks where time puts them: start, delay, loops, easing, end
 * value and time scale. Most cases follow one cycle: build a tween over a local variable, run a
 * counted number of frames, then compare. Intermediate values get a tolerance, while end values
 * are compared exactly, because a finished tween writes its target itself and not an eased
 * approximation. The closing tests cover waypoint paths, both through a tween and on the curve
 * class alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/time/Engine.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

using Timeline = TweenTest;

TEST_F(Timeline, AQuarterSecondAtThirtyFramesEndsExactlyOnTheEighthFrame) {
    float x = 0;
    int completes = 0;
    auto t = FloatTo(&x, 1.f, 0.25).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_NEAR(x, (1.0 / 30) / 0.25, 1e-6);
    // Seven frames are 0.233 s, still short of 0.25 s, so OnComplete must not have run yet.
    Frames(6);
    EXPECT_NEAR(x, (7.0 / 30) / 0.25, 1e-6);
    EXPECT_EQ(completes, 0);
    Frames(1);  // 8/30 s overshoots 0.25 s: the end value, exactly
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive()) << "auto-killed once complete";
    Frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(Timeline, CompletionFrameForDurationAndDelay) {
    struct Case {
        double duration;
        double delay;
        int frame;  // at 30 frames a second
    };
    // The frame is (duration + delay) x 30 rounded up, and at least 1: 0.25 gives 7.5 and so 8,
    // 0.5 + 0.1 gives 18, and a zero duration still takes one frame.
    const Case cases[] = {{0.25, 0, 8}, {0.1, 0, 3}, {0, 0, 1}, {1.0, 0.5, 45}, {0.5, 0.1, 18}, {10, 0, 300}};
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        float x = 0;
        bool done = false;
        FloatTo(&x, 5.f, c.duration).SetDelay(c.delay).OnComplete([&] { done = true; });
        EXPECT_EQ(FramesUntil([&] { return done; }), c.frame) << c.duration << " after " << c.delay;
        EXPECT_EQ(x, 5.f);
    }
}

TEST_F(Timeline, ATweenMadeDuringAFrameStartsWithTheNextOne) {
    float x = 0;
    bool made = false;
    engine::Engine::Instance().AddHook(engine::FramePhase::Update, [&] {
        // The hook runs in every frame. Without this flag each frame would add a new tween on x.
        if (made) return;
        made = true;
        FloatTo(&x, 1.f, 0.1).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(x, 0.f) << "not advanced in the frame it was made in";
    Frames(1);
    EXPECT_NEAR(x, 1.0 / 3, 1e-6);
    Frames(2);
    EXPECT_EQ(x, 1.f);
}

TEST_F(Timeline, TheStartValueIsReadWhenTheDelayEnds) {
    float x = 0;
    int starts = 0;
    FloatTo(&x, 10.f, 0.1).SetDelay(0.1).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Frames(2);
    // The getter must be called at the end of the delay to see this 4. The remaining change is 6,
    // so one frame of three adds 2 and gives 6; a start of 0 would give 3.33.
    x = 4;  // moved by someone else during the delay
    EXPECT_EQ(starts, 0);
    Frames(1);  // the delay ends exactly here; nothing played yet
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 4.f);
    Frames(1);
    EXPECT_NEAR(x, 4 + 6.0 / 3, 1e-5);
    Frames(2);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(Timeline, LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // after each 0.05 s frame, two loops of 0.1 s from 0 to 10
    };
    // Exactly on an inner loop boundary the value already belongs to the next loop, so Restart
    // shows 0 where Yoyo shows 10. At the final boundary the end is kept: 10 for Restart, 0 for
    // Yoyo. Incremental starts its second loop from 10 and adds the same change again.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0}},
        {LoopType::Incremental, {5, 10, 15, 20}},
    };
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        float x = 0;
        int steps = 0, completes = 0;
        FloatTo(&x, 10.f, 0.1)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Frames(1, 0.05);
            // Rounded to thousandths so that the vectors can be compared with plain equality.
            seen.push_back(std::round(x * 1000) / 1000);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(Timeline, EndlessLoopsShorterThanAFrameStepOnceAFrame) {
    int steps = 0;
    auto t = Tweens::Empty(0.01).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frames(10);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(t.IsPlaying());
    // Ten frames are 0.333 s, which holds 33 whole loops of 0.01 s. OnStepComplete runs once per
    // frame, but the loop counter does not lose the others.
    EXPECT_EQ(t.CompletedLoops(), 33) << "loops passed are still counted";
}

TEST_F(Timeline, EndlessRestartLoopAsAPeriodicTimer) {
    std::vector<int64_t> ticks;
    Tweens::Empty(0.5).SetLoops(-1).OnStepComplete([&] { ticks.push_back(engine::Time::frameCount()); });
    Frames(46);
    // Half a second is 15 frames. Frame 46 lies just past the third tick and adds none.
    EXPECT_EQ(ticks, (std::vector<int64_t>{15, 30, 45}));
}

TEST_F(Timeline, OvershootingEasesStillEndOnTheExactValue) {
    // Curves such as OutBack run past the target and return, so a final value taken from the
    // formula could miss 100 by a rounding error.
    for (Ease ease : {Ease::OutBack, Ease::OutElastic, Ease::InOutBounce, Ease::OutQuart}) {
        engine::Engine::ResetForTests();
        float x = 0;
        float seenAtComplete = -1;
        FloatTo(&x, 100.f, 0.3).SetEase(ease).OnComplete([&] { seenAtComplete = x; });
        Frames(20);
        EXPECT_EQ(x, 100.f) << static_cast<int>(ease);
        EXPECT_EQ(seenAtComplete, 100.f) << "OnComplete sees the end value";
    }
}

// Covers four ways to change the written values. The int setter receives whole numbers, and
// snapping turns 2.6 into 3. SetRelative treats 10 as an offset from 5, giving 15, and From(2)
// replaces the getter's 0, so half way to 8 is 5.
TEST_F(Timeline, WholeNumbersSnappingRelativeAndFrom) {
    int n = 0;
    std::vector<int> seen;
    Tweens::To([&] { return n; }, [&](int v) { n = v; seen.push_back(v); }, 3, 0.3).SetEase(Ease::Linear);
    Frames(3, 0.1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    float s = 0;
    FloatTo(&s, 10.f, 1.0).SetEase(Ease::Linear).SetSnapping();
    Frames(1, 0.26);
    EXPECT_EQ(s, 3.f);

    float r = 5;
    FloatTo(&r, 10.f, 0.1).SetRelative();
    float f = 0;
    FloatTo(&f, 8.f, 0.1).SetEase(Ease::Linear).From(2.f);
    Frames(1, 0.05);
    EXPECT_EQ(f, 5.f) << "from 2, not from the current 0";
    Frames(1, 0.05);
    EXPECT_EQ(r, 15.f);
    EXPECT_EQ(f, 8.f);
}

TEST_F(Timeline, VectorsAndColours) {
    glm::vec3 p{1, 2, 3};
    Tweens::To([&] { return p; }, [&](glm::vec3 v) { p = v; }, glm::vec3{3, 6, -1}, 0.2).SetEase(Ease::Linear);
    glm::vec4 colour{1, 1, 1, 1};
    Tweens::To([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4{1, 1, 1, 0}, 0.2)
        .SetEase(Ease::Linear);
    // Half way, each component has moved by half its own difference: z goes from 3 towards -1 and
    // is at 1, and alpha is at 0.5.
    Frames(1, 0.1);
    EXPECT_NEAR(p.x, 2, 1e-6);
    EXPECT_NEAR(p.y, 4, 1e-6);
    EXPECT_NEAR(p.z, 1, 1e-6);
    EXPECT_NEAR(colour.a, 0.5, 1e-6);
    Frames(1, 0.1);
    EXPECT_EQ(p, (glm::vec3{3, 6, -1}));
    EXPECT_EQ(colour, (glm::vec4{1, 1, 1, 0}));
}

TEST_F(Timeline, TimeScaleAndUnscaledTime) {
    float scaled = 0, unscaled = 0, doubled = 0;
    FloatTo(&scaled, 1.f, 0.5);
    FloatTo(&unscaled, 1.f, 0.5).SetUpdate(true);
    FloatTo(&doubled, 1.f, 0.5).SetUpdate(true).SetTimeScale(2);
    // Stops scaled time alone. Tweens with SetUpdate(true) go on, and a tween's own time scale
    // still applies: 8 frames are 0.267 s, doubled to 0.533 s, past the 0.5 s duration.
    engine::Time::SetTimeScale(0);
    Frames(8);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(doubled, 1.f) << "0.25 s of frames at twice the speed";
    EXPECT_LT(unscaled, 1.f);
    Frames(7);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_EQ(scaled, 0.f);
    engine::Time::SetTimeScale(0.5);
    // At half speed a frame is worth 1/60 s, so 0.5 s takes 30 frames. The exact comparison works
    // because the last write is the end value itself.
    EXPECT_EQ(FramesUntil([&] { return scaled == 1.f; }), 30);
}

TEST_F(Timeline, ZeroDurationTweens) {
    float x = 0;
    int completes = 0;
    FloatTo(&x, 7.f, 0).OnComplete([&] { ++completes; });
    int ticks = 0;
    auto endless = Tweens::Empty(0).SetLoops(-1).OnStepComplete([&] { ++ticks; });
    EXPECT_EQ(x, 0.f) << "nothing happens before the first frame";
    Frames(1);
    EXPECT_EQ(x, 7.f);
    EXPECT_EQ(completes, 1);
    Frames(4);
    // The zero-length loop ran once in each of the five frames so far.
    EXPECT_EQ(ticks, 5) << "an endless zero-length loop ticks once a frame";
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(Timeline, PunchAndShakeEndWhereTheyBeganAndStayInBounds) {
    glm::vec3 scale{1, 1, 1};
    glm::vec3 pos{0, 0, 0};
    float maxScale = 0, maxShake = 0;
    // The setters record the peaks as they write, since the final values say nothing about the way
    // there. The punch may reach 1 + 0.3 and the shake may stray 2 from its start.
    Tweens::Punch([&] { return scale; }, [&](glm::vec3 v) { scale = v; maxScale = std::max(maxScale, v.x); },
                  glm::vec3{0.3f, 0.3f, 0.3f}, 3.5, 3, 0.5);
    Tweens::Shake([&] { return pos; }, [&](glm::vec3 v) { pos = v; maxShake = std::max(maxShake, std::abs(v.y)); },
                  1.0, glm::vec3{2, 2, 0}, 10, 90);
    // The shake lasts 1 s and is over after 30 frames. The punch lasts 3.5 s, or 105 frames, and
    // therefore needs the second batch of 60.
    Frames(60);
    EXPECT_GT(maxShake, 0.1f);
    EXPECT_LE(maxShake, 2.f);
    EXPECT_EQ(pos, (glm::vec3{0, 0, 0}));
    Frames(60);
    EXPECT_GT(maxScale, 1.05f);
    EXPECT_LE(maxScale, 1.3f);
    EXPECT_EQ(scale, (glm::vec3{1, 1, 1}));
}

TEST_F(Timeline, ValueTweenWithoutAGetter) {
    std::vector<float> seen;
    Tweens::Value(2.f, 4.f, 0.2, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(2, 0.1);
    // The start value is passed in, and half way from 2 to 4 is 3. The given start itself is not
    // written.
    EXPECT_EQ(seen, (std::vector<float>{3.f, 4.f}));
}

TEST_F(Timeline, CustomCurve) {
    float x = 0;
    FloatTo(&x, 10.f, 1.0).SetEase([](float t) { return t * t * t; });
    Frames(1, 0.5);
    // The curve maps time 0.5 to 0.125, and 0.125 of 10 is 1.25.
    EXPECT_NEAR(x, 1.25f, 1e-5);
}

}  // namespace

namespace {

// The path begins at the value the getter returns, so the two listed waypoints form two legs. Even
// speed puts half the time near the corner; the tolerance of 0.6 allows for the rounded curve and
// slightly unequal legs.
TEST_F(Timeline, PathThroughWaypointsAtConstantSpeed) {
    glm::vec3 p{0, 0, 0};
    auto t = engine::Tweens::Path([&] { return p; }, [&](glm::vec3 v) { p = v; },
                                  {glm::vec3{10, 0, 0}, glm::vec3{10, 10, 0}}, 1.0)
                 .SetEase(engine::Ease::Linear);
    Frames(1, 0.5);
    // Two legs of about equal length: half way is near the middle waypoint.
    EXPECT_NEAR(p.x, 10, 0.6);
    EXPECT_NEAR(p.y, 0, 0.6);
    Frames(1, 0.5);
    EXPECT_EQ(p, (glm::vec3{10, 10, 0}));
    EXPECT_FALSE(t.IsActive());
}

TEST(CatmullRomPaths, PassesThroughEveryPointAndHandlesDegenerateInput) {
    const engine::CatmullRomPath path({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    EXPECT_EQ(path.At(0), (glm::vec3{0, 0, 0}));
    EXPECT_EQ(path.At(1), (glm::vec3{0, 4, 0}));
    // Straight lines between the points add up to 3 x 4 = 12, and a curve through the same points
    // must be longer.
    EXPECT_GT(path.Length(), 12.f);
    float nearest = 1e9f;
    // At takes a fraction of the path, not a point index, so the test samples 301 positions and
    // keeps the smallest distance to the second point. The 0.1 limit leaves room for the gap
    // between samples.
    for (int i = 0; i <= 300; ++i) nearest = std::min(nearest, glm::length(path.At(i / 300.f) - glm::vec3{4, 0, 0}));
    EXPECT_LT(nearest, 0.1f) << "the curve passes through its inner points";
    // With no points the result is the origin, and with one point it is that point. Two equal
    // points give a curve of zero length, which must return the point and not a division by zero.
    EXPECT_EQ(engine::CatmullRomPath({}).At(0.5f), (glm::vec3{0, 0, 0}));
    EXPECT_EQ(engine::CatmullRomPath({{1, 2, 3}}).At(0.5f), (glm::vec3{1, 2, 3}));
    EXPECT_EQ(engine::CatmullRomPath({{1, 1, 1}, {1, 1, 1}}).At(0.5f), (glm::vec3{1, 1, 1}));
}

}  // namespace
}  // namespace engine

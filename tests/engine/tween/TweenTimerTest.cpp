/*
 * Runs a repeating timer through simulated frames of a chosen length and counts its callbacks. The
 * first test records the step factor and the frame number at each tick; the second takes one timer
 * through start, stop, restart and destruction and watches a single counter.
 */
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/TweenTimer.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

constexpr double kCardInterval = 1.0 / 35;

TEST_F(TweenTest, ACardTimerTicksAtMostOnceAFrameWithTheFramesFactor) {
    struct Case {
        const char* name;
        double frame;
        int frames;
        int ticks;  // over those frames
    };
    // The interval is about 28.6 ms. A 33.3 ms frame covers it, so 30 frames give 30 ticks
    // although 35 intervals pass; a 16.7 ms frame covers 0.583 of it, so 60 frames give 35.
    const Case cases[] = {
        {"30 frames a second: every frame passes an interval", 1.0 / 30, 30, 30},
        {"a long frame passes five intervals and ticks once", 5.5 / 35, 4, 4},
        {"60 frames a second: about 35 ticks in a second", 1.0 / 60, 60, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenTimer timer;
        std::vector<float> factors;
        std::vector<int64_t> tickFrames;
        timer.Start(kCardInterval, [&] {
            // In the long-frame case 12 × 5.5 / 35 is about 1.89, so the factor is expected to be
            // capped at 1.
            factors.push_back(TweenTimer::StepFactor(60));
            tickFrames.push_back(Time::frameCount());
        });
        Frames(1, c.frame);  // a tween never moves in the frame it was made in
        factors.clear();
        tickFrames.clear();
        Frames(c.frames, c.frame);
        EXPECT_NEAR(static_cast<int>(factors.size()), c.ticks, 1);
        for (size_t i = 1; i < tickFrames.size(); ++i) EXPECT_NE(tickFrames[i], tickFrames[i - 1]);
        // 60 × 0.2 × Δt: at 30 frames a second 40 % of the way per tick.
        for (float f : factors) EXPECT_FLOAT_EQ(f, std::min(1.f, static_cast<float>(12.0 * c.frame)));
    }
    EXPECT_FLOAT_EQ(12.f * static_cast<float>(1.0 / 30), 0.4f);
}

TEST_F(TweenTest, AStoppedCardTimerTicksNoMoreAndStartsOnlyOnce) {
    int ticks = 0;
    {
        TweenTimer timer;
        timer.Start(kCardInterval, [&] { ++ticks; });
        // Adding 100 makes a second callback that was accepted by mistake stand out in the count
        // of 4.
        timer.Start(kCardInterval, [&] { ticks += 100; });  // already running: ignored
        Frames(4);
        EXPECT_EQ(ticks, 4);
        timer.Stop();
        EXPECT_FALSE(timer.IsRunning());
        Frames(4);
        EXPECT_EQ(ticks, 4) << "killed, not completed";
        timer.Start(kCardInterval, [&] { ++ticks; });
        Frames(2);
        EXPECT_EQ(ticks, 6);
    }
    Frames(4);
    EXPECT_EQ(ticks, 6) << "a timer that goes away takes its sequence with it";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Steps the engine by fixed frames and checks when delayed calls fire, and when they must not. The
 * engine is reset around each test, so pending calls, the time scale and the frame count do not
 * carry over. Callbacks record what happened in locals of the test, which outlive the frames
 * stepped there.
 */
#include "engine/routine/DelayedCall.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct DelayedCalls : ::testing::Test {
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
    void Frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }
};

TEST_F(DelayedCalls, FiresInTheFirstFrameAtOrPastItsDelay) {
    struct Case {
        double delay;
        int64_t frame;  // at 30 frames a second
    };
    // The first step after a reset is frame 1, so even a delay of zero fires there and not inside
    // Schedule. A delay of 0.1 s at 30 frames a second is 3 frames.
    const Case cases[] = {{0.1, 3}, {0.01, 1}, {0.0, 1}, {2.0, 60}, {10.0, 300}};
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        int64_t fired = -1;
        engine::DelayedCall::Schedule(c.delay, [&] { fired = engine::Time::frameCount(); });
        // 400 frames leave room for the longest delay, 300 frames, and end the loop if a call
        // never fires.
        for (int i = 0; i < 400 && fired < 0; ++i) Frames(1);
        EXPECT_EQ(fired, c.frame) << c.delay;
    }
}

TEST_F(DelayedCalls, TimeScaleSlowsOnlyScaledCalls) {
    engine::Time::SetTimeScale(0);
    int scaled = 0, unscaled = 0;
    engine::DelayedCall::Schedule(0.5, [&] { ++scaled; });
    engine::DelayedCall::Schedule(0.5, [&] { ++unscaled; }, true);
    // One second of real frames passes, twice the delay, yet at scale 0 none of it counts for the
    // scaled call.
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    // 15 frames are exactly the 0.5 s the scaled call still has to wait.
    Frames(15);
    EXPECT_EQ(scaled, 1);
}

TEST_F(DelayedCalls, KillWithAndWithoutCompleting) {
    int a = 0, b = 0;
    const auto ia = engine::DelayedCall::Schedule(1, [&] { ++a; });
    const auto ib = engine::DelayedCall::Schedule(1, [&] { ++b; });
    EXPECT_TRUE(engine::DelayedCall::IsActive(ia));
    EXPECT_TRUE(engine::DelayedCall::Kill(ia));
    EXPECT_TRUE(engine::DelayedCall::Kill(ib, true));
    EXPECT_EQ(b, 1) << "completing runs the callback now";
    EXPECT_FALSE(engine::DelayedCall::Kill(ib, true)) << "and only once";
    Frames(60);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(engine::DelayedCall::IsActive(ia));
    EXPECT_EQ(engine::DelayedCall::Count(), 0u);
}

TEST_F(DelayedCalls, AnOwnedCallDiesWithItsOwner) {
    auto& world = engine::World::Instance();
    auto* owner = world.CreateObject("Toast");
    int fired = 0;
    const auto id = engine::DelayedCall::Schedule(0.1, [&] { ++fired; }, false, owner);
    world.Destroy(owner);
    // No frame is stepped between Destroy and this check, so the call has to go at once. Even a
    // kill that asks for completion then finds nothing to run.
    EXPECT_FALSE(engine::DelayedCall::IsActive(id));
    EXPECT_FALSE(engine::DelayedCall::Kill(id, true));
    Frames(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(DelayedCalls, ACallbackMayScheduleAndKillOthers) {
    std::vector<int> order;
    // The id is known only after the first callback has been made, so the callback captures the
    // variable by reference and reads it when it fires.
    engine::DelayedCall::Id victim = 0;
    engine::DelayedCall::Schedule(0.1, [&] {
        order.push_back(1);
        engine::DelayedCall::Kill(victim);
        engine::DelayedCall::Schedule(0, [&] { order.push_back(3); });  // next frame, not this one
    });
    // Both calls fall due in the same frame and the earlier one runs first, so this one is killed
    // while already due.
    victim = engine::DelayedCall::Schedule(0.1, [&] { order.push_back(2); });
    // 0.1 s is 3 frames, so both calls fall due in the third; the call scheduled from inside it
    // waits for the fourth.
    Frames(3);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace engine

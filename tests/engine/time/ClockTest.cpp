/*
 * Drives the engine clock by hand and shows that sleeps and waits end through advanced time, a
 * flag or a notification. The threaded tests keep one order: start a worker, wait until the clock
 * counts it as waiting, advance or signal, then join. The clock is a singleton, so the fixture
 * turns manual mode off again afterwards.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

struct ManualClock : ::testing::Test {
    void SetUp() override {
        engine::Clock::Instance().SetManual(true);
        engine::Clock::Instance().Reset();
    }
    void TearDown() override { engine::Clock::Instance().SetManual(false); }
};

// Without this wait, Advance could run before the worker sleeps; its deadline would then start
// from the later time and join would hang.
void WaitForWaiters(int n) {
    while (engine::Clock::Instance().Waiters() < n) std::this_thread::yield();
}

TEST_F(ManualClock, TimeMovesOnlyWhenAdvanced) {
    auto& clock = engine::Clock::Instance();
    const int64_t utc = clock.UtcNowMs();
    EXPECT_EQ(clock.Now(), 0.0);
    clock.Advance(1.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 1.5);
    EXPECT_EQ(clock.UtcNowMs(), utc + 1500);
}

TEST_F(ManualClock, WorkerSleepEndsOnlyAfterItsDeadline) {
    auto& clock = engine::Clock::Instance();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        EXPECT_TRUE(clock.SleepFor(10.0));
        done = true;
    });
    WaitForWaiters(1);
    clock.Advance(9.9);
    // Real time, to give a worker woken too early the chance to set done.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(done);
    // 9.9 + 0.2 passes the deadline of 10.
    clock.Advance(0.2);
    worker.join();
    EXPECT_TRUE(done);
}

TEST_F(ManualClock, SleepStopsOnItsFlagWithoutTimePassing) {
    auto& clock = engine::Clock::Instance();
    std::atomic<bool> stop{false};
    bool timedOut = true;
    std::thread worker([&] { timedOut = clock.SleepFor(1000.0, [&] { return stop.load(); }); });
    WaitForWaiters(1);
    // No notification follows: the sleeper must notice the flag itself.
    stop = true;
    worker.join();
    EXPECT_FALSE(timedOut);
}

TEST_F(ManualClock, WaitUntilReportsReadinessOrTimeOut) {
    auto& clock = engine::Clock::Instance();
    std::atomic<bool> ready{false};
    bool result = true;
    std::thread worker([&] { result = clock.WaitUntil(5.0, [&] { return ready.load(); }); });
    WaitForWaiters(1);
    // Reaching the deadline exactly counts as a time out, and result starts as true so that false
    // must come from the worker.
    clock.Advance(5.0);
    worker.join();
    EXPECT_FALSE(result);

    std::thread worker2([&] { result = clock.WaitUntil(5.0, [&] { return ready.load(); }); });
    WaitForWaiters(1);
    ready = true;
    clock.NotifyAll();
    worker2.join();
    EXPECT_TRUE(result);
}

}  // namespace
}  // namespace engine

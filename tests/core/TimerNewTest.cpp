/*
 * Drives TimerNew callbacks on the stepped engine clock, so the frame on which a timer fires
 * follows from arithmetic and not from real waiting. Actions record themselves in locals captured
 * by reference, which shows both whether and in what order they ran. Some tests expect exact ids,
 * so they need numbering that starts at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/TimerNew.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Frames of exactly a tenth of a second on the stepped clock.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(0.1);
}

TEST(TimerNew, FiresByDueTimeAndSameDueTimeLastAddedFirst) {
    std::vector<std::string> fired;
    EXPECT_EQ(TimerNew::AddTimer(2.0f, [&] { fired.push_back("A"); }), 0u);
    EXPECT_EQ(TimerNew::AddTimer(1.0f, [&] { fired.push_back("B"); }), 1u);
    engine::Engine::Instance().Step(1.0);  // now exactly 1.0: due "not strictly earlier", so B waits
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
    // The clock goes from 1.1 to 2.1, just past A's due time of 2.0.
    Frames(10);
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "A"}));

    fired.clear();
    for (const char* n : {"A", "B", "C"}) TimerNew::AddTimer(0.5f, [&fired, n] { fired.push_back(n); });
    Frames(6);
    EXPECT_EQ(fired, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(TimerNew, RemoveTimerCancelsAndMarksTheVariable) {
    int runs = 0;
    // The id must be a plain variable: RemoveTimer overwrites it with kNoTimer, which makes a
    // second removal harmless.
    uint64_t id = TimerNew::AddTimer(0.2f, [&] { ++runs; });
    TimerNew::AddTimer(0.2f, nullptr);  // fires silently
    TimerNew::RemoveTimer(id);
    EXPECT_EQ(id, TimerNew::kNoTimer);
    TimerNew::RemoveTimer(id);  // nothing
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(TimerNew::PendingCount(), 0);
}

TEST(TimerNew, ClearAllBeforeUseCreatesNothing) {
    TimerNew::ClearAll();
    EXPECT_FALSE(TimerNew::Exists());
    EXPECT_EQ(engine::World::Instance().FindByName("TimerNew______"), nullptr);
    TimerNew::AddTimer(1.0f, [] {});
    EXPECT_NE(engine::World::Instance().FindByName("TimerNew______"), nullptr);
    TimerNew::ClearAll();
    EXPECT_EQ(TimerNew::PendingCount(), 0);
}

TEST(TimerNew, ActionsMayAddDueTimersAndAThrowEndsTheFrameLoop) {
    test::LogCapture log;
    std::vector<std::string> fired;
    TimerNew::AddTimer(0.1f, [&] {
        fired.push_back("first");
        // The delay is negative, so this timer is overdue when added and must not wait for a later
        // frame.
        TimerNew::AddTimer(-1.0f, [&] { fired.push_back("added, already due"); });
    });
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added, already due"}));

    fired.clear();
    TimerNew::AddTimer(0.06f, [&] { fired.push_back("later"); });
    // Added second but due first: at 0.05 it throws before the 0.06 timer is reached, which
    // therefore stays queued for the next frame.
    TimerNew::AddTimer(0.05f, [] { throw std::runtime_error("timer broke"); });
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "timer broke"), 1);
    EXPECT_EQ(fired, std::vector<std::string>{});
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"later"}));
}

TEST(TimerNew, ServiceDestroyedLosesItsTimersButIdsGoOn) {
    int runs = 0;
    TimerNew::AddTimer(0.1f, [&] { ++runs; });
    engine::World::Instance().Destroy(engine::World::Instance().FindByName("TimerNew______"));
    Frames(1);
    EXPECT_FALSE(TimerNew::Exists());
    // The lost timer had id 0, so getting 1 here shows that the counter outlives the service
    // object.
    EXPECT_EQ(TimerNew::AddTimer(5.0f, [] {}), 1u);
    Frames(3);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace poke

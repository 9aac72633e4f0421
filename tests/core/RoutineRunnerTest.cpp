#include <gtest/gtest.h>

#include "client/core/RoutineRunner.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

namespace poke {
namespace {

engine::Routine CountAfter(double seconds, int& count) {
    co_await engine::WaitSeconds(seconds);
    ++count;
}

TEST(RoutineRunner, RunsRoutinesOverFramesUntilTheyEndOrAreStopped) {
    int kept = 0, stopped = 0;
    RoutineRunner& runner = RoutineRunner::Instance();
    const engine::RoutineId keep = runner.StartRoutine(CountAfter(0.5, kept));
    const engine::RoutineId stop = runner.StartRoutine(CountAfter(0.5, stopped));
    ASSERT_NE(keep, 0u);
    runner.StopRoutine(stop);
    // An id of none or of a stopped routine changes nothing.
    runner.StopRoutine(0);
    runner.StopRoutine(stop);
    // The runner's object outlives a scene load, and its routines with it.
    engine::World::Instance().RegisterScene("next");
    ASSERT_TRUE(engine::World::Instance().LoadScene("next"));
    for (int i = 0; i < 20; ++i) engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(engine::Routines::IsRunning(keep));
    EXPECT_TRUE(engine::World::Instance().IsPersistent(runner.gameObject()));
}

}  // namespace
}  // namespace poke

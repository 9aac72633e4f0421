/*
 * Steps the frame loop by hand and checks frame times, hook order, changes to hooks during a
 * frame, and what a reset or shutdown keeps or runs. Tests add hooks that write to local
 * variables, call Step with a length in seconds, and compare what was recorded. The engine is a
 * singleton, so the fixture resets it before and after each test; system hooks outlive that reset
 * and have to be removed by hand.
 */
#include "engine/time/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct FrameLoop : ::testing::Test {
    engine::Engine& loop = engine::Engine::Instance();
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
};

TEST_F(FrameLoop, EachStepIsOneFrameOfTheGivenLength) {
    using engine::Time;
    loop.Step(0.5);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.5);
    Time::SetTimeScale(0.5);
    // At half scale 0.2 s counts as 0.1, so scaled time is 0.5 + 0.1 = 0.6 and unscaled time is
    // 0.5 + 0.2 = 0.7.
    loop.Step(0.2);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(Time::time(), 0.6);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.7);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.7) << "the manual clock moves with the frames";
    // A scale of 0 freezes scaled time, but the frame is still counted.
    Time::SetTimeScale(0);
    loop.Step(1.0);
    EXPECT_DOUBLE_EQ(Time::time(), 0.6);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(Time::UtcNowMs(), engine::Clock::Instance().UtcNowMs());
    // Negative scales are clamped to 0, so time can't run backwards.
    Time::SetTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0.0);
}

TEST_F(FrameLoop, HooksRunByPhaseThenOrderThenRegistration) {
    std::vector<std::string> seen;
    using P = engine::FramePhase;
    // Hooks are added out of phase order on purpose. Within Tweens, -5 goes before 5, and the two
    // hooks at 5 keep the order in which they were added.
    loop.AddHook(P::Render, [&] { seen.push_back("render"); });
    loop.AddHook(P::Network, [&] { seen.push_back("network"); });
    loop.AddHook(P::Tweens, [&] { seen.push_back("tweens-b"); }, 5);
    loop.AddHook(P::Tweens, [&] { seen.push_back("tweens-a"); }, -5);
    loop.AddHook(P::Tweens, [&] { seen.push_back("tweens-c"); }, 5);
    loop.AddHook(P::ActionQueue, [&] { seen.push_back("actions"); });
    loop.AddHook(P::Http, [&] { seen.push_back("http"); });
    loop.AddHook(P::Timers, [&] { seen.push_back("timers"); });
    loop.Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"network", "http", "actions", "timers", "tweens-a", "tweens-b",
                                              "tweens-c", "render"}));
}

TEST_F(FrameLoop, HooksMayAddAndRemoveHooksWhileTheFrameRuns) {
    std::vector<std::string> seen;
    using P = engine::FramePhase;
    engine::Engine::HookId self = 0, victim = 0;
    // The id is known just after AddHook returns, so the hook captures self by reference and reads
    // it when it runs.
    self = loop.AddHook(P::Timers, [&] {
        seen.push_back("once");
        loop.RemoveHook(self);
        // The victim has order 1 and would run after this hook; removed now, it must be skipped in
        // this same frame.
        loop.RemoveHook(victim);
        // A hook added to the running phase waits for the next frame, while one added to a later
        // phase still runs in this one.
        loop.AddHook(P::Timers, [&] { seen.push_back("added-same-phase"); });
        loop.AddHook(P::Views, [&] { seen.push_back("added-later-phase"); });
    });
    victim = loop.AddHook(P::Timers, [&] { seen.push_back("victim"); }, 1);
    loop.Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "added-later-phase"}));
    seen.clear();
    loop.Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"added-same-phase", "added-later-phase"}));
}

TEST_F(FrameLoop, AThrowingHookIsLoggedAndTheOthersStillRun) {
    // Keeps the expected exception out of the test output; the capture below still receives it.
    engine::Log::SetEcho(false);
    std::vector<engine::LogType> levels;
    engine::Log::AddCapture([&](const engine::LogEntry& e) { levels.push_back(e.type); });
    int after = 0;
    loop.AddHook(engine::FramePhase::Update, [] { throw std::runtime_error("x"); });
    loop.AddHook(engine::FramePhase::Update, [&] { ++after; });
    loop.Step(0.1);
    engine::Log::SetEcho(true);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(levels, (std::vector<engine::LogType>{engine::LogType::Exception}));
}

TEST_F(FrameLoop, ResetDropsTestHooksButKeepsSystemHooks) {
    int user = 0, system = 0;
    loop.AddHook(engine::FramePhase::Update, [&] { ++user; });
    const auto id = loop.AddSystemHook(engine::FramePhase::Update, [&] { ++system; });
    engine::Engine::ResetForTests();
    loop.Step(0.1);
    EXPECT_EQ(user, 0);
    EXPECT_EQ(system, 1);
    // The reset leaves this hook in place, so without the removal it would go on writing to a
    // local after the test ends.
    loop.RemoveHook(id);
    loop.Step(0.1);
    EXPECT_EQ(system, 1);
}

TEST_F(FrameLoop, RunStepsAtTheTargetRateUntilQuitAndDeliversQuitOnce) {
    int quits = 0;
    const int listener = engine::Application::AddQuitListener([&] { ++quits; });
    // Quit is requested during frame 3. That frame is the last, so the count stays at 3.
    loop.AddHook(engine::FramePhase::Views, [&] {
        if (engine::Time::frameCount() == 3) loop.RequestQuit();
    });
    loop.Run();
    // The listener refers to a local and must go before that local does.
    engine::Application::RemoveListener(listener);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    // A fresh engine runs at 30 frames a second.
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0 / 30, 1e-12);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(loop.IsQuitRequested());
}

TEST_F(FrameLoop, ResetPointsThePersistentFolderAtAFreshTempFolder) {
    const std::string first = engine::Paths::PersistentDataPath();
    engine::Engine::ResetForTests();
    const std::string second = engine::Paths::PersistentDataPath();
    EXPECT_NE(first, second);
    EXPECT_NE(second.find("cardroom-test"), std::string::npos);
}

}  // namespace

TEST(EngineShutdown, HandlerRegisteredDuringShutdownRunsAndNothingDangles) {
    // Reset handlers live as long as the engine, so their state is shared, not on this stack.
    auto& engine = engine::Engine::Instance();
    engine.ResetForTests();
    auto late = std::make_shared<int>(0);
    // Keeps the handler from adding another one if it is run again.
    auto added = std::make_shared<bool>(false);
    // Enough handlers that adding one more reallocates the list mid-pass.
    for (int i = 0; i < 64; ++i) engine.AddResetHandler([] {});
    // This handler is last in the list, so the one it adds lands past the old end. A count of 1
    // shows that the pass reaches such late entries and runs them once.
    engine.AddResetHandler([&engine, late, added] {
        if (!*added) {
            *added = true;
            engine.AddResetHandler([late] { ++*late; });
        }
    });
    engine.Shutdown();
    EXPECT_EQ(*late, 1);
}

}  // namespace engine

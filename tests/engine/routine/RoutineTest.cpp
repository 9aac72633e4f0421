/*
 * Drives the coroutine scheduler by hand and checks when routines resume, end and are freed. A
 * test starts coroutines on a component or an object, advances the engine by fixed steps, and
 * compares a journal of "name@frame" entries, or a count of live coroutine frames, with the
 * expected outcome. Engine and world are process-wide, so the fixture resets them before and after
 * a test to bring the frame count back to 0 and drop routines left running. The coroutines write
 * through pointers into the fixture or the test's locals, which therefore have to outlive them.
 */
#include "engine/routine/Routines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

struct Host : engine::Component {};

// Counts the frames that a routine's locals are destroyed in.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

struct Routines : ::testing::Test {
    Journal journal;
    engine::World& world = engine::World::Instance();
    engine::GameObject* object = nullptr;
    Host* host = nullptr;
    int alive = 0;  // live routine frames holding an Alive; outlives them all
    // The reset comes first because it empties the world; an object created before it would be
    // gone.
    void SetUp() override {
        engine::Engine::ResetForTests();
        object = world.CreateObject("CoroutineUtil");
        host = object->AddComponent<Host>();
    }
    // gtest calls this before the fixture's members are destroyed, so an endless routine freed by
    // the reset can still count down `alive`.
    void TearDown() override { engine::Engine::ResetForTests(); }
    void Step(double dt = 0.1) { engine::Engine::Instance().Step(dt); }
    // Stamps the entry with the current frame: 0 before the first Step after a reset, 1 during
    // that Step.
    void Note(const std::string& s) { journal.push_back(s + "@" + std::to_string(engine::Time::frameCount())); }
};

TEST_F(Routines, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    // State goes in as parameters because a coroutine copies those into its frame. Captures would
    // stay in the lambda object and be reached through it, so they would dangle once the lambda is
    // gone.
    auto body = [](Routines* t) -> engine::Routine {
        t->Note("begin");
        co_await engine::NextFrame();
        t->Note("one");
        co_await engine::NextFrame();
        t->Note("two");
    };
    // Start itself runs the body up to its first co_await, so "begin" is noted in frame 0 with no
    // Step. The second Step runs the body to its end, which also retires the id.
    const auto id = engine::Routines::Start(*host, body(this));
    EXPECT_EQ(journal, (Journal{"begin@0"}));
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"begin@0", "one@1", "two@2"}));
    EXPECT_FALSE(engine::Routines::IsRunning(id));
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

TEST_F(Routines, SecondWaitsFollowScaledTimeAndRealWaitsIgnoreTheScale) {
    struct Case {
        double scale;
        bool real;
        int64_t frame;  // frame it resumes in, at 0.1 s a frame, waiting 0.5 s
    };
    // At scale 0.5 a 0.1 s frame adds only 0.05 s of scaled time, so 0.5 s takes 10 frames instead
    // of 5. The real wait takes 5 frames even at scale 0, where scaled time stands still.
    const Case cases[] = {{1.0, false, 5}, {0.5, false, 10}, {0.5, true, 5}, {0.0, true, 5}};
    for (const auto& c : cases) {
        // Puts the frame count back to 0 so that `frame` counts from the start of this case. It
        // also removes the fixture's object and host, hence the new object below as owner; the
        // scale is set only after the reset.
        engine::Engine::ResetForTests();
        auto* o = world.CreateObject("Host");
        int64_t resumed = -1;
        auto body = [](bool real, int64_t* out) -> engine::Routine {
            if (real)
                co_await engine::WaitRealSeconds(0.5);
            else
                co_await engine::WaitSeconds(0.5);
            *out = engine::Time::frameCount();
        };
        engine::Time::SetTimeScale(c.scale);
        engine::Routines::Start(*o, body(c.real, &resumed));
        // The cap of 12 lies above the longest expected wait of 10 frames. A wait that never ends
        // leaves -1 in `resumed` and fails the check instead of hanging the test.
        for (int i = 0; i < 12 && resumed < 0; ++i) Step(0.1);
        EXPECT_EQ(resumed, c.frame) << "scale " << c.scale << (c.real ? " real" : " scaled");
    }
}

// A wait that is already satisfied when awaited must still suspend. If it went straight on, both
// notes would carry frame 0.
TEST_F(Routines, ZeroSecondsAndTrueConditionsStillWaitOneFrame) {
    auto body = [](Routines* t) -> engine::Routine {
        co_await engine::WaitSeconds(0);
        t->Note("seconds");
        co_await engine::WaitUntil([] { return true; });
        t->Note("until");
    };
    engine::Routines::Start(*host, body(this));
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"seconds@1", "until@2"}));
}

TEST_F(Routines, WaitUntilAndOperationsResumeInTheFrameAfterTheyTurnTrue) {
    // The test flips `done` by hand. The coroutine awaits this very object through a pointer, so
    // it has to stay alive until the wait is over.
    struct Request : engine::AsyncOperation {
        bool done = false;
        bool isDone() const override { return done; }
    } request;
    bool flag = false;
    auto body = [](Routines* t, bool* f, Request* r) -> engine::Routine {
        co_await engine::WaitUntil([f] { return *f; });
        t->Note("flag");
        co_await *r;
        t->Note("request");
    };
    engine::Routines::Start(*host, body(this, &flag, &request));
    Step();
    Step();
    EXPECT_TRUE(journal.empty());
    // Set between frames 2 and 3, so the pass of frame 3 is the first to see it. The request is
    // awaited only from then on and is marked done before frame 4.
    flag = true;
    Step();
    request.done = true;
    Step();
    EXPECT_EQ(journal, (Journal{"flag@3", "request@4"}));
}

TEST_F(Routines, EndOfFrameComesAfterTheFrameLateStages) {
    // Marks the render stage in the journal, so that "end" can be shown to come after it within
    // the same frame.
    engine::Engine::Instance().AddHook(engine::FramePhase::Render, [this] { Note("render"); });
    auto body = [](Routines* t) -> engine::Routine {
        co_await engine::NextFrame();
        t->Note("routine");
        co_await engine::EndOfFrame();
        t->Note("end");
        co_await engine::EndOfFrame();  // awaited at the end: the next frame's end
        t->Note("end2");
    };
    engine::Routines::Start(*host, body(this));
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"routine@1", "render@1", "end@1", "render@2", "end2@2"}));
}

TEST_F(Routines, NestedRoutinesRunInPlaceAndTheOuterGoesOnAfter) {
    struct Steps {
        // With `frames` at 0 the loop body is never entered, so the coroutine finishes without
        // suspending and its caller goes on in the same frame.
        static engine::Routine Inner(Routines* t, int frames) {
            for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
            t->Note("inner-done");
        }
        static engine::Routine Middle(Routines* t) {
            co_await Inner(t, 1);
            t->Note("middle-done");
        }
        static engine::Routine Outer(Routines* t) {
            t->Note("outer-begin");
            co_await Middle(t);
            co_await Inner(t, 0);  // finishes without waiting
            t->Note("outer-done");
        }
    };
    // The one NextFrame inside Inner suspends the whole chain in frame 0. In frame 1 Inner ends,
    // Middle and then Outer go on, and the second Inner runs through, all in a single pass. Count
    // drops to 0 with the outermost routine.
    engine::Routines::Start(*host, Steps::Outer(this));
    EXPECT_EQ(journal, (Journal{"outer-begin@0"}));
    Step();
    EXPECT_EQ(journal, (Journal{"outer-begin@0", "inner-done@1", "middle-done@1", "inner-done@1", "outer-done@1"}));
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

TEST_F(Routines, WaitRoutineWaitsForAnotherStartedRoutine) {
    auto worker = [](Routines* t) -> engine::Routine {
        co_await engine::WaitSeconds(0.3);
        t->Note("worker");
    };
    auto waiter = [](Routines* t, engine::RoutineId id) -> engine::Routine {
        co_await engine::WaitRoutine(id);
        t->Note("waiter");
    };
    const auto id = engine::Routines::Start(*host, worker(this));
    engine::Routines::Start(*host, waiter(this, id));
    // Two frames more than the 0.3 s wait needs, so a late waiter would show up with a higher
    // frame number rather than be missing.
    for (int i = 0; i < 5; ++i) Step(0.1);
    // Started after the worker, the waiter sees it end in the same pass.
    EXPECT_EQ(journal, (Journal{"worker@3", "waiter@3"}));
}

// The loop has no exit, so `guard` is destroyed only when the coroutine frame itself is. That
// makes `alive` the number of such frames still held in memory.
engine::Routine Forever(int* alive) {
    Alive guard(alive);
    for (;;) co_await engine::NextFrame();
}

TEST_F(Routines, ARoutineDiesWithItsObjectAndItsLocalsAreFreed) {
    auto* child = world.CreateObject("Child", object);
    engine::Routines::Start(*child, Forever(&alive));
    engine::Routines::Start(*host, Forever(&alive));
    Step();
    EXPECT_EQ(alive, 2);
    world.Destroy(object);  // the child goes with it
    Step();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

TEST_F(Routines, ARoutineDiesWhenItsObjectIsDeactivatedEvenIfTurnedBackOn) {
    const auto id = engine::Routines::Start(*host, Forever(&alive));
    object->SetActive(false);
    object->SetActive(true);
    // No frame has passed since the object was switched off and on. A check made only in the next
    // pass would find it active again, so the switch itself has to end the routine.
    EXPECT_FALSE(engine::Routines::IsRunning(id));
    Step();
    EXPECT_EQ(alive, 0);

    // Turning off an ancestor counts too.
    auto* child = world.CreateObject("Child", object);
    const auto onChild = engine::Routines::Start(*child, Forever(&alive));
    object->SetActive(false);
    EXPECT_FALSE(engine::Routines::IsRunning(onChild));
    object->SetActive(true);
    Step();
    EXPECT_EQ(alive, 0);

    // Disabling only the component does not stop it.
    const auto id2 = engine::Routines::Start(*host, Forever(&alive));
    // A routine depends on its object being active and its component existing, not on the
    // component being enabled.
    host->SetEnabled(false);
    Step();
    EXPECT_TRUE(engine::Routines::IsRunning(id2));
    EXPECT_EQ(alive, 1);
}

TEST_F(Routines, DestroyingTheComponentStopsOnlyItsRoutines) {
    auto* other = object->AddComponent<Host>();
    engine::Routines::Start(*host, Forever(&alive));
    const auto kept = engine::Routines::Start(*other, Forever(&alive));
    Step();
    // Destroys the component from within a frame, while its routine is live. The other component
    // on the same object keeps its own, so `alive` goes from 2 to 1.
    engine::Engine::Instance().AddHook(engine::FramePhase::Update, [&] { world.Destroy(host); });
    Step();
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(engine::Routines::IsRunning(kept));
}

TEST_F(Routines, StopAllOnAComponentOrAnObject) {
    auto* other = object->AddComponent<Host>();
    const auto a = engine::Routines::Start(*host, Forever(&alive));
    const auto b = engine::Routines::Start(*other, Forever(&alive));
    // This one belongs to the object itself rather than to a component. Stopping host's routines
    // takes the count from 3 to 2; stopping the object's ends its own and those of its components,
    // which leaves 0.
    const auto c = engine::Routines::Start(*object, Forever(&alive));
    engine::Routines::StopAll(*host);
    EXPECT_FALSE(engine::Routines::IsRunning(a));
    EXPECT_TRUE(engine::Routines::IsRunning(b));
    EXPECT_EQ(alive, 2) << "a frame stopped outside a pass is freed at once";
    engine::Routines::StopAll(*object);
    EXPECT_FALSE(engine::Routines::IsRunning(b));
    EXPECT_FALSE(engine::Routines::IsRunning(c));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, ARoutineMayStopItselfAndOthersWhileRunning) {
    auto body = [](Routines* t, int* a) -> engine::Routine {
        Alive guard(a);
        co_await engine::NextFrame();
        // The caller is among the routines being stopped. Its frame is still executing and cannot
        // be freed here, so that has to wait until it suspends.
        engine::Routines::StopAll(*t->host);
        t->Note("after-stop");  // runs on to its next wait, then is freed
        co_await engine::NextFrame();
        t->Note("never");
    };
    engine::Routines::Start(*host, body(this, &alive));
    engine::Routines::Start(*host, Forever(&alive));
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"after-stop@1"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, StartIsRefusedOnAnInactiveObject) {
    engine::Log::SetEcho(false);
    object->SetActive(false);
    // Refusal shows as id 0. The coroutine object is built before Start can turn it down, so
    // `alive` staying at 0 shows that no guard is left behind.
    EXPECT_EQ(engine::Routines::Start(*host, Forever(&alive)), 0u);
    engine::Log::SetEcho(true);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, AThrowingConditionEndsOnlyItsRoutine) {
    engine::Log::SetEcho(false);
    auto bad = []() -> engine::Routine {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which is no condition.
        co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("bad"); });
    };
    const auto badId = engine::Routines::Start(*host, bad());
    const auto good = engine::Routines::Start(*host, Forever(&alive));
    Step();
    engine::Log::SetEcho(true);
    EXPECT_FALSE(engine::Routines::IsRunning(badId));
    EXPECT_TRUE(engine::Routines::IsRunning(good));
}

TEST_F(Routines, AnExceptionEndsTheWholeNestAndIsLogged) {
    engine::Log::SetEcho(false);
    std::vector<engine::LogEntry> logged;
    engine::Log::AddCapture([&](const engine::LogEntry& e) { logged.push_back(e); });
    struct Steps {
        static engine::Routine Inner() {
            co_await engine::NextFrame();
            throw std::runtime_error("bad reply");
        }
        static engine::Routine Outer(Routines* t) {
            co_await Inner();
            t->Note("outer-after");
        }
    };
    // Inner throws in frame 1 and the exception passes through the co_await in Outer, which does
    // not catch it, so "outer-after" is never noted. The log holds one entry for the nest, not one
    // per level, and the second Step adds none.
    const auto id = engine::Routines::Start(*host, Steps::Outer(this));
    Step();
    Step();
    engine::Log::SetEcho(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(engine::Routines::IsRunning(id));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, engine::LogType::Exception);
    EXPECT_NE(logged[0].message.find("bad reply"), std::string::npos);
}

}  // namespace
}  // namespace engine

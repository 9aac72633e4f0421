/*
 * Acts on running tweens from outside and from inside their own callbacks: kill, complete, pause,
 * seek, select by target, and destroy the owner. Tweens are reached through handles and delayed
 * calls through numeric ids; either one simply reports false once its item is gone. Several tests
 * count callbacks as well as values, because the controls differ mainly in which callbacks they
 * run. Frames last 1/30 s, so three of them make 0.1 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

using engine::Ease;
using engine::Tweens;

using Control = TweenTest;

// Three frames take a linear 0 to 10 tween to 1, where a plain kill leaves it. Kill(true) first
// writes the end value and runs OnComplete, then OnKill. The 30 extra frames would finish both
// tweens if they were still alive.
TEST_F(Control, KillWithAndWithoutCompleting) {
    float a = 0, b = 0;
    std::vector<std::string> events;
    auto ta = FloatTo(&a, 10.f, 1.0).SetEase(Ease::Linear).OnComplete([&] { events.push_back("a complete"); });
    ta.OnKill([&] { events.push_back("a kill"); });
    auto tb = FloatTo(&b, 10.f, 1.0).OnComplete([&] { events.push_back("b complete"); });
    tb.OnKill([&] { events.push_back("b kill"); });
    Frames(3);
    EXPECT_TRUE(ta.Kill());
    EXPECT_TRUE(tb.Kill(true));
    EXPECT_NEAR(a, 1.f, 1e-5) << "a stops where it is";
    EXPECT_EQ(b, 10.f) << "b jumps to its end";
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(ta.Kill()) << "a second kill finds nothing";
    Frames(30);
    EXPECT_NEAR(a, 1.f, 1e-5);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Control, CompleteWithAndWithoutCallbacks) {
    float a = 0, b = 0, c = 0;
    int callbacks = 0;
    // The three tweens cover separate cases: ta stays after completing, tb is removed, and tc has
    // no last loop to complete.
    auto ta = FloatTo(&a, 4.f, 1.0).SetAutoKill(false).OnComplete([&] { ++callbacks; });
    auto tb = FloatTo(&b, 4.f, 1.0).OnComplete([&] { ++callbacks; }).OnStart([&] { ++callbacks; });
    auto tc = FloatTo(&c, 4.f, 0.5).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++callbacks; });
    Frames(20);  // the endless one is in its second loop
    EXPECT_TRUE(ta.Complete(false));
    EXPECT_EQ(a, 4.f);
    // ta.Complete(false) set the end value without calling OnComplete. The single count is b's
    // OnStart from the first frame.
    EXPECT_EQ(callbacks, 1) << "only b's OnStart so far";
    EXPECT_TRUE(ta.IsActive()) << "not auto-killed: stays, complete";
    EXPECT_TRUE(ta.IsComplete());
    EXPECT_FALSE(ta.IsPlaying());
    EXPECT_TRUE(tb.Complete());
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_TRUE(tc.Complete());
    EXPECT_EQ(c, 4.f) << "an endless tween ends at the end of its current loop";
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(tc.IsActive());
}

TEST_F(Control, CompletingATweenThatHasNotRunYet) {
    float x = 0, y = 0;
    int starts = 0, completes = 0;
    auto t = FloatTo(&x, 5.f, 1.0).SetDelay(2).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    // No frame has run and the 2 s delay is still ahead, yet OnStart and OnComplete both run once
    // within this call.
    EXPECT_TRUE(t.Complete());
    EXPECT_EQ(x, 5.f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    // A tween made by a completion callback can be completed right away.
    engine::Tween added;
    // The handle is assigned inside the callback. It is already usable when Complete returns,
    // before a frame has seen the new tween.
    auto first = FloatTo(&x, 1.f, 1.0).OnComplete([&] { added = FloatTo(&y, 3.f, 1.0); });
    first.Complete();
    EXPECT_TRUE(added.IsActive());
    EXPECT_TRUE(added.Complete());
    EXPECT_EQ(y, 3.f);
}

TEST_F(Control, PauseGotoAndElapsed) {
    float x = 0;
    auto t = FloatTo(&x, 10.f, 1.0).SetEase(Ease::Linear).SetLoops(2);
    Frames(6);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(6);
    // Six frames are 0.2 s, so x is 2, and the six paused frames add nothing.
    EXPECT_NEAR(x, 2.f, 1e-5);
    EXPECT_NEAR(t.Elapsed(), 0.2, 1e-9);
    t.Play();
    Frames(3);
    EXPECT_NEAR(x, 3.f, 1e-5);

    // Time 1.5 lies in the second 1 s loop, half way through: x is 5, one loop is complete, and
    // the elapsed time is 1.5 with loops or 0.5 within the loop.
    EXPECT_TRUE(t.Goto(1.5));
    EXPECT_NEAR(x, 5.f, 1e-5);
    EXPECT_FALSE(t.IsPlaying()) << "Goto without andPlay pauses";
    EXPECT_NEAR(t.Elapsed(true), 1.5, 1e-9);
    EXPECT_NEAR(t.Elapsed(false), 0.5, 1e-9);
    EXPECT_EQ(t.CompletedLoops(), 1);
    // Seeking backwards over a loop boundary works too. From 0.25 s, three more frames lead to
    // 0.35 s and x 3.5.
    EXPECT_TRUE(t.Goto(0.25, true));
    Frames(3);
    EXPECT_NEAR(x, 3.5f, 1e-5);
    // Duration includes the loops: 2 x 1 s.
    EXPECT_EQ(t.Duration(), 2.0);
}

TEST_F(Control, ByTarget) {
    // Targets are compared by address here, so plain ints can stand for owners.
    int owner1 = 0, owner2 = 0;
    float a = 0, b = 0, c = 0;
    int completes = 0;
    FloatTo(&a, 1.f, 1.0).SetTarget(&owner1).OnComplete([&] { ++completes; });
    FloatTo(&b, 1.f, 1.0).SetTarget(&owner1);
    FloatTo(&c, 1.f, 1.0).SetTarget(&owner2);
    float loose = 0;
    FloatTo(&loose, 1.f, 1.0);
    Frames(2);
    // The loose tween has no target. If null matched it, the count would be 1 and the final
    // ActiveCount would drop to 0.
    EXPECT_EQ(Tweens::KillAll(nullptr), 0) << "no target (a dead object's handle) matches nothing";
    EXPECT_TRUE(Tweens::IsTweening(&owner1));
    EXPECT_EQ(Tweens::PauseAll(&owner2), 1);
    // A paused tween does not count as tweening, although PlayAll can still find it by its target.
    EXPECT_FALSE(Tweens::IsTweening(&owner2));
    EXPECT_EQ(Tweens::CompleteAll(&owner1), 2);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    // CompleteAll finished two tweens, but just one of them carries an OnComplete.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tweens::IsTweening(&owner1));
    EXPECT_EQ(Tweens::PlayAll(&owner2), 1);
    EXPECT_EQ(Tweens::KillAll(&owner2), 1);
    EXPECT_EQ(Tweens::KillAll(&owner2), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(Control, ADestroyedOwnerKillsItsTweensWithoutCompleting) {
    auto& world = engine::World::Instance();
    auto* card = world.CreateObject("card");
    auto* other = world.CreateObject("other");
    float x = 0, y = 0;
    int completes = 0, kills = 0;
    auto t = FloatTo(&x, 1.f, 1.0).SetLink(card).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    auto u = FloatTo(&y, 1.f, 1.0).SetLink(other);
    Frames(3);
    // Destroyed inside a frame: it reads absent from the end of that frame.
    engine::Engine::Instance().AddHook(engine::FramePhase::Update, [&] {
        // The hook runs in each later frame as well; the frame test limits the destroy to one
        // call. Frame 4 is the one stepped right after the first three.
        if (engine::Time::frameCount() == 4) card->Destroy();
    });
    Frames(1);
    EXPECT_TRUE(t.IsActive()) << "still there during the frame of the destroy";
    // Read after the frame of the destroy, during which the tween was still active. The next frame
    // must drop it before writing another value.
    const float frozen = x;
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(u.IsActive());
    EXPECT_EQ(kills, 1);
    Frames(40);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(x, frozen) << "it did not run on after the object went";
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(u.IsActive());

    auto v = FloatTo(&y, 0.f, 1.0).SetLink(other);
    // SetLink alone is enough for KillAll to find the tween; no SetTarget call is needed.
    EXPECT_EQ(Tweens::KillAll(other), 1) << "a linked object is the tween's target";
    EXPECT_FALSE(v.IsActive());
}

TEST_F(Control, CallbacksThatKillOrStartOtherTweens) {
    float a = 0, b = 0, c = 0;
    // Declared ahead of ta, whose callback captures it by reference. The handle is empty until tb
    // is assigned, which happens before the first frame runs the callback.
    engine::Tween tb;
    engine::Tween tc;
    auto ta = FloatTo(&a, 1.f, 0.1).OnUpdate([&] { tb.Kill(); });
    // Created after ta and so updated after it, which is why ta's first OnUpdate can still stop tb
    // before it writes a value.
    tb = FloatTo(&b, 1.f, 0.1);
    ta.OnComplete([&] {
        tc = FloatTo(&c, 1.f, 0.1).SetEase(Ease::Linear);
        ta.Kill();  // its own tween, from inside: harmless
    });
    Frames(1);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(b, 0.f) << "killed before its turn in the same frame";
    Frames(2);
    EXPECT_EQ(a, 1.f);
    EXPECT_TRUE(tc.IsActive());
    // ta completes on frame 3 and creates tc there. One more frame brings a 0.1 s tween to 1/3.
    EXPECT_EQ(c, 0.f) << "a tween started from a callback waits for the next frame";
    Frames(1);
    EXPECT_NEAR(c, 1.f / 3, 1e-5);
}

// The kill arrives while the tween's own OnUpdate is running. Completion and removal still happen,
// each once, and the third frame must not repeat them. The handle is declared first so that the
// lambda can refer to it.
TEST_F(Control, KillWithCompleteFromItsOwnUpdateFinishesOnceTheCallbackReturns) {
    float x = 0;
    int completes = 0, kills = 0;
    engine::Tween t;
    t = FloatTo(&x, 9.f, 1.0).OnUpdate([&] {
        if (engine::Time::frameCount() == 2) t.Kill(true);
    });
    t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(3);
    EXPECT_EQ(x, 9.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Control, AThrowingCallbackIsLoggedWithTheMarkerAndEndsOnlyItsTween) {
    std::vector<engine::LogEntry> lines;
    engine::Log::SetEcho(false);
    engine::Log::AddCapture([&](const engine::LogEntry& e) { lines.push_back(e); });
    float a = 0, b = 0, c = 0;
    int kills = 0;
    // OnKill still runs for a tween that an exception has ended; the kill count below relies on
    // it.
    auto ta = FloatTo(&a, 1.f, 1.0).OnUpdate([] { throw std::runtime_error("boom"); }).OnKill([&] { ++kills; });
    FloatTo(&b, 1.f, 0.1).SetEase(Ease::Linear);
    auto tc = Tweens::To([&] { return c; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.0);
    Frames(1);
    // An ASSERT rather than an EXPECT, because the lines below index the vector. The entries
    // follow creation order: ta's callback first, then tc's setter.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, engine::LogType::Exception);
    EXPECT_NE(lines[0].message.find(engine::kTweenCallbackErrorMarker), std::string::npos);
    EXPECT_NE(lines[0].message.find("boom"), std::string::npos);
    EXPECT_NE(lines[1].message.find("bad setter"), std::string::npos);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tc.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_GT(a, 0.f) << "the value was set before the callback ran";
    Frames(2);
    EXPECT_EQ(b, 1.f) << "the frame and the other tweens go on";
    EXPECT_EQ(lines.size(), 2u) << "a dead tween does not log again";
}

TEST_F(Control, PooledNodesAreReusedAndOldHandlesGoStale) {
    auto& manager = engine::TweenManager::Instance();
    float x = 0, y = 0;
    std::vector<engine::Tween> first;
    for (int i = 0; i < 50; ++i) first.push_back(FloatTo(&x, 1.f, 1.0));
    Frames(1);
    for (auto& t : first) t.Kill();
    // Taken once the 50 nodes are free again. Creating 50 more must leave the pool at this size.
    const size_t pool = manager.PoolSize();
    std::vector<engine::Tween> second;
    for (int i = 0; i < 50; ++i) second.push_back(FloatTo(&y, 1.f, 0.1));
    EXPECT_EQ(manager.PoolSize(), pool) << "no new nodes for recycled ones";
    EXPECT_FALSE(first[0].Kill()) << "a stale handle finds nothing";
    // These stale handles may refer to nodes now used by the second batch. If Pause got through,
    // one new tween would stay behind and ActiveCount would not reach 0.
    first[1].Complete();
    first[2].Pause();
    Frames(3);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Control, DelayedCallsFireInTheFirstFrameAtOrPastTheirDelay) {
    struct Case {
        double delay;
        int64_t frame;
    };
    // The expected frame is the first n, at least 1, with n/30 >= delay: 0.1 gives 3 and 0.01
    // gives 1. The 10 s case adds up 300 deltas, so a rounding error that slipped a frame would
    // show.
    const Case cases[] = {{0.1, 3}, {0.01, 1}, {0.0, 1}, {2.0, 60}, {10.0, 300}};
    for (const auto& c : cases) {
        // Resetting for each case restarts the frame count, so the frame number can be compared
        // directly.
        engine::Engine::ResetForTests();
        int64_t fired = -1;
        const uint64_t id = Tweens::DelayedCall(c.delay, [&] { fired = engine::Time::frameCount(); });
        EXPECT_TRUE(Tweens::IsActive(id));
        FramesUntil([&] { return fired >= 0; }, 400);
        EXPECT_EQ(fired, c.frame) << c.delay;
        EXPECT_FALSE(Tweens::IsActive(id));
    }
}

TEST_F(Control, DelayedCallKillOwnerAndTimeScale) {
    auto* owner = engine::World::Instance().CreateObject("owner");
    int a = 0, b = 0, owned = 0, unscaled = 0;
    const uint64_t ia = Tweens::DelayedCall(1, [&] { ++a; });
    const uint64_t ib = Tweens::DelayedCall(1, [&] { ++b; });
    const uint64_t io = Tweens::DelayedCall(0.5, [&] { ++owned; }, false, owner);
    Tweens::DelayedCall(0.5, [&] { ++unscaled; }, true);
    EXPECT_TRUE(Tweens::Kill(ia));
    EXPECT_TRUE(Tweens::Kill(ib, true));
    EXPECT_EQ(b, 1) << "completing runs it now";
    EXPECT_FALSE(Tweens::Kill(ib, true)) << "and only once";
    // With scaled time stopped, the unscaled call alone can come due in the 30 frames below.
    engine::Time::SetTimeScale(0);
    owner->Destroy();
    EXPECT_FALSE(Tweens::IsActive(io));
    EXPECT_FALSE(Tweens::Kill(io, true)) << "an owner gone drops the call";
    Frames(30);
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    // Two seconds of scaled time, beyond the delays of all the calls. Nothing that was killed,
    // already run or dropped with its owner may fire now.
    Frames(60);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(owned, 0);
}

}  // namespace
}  // namespace engine

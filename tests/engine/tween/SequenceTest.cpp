/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, steps frames, and
 * checks both the values reached and the frame in which things happened. Append places an item at
 * the current end, Join beside the last appended one, and Insert at a given time. Once built, the
 * parent's timeline drives its children, so looping, killing or completing the parent acts on them
 * too. The last tests cover builds that are refused and a timeline with no length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

using Sequences = TweenTest;

// Records "name@frame" for every event.
struct Journal {
    std::vector<std::string> lines;
    // The returned closure holds this journal's address, so the journal has to stay in place while
    // tweens can still call it. The name is copied, and the frame number is read when the event
    // fires, not when Note is called.
    std::function<void()> Note(std::string name) {
        return [this, name] { lines.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
    }
};

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
    Journal j;
    float a = 0, b = 0, c = 0, d = 0;
    // a 0..0.2, b 0..0.1 (joined), interval to 0.3, c 0.3..0.5, d 0.05..0.15, callbacks at 0, 0.3, 0.5
    auto seq = Tweens::NewSequence();
    seq.Append(FloatTo(&a, 1.f, 0.2).OnStart(j.Note("a")).OnComplete(j.Note("a done")))
        .Join(FloatTo(&b, 1.f, 0.1).OnStart(j.Note("b")))
        .AppendInterval(0.1)
        .AppendCallback(j.Note("call 0.3"))
        .Append(FloatTo(&c, 1.f, 0.2).OnStart(j.Note("c")))
        .Insert(0.05, FloatTo(&d, 1.f, 0.1).OnStart(j.Note("d")))
        .InsertCallback(0, j.Note("call 0"))
        .AppendCallback(j.Note("call end"))
        .OnComplete(j.Note("seq done"));
    // Appended parts alone set the length: 0.2 + 0.1 + 0.2 = 0.5. The joined and inserted tweens
    // end earlier and add nothing.
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
    Frames(11, 0.05);
    // Events at the same time keep the order they were added in: a and b come before "call 0",
    // although all three sit at time 0, and "call 0.3" comes before c. The eleventh frame lies
    // past the end and must add no lines.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a@1", "b@1", "call 0@1", "d@1", "a done@4", "call 0.3@6",
                                                 "c@6", "call end@10", "seq done@10"}));
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(d, 1.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, EndlessSequenceAsATimerFirstAtOnce) {
    std::vector<int64_t> ticks;
    Tweens::NewSequence()
        .InsertCallback(0, [&] { ticks.push_back(engine::Time::frameCount()); })
        .AppendInterval(1.0)
        .SetLoops(-1);
    Frames(91);
    // The callback sits at time 0 of the loop, so it runs in the first frame and again in the
    // frame where the next loop begins. At 1/30 s a frame, one second is 30 frames.
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 30, 60, 90})) << "first at once, then every second";
}

TEST_F(Sequences, RestartLoopsResetValuesAndRepeatCallbacks) {
    float x = 0, y = 0;
    int calls = 0, steps = 0;
    Tweens::NewSequence()
        .Append(FloatTo(&x, 10.f, 0.1).SetEase(Ease::Linear))
        .Append(FloatTo(&y, 4.f, 0.1).SetEase(Ease::Linear))
        .InsertCallback(0.15, [&] { ++calls; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Frames(5, 0.05);  // 0.25: second loop, a quarter in
    EXPECT_NEAR(x, 5.f, 1e-5);
    EXPECT_EQ(y, 0.f) << "the second tween went back to its start with the loop";
    EXPECT_EQ(calls, 1);
    Frames(7, 0.05);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(y, 4.f);
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
    float x = 0;
    std::vector<float> seen;
    Tweens::NewSequence()
        .Append(FloatTo(&x, 10.f, 0.2).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([&] { seen.push_back(std::round(x * 100) / 100); });
    // The fifth frame comes after both loops have ended at 0.4 s, so OnUpdate adds no fifth value.
    Frames(5, 0.1);
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 5, 0}));
    EXPECT_EQ(x, 0.f);
}

TEST_F(Sequences, NestedSequencesAndDelaysOfNestedTweens) {
    Journal j;
    float x = 0;
    auto inner = Tweens::NewSequence();
    inner.AppendInterval(0.1).AppendCallback(j.Note("inner")).SetLoops(2);
    auto outer = Tweens::NewSequence();
    outer.Append(inner)
        .Append(FloatTo(&x, 1.f, 0.1).SetDelay(0.1).OnStart(j.Note("x")))
        .OnComplete(j.Note("outer"));
    // The inner sequence counts with its loops, 2 x 0.1, and the nested tween with its delay, 0.1
    // + 0.1, giving 0.4. On 0.05 s frames the inner callback therefore lands on frames 2 and 4,
    // and x starts on frame 6, after its delay.
    EXPECT_DOUBLE_EQ(outer.Duration(), 0.4);
    EXPECT_FALSE(inner.Kill()) << "a nested sequence is driven by its parent";
    Frames(8, 0.05);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"inner@2", "inner@4", "x@6", "outer@8"}));
    EXPECT_EQ(x, 1.f);
}

TEST_F(Sequences, KillingASequenceStopsItsTweens) {
    float x = 0;
    int calls = 0;
    auto seq = Tweens::NewSequence();
    seq.Append(FloatTo(&x, 1.f, 1.0)).AppendCallback([&] { ++calls; });
    Frames(3);
    const float at = x;
    EXPECT_TRUE(seq.Kill());
    Frames(40);
    EXPECT_EQ(x, at);
    EXPECT_EQ(calls, 0);
    // The child tween is gone along with its parent; neither is left in the count.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// The skipped callbacks at 0.5 s and 1 s add 1 each. The other sequence would add 100, so a total
// of exactly 2 shows that Complete(false) ran nothing.
TEST_F(Sequences, CompleteRunsTheCallbacksItSkipsUnlessToldNot) {
    int calls = 0;
    float x = 0;
    auto with = Tweens::NewSequence();
    with.Append(FloatTo(&x, 3.f, 1.0)).InsertCallback(0.5, [&] { ++calls; }).AppendCallback([&] { ++calls; });
    auto without = Tweens::NewSequence();
    without.AppendInterval(1).AppendCallback([&] { calls += 100; });
    Frames(2);
    with.Complete(true);
    without.Complete(false);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(x, 3.f);
}

// The link belongs to one child, not to the sequence. After the destroy x stays frozen, while y
// and the sequence's own completion carry on to 0.2 s.
TEST_F(Sequences, ABoundTweenInsideASequenceIsSkippedOnceItsObjectIsGone) {
    auto* card = engine::World::Instance().CreateObject("card");
    float x = 0, y = 0;
    bool done = false;
    Tweens::NewSequence()
        .Append(FloatTo(&x, 1.f, 0.2).SetLink(card))
        .Join(FloatTo(&y, 1.f, 0.2))
        .OnComplete([&] { done = true; });
    Frames(2);
    card->Destroy();
    const float at = x;
    Frames(10);
    EXPECT_TRUE(done) << "the sequence goes on";
    EXPECT_EQ(x, at);
    EXPECT_EQ(y, 1.f);
}

TEST_F(Sequences, RefusedBuilds) {
    engine::Log::SetEcho(false);
    int fails = 0;
    // rfind with position 0 can match at the very start alone, so this counts the messages that
    // begin with "failed to".
    engine::Log::AddCapture([&](const engine::LogEntry& e) { fails += e.message.rfind("failed to", 0) == 0; });
    float x = 0;
    auto started = Tweens::NewSequence();
    started.AppendInterval(1);
    auto loose = FloatTo(&x, 1.f, 1.0);
    Frames(1);
    started.Append(FloatTo(&x, 1.f, 1.0));  // already running
    EXPECT_DOUBLE_EQ(started.Duration(), 1.0);
    auto seq = Tweens::NewSequence();
    seq.Append(loose);  // already running
    auto t = FloatTo(&x, 2.f, 0.5);
    seq.Append(t).Append(t);  // twice
    seq.Append(seq);          // itself
    // One refusal each for adding to a started sequence, adding a tween that already runs, adding
    // t a second time, and adding the sequence to itself. The 0.5 s below comes from the one
    // accepted copy of t.
    EXPECT_EQ(fails, 4);
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
}

}  // namespace

namespace {

// This loop has no length, so elapsed time cannot limit how often it repeats. It must run once per
// frame instead of spinning inside one.
TEST_F(Sequences, AnEndlessSequenceOfOnlyACallbackTicksOnceAFrame) {
    int calls = 0;
    engine::Tweens::NewSequence().AppendCallback([&] { ++calls; }).SetLoops(-1);
    Frames(4);
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace engine

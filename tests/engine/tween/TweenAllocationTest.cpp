/*
 * Replaces the global operator new and delete of the whole test binary with malloc and free plus a
 * counter, then requires zero allocations from tween frames after a warm-up. The first test keeps
 * a fixed crowd of endless tweens running; the second creates and ends tweens every frame. Both
 * reset the engine themselves, since they do not use the fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"

// Counts heap allocations of this test binary while a test asks for it.
namespace {
// Atomic because operator new can be called from any thread. Counting is switched off again before
// the expectations, so that their own allocations stay out of the total.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// malloc may return null for a size of 0, so one byte is asked for instead and null can mean
// failure alone. The default array form forwards here, so vectors are counted too.
void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

TEST(TweenAllocations, AWarmFrameOfManyRunningTweensAllocatesNothing) {
    engine::Engine::ResetForTests();
    // Sized once and not resized afterwards: the tweens below hold pointers to the elements, which
    // a reallocation would leave dangling.
    std::vector<float> floats(600);
    std::vector<glm::vec3> vectors(600);
    int ticks = 0;
    for (size_t i = 0; i < floats.size(); ++i) {
        float* f = &floats[i];
        Tweens::To([f] { return *f; }, [f](float v) { *f = v; }, 1.f, 0.5 + 0.01 * (i % 7))
            .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart)
            .SetEase(static_cast<Ease>(1 + i % 35));
        glm::vec3* v = &vectors[i];
        Tweens::Punch([v] { return *v; }, [v](glm::vec3 x) { *v = x; }, glm::vec3{0.3f, 0.3f, 0.3f}, 3.5, 3, 0.5)
            .SetLoops(-1);
    }
    for (int i = 0; i < 100; ++i) {
        float* f = &floats[i];
        Tweens::NewSequence()
            .Append(Tweens::To([f] { return *f; }, [f](float v) { *f = v; }, 2.f, 0.2))
            .AppendInterval(0.1)
            .AppendCallback([&ticks] { ++ticks; })
            .SetLoops(-1);
    }
    auto& loop = engine::Engine::Instance();
    // Ten frames are 0.33 s, enough for the 0.3 s sequences to pass their first loop end before
    // counting starts.
    for (int i = 0; i < 10; ++i) loop.Step(1.0 / 30);  // warm-up

    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 120; ++i) loop.Step(1.0 / 30);
    gCounting = false;

    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(ticks, 1000);
    // 600 float tweens, 600 punches and 100 sequences. The tween inside a sequence is not counted
    // separately.
    EXPECT_EQ(Tweens::ActiveCount(), 1300u);
    engine::Engine::ResetForTests();
}

TEST(TweenAllocations, TweensMadeAndEndedEveryFrameReuseThePool) {
    engine::Engine::ResetForTests();
    float x = 0;
    int fired = 0;
    auto& loop = engine::Engine::Instance();
    // Each frame: a short sequence (a tween and a callback) and a delayed call;
    // both end a few frames later, so the pool turns over all the time.
    loop.AddHook(engine::FramePhase::Update, [&x, &fired] {
        // The tweens outlive this hook call, so their lambdas copy plain pointers to variables of
        // the test instead of referring to locals of the hook.
        float* p = &x;
        int* f = &fired;
        Tweens::NewSequence()
            .Append(Tweens::To([p] { return *p; }, [p](float v) { *p = v; }, 1.f, 0.1))
            .AppendCallback([f] { ++*f; });
        Tweens::DelayedCall(0.05, [f] { ++*f; });
    });
    for (int i = 0; i < 30; ++i) loop.Step(1.0 / 30);  // warm-up

    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 120; ++i) loop.Step(1.0 / 30);
    gCounting = false;

    EXPECT_EQ(gAllocations.load(), 0);
    // About two calls fire per frame over 150 frames, less the few still pending at the end.
    EXPECT_GT(fired, 200);
    engine::Engine::ResetForTests();
}

}  // namespace
}  // namespace engine

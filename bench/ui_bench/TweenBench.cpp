/*
 * Steps the engine at 30 frames a second over a large fixed set of endless tweens and reports the
 * time and heap allocations of one step. Build binds getters and setters to elements of a Scene by
 * raw pointer, so the Scene has to outlive the tweens. Nothing is drawn; the tweens write only to
 * plain structs.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/AllocCounter.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

// Stand-ins for what the UI will tween: a transform, an image, a canvas group.
struct Transform {
    glm::vec3 localPosition{0.f};
    glm::vec3 localScale{1.f};
};
struct Image {
    glm::vec4 color{1.f};
};
struct CanvasGroup {
    float alpha = 1.f;
};

// The vectors get their full size here and must not grow afterwards: the tweens keep pointers to
// their elements.
struct Scene {
    // Split without overlap: 0 to 1499 move, 1500 to 2499 scale, 2500 to 2999 run the sequences.
    std::vector<Transform> transforms = std::vector<Transform>(3000);
    std::vector<Image> images = std::vector<Image>(500);
    std::vector<CanvasGroup> groups = std::vector<CanvasGroup>(500);
    std::vector<float> values = std::vector<float>(1000);
    long ticks = 0;
};

// 5,000 running tweens: 1,500 moves, 1,000 scales, 500 image fades, 500
// group fades, 1,000 float value tweens and 500 looping sequences (a move,
// an interval, a callback).
void Build(Scene& s) {
    for (int i = 0; i < 1500; ++i) {
        Transform* t = &s.transforms[i];
        // Durations run from 0.50 to 0.59 s (i = 17 gives 0.57), so the loop ends do not all fall
        // on one frame.
        Tweens::To([t] { return t->localPosition; }, [t](glm::vec3 p) { t->localPosition = p; },
                   glm::vec3{100.f + i, -50.f, 0.f}, 0.5 + 0.01 * (i % 10))
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(t);
    }
    for (int i = 0; i < 1000; ++i) {
        Transform* t = &s.transforms[1500 + i];
        Tweens::To([t] { return t->localScale; }, [t](glm::vec3 v) { t->localScale = v; }, glm::vec3{1.2f}, 0.25)
            .SetLoops(-1)
            .SetTarget(t);
    }
    for (int i = 0; i < 500; ++i) {
        Image* im = &s.images[i];
        Tweens::To([im] { return im->color; }, [im](glm::vec4 c) { im->color = c; }, glm::vec4{1.f, 1.f, 1.f, 0.f},
                   0.35)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(im);
        CanvasGroup* g = &s.groups[i];
        Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, 0.35)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetTarget(g);
    }
    for (int i = 0; i < 1000; ++i) {
        float* v = &s.values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 3.0).SetLoops(-1, LoopType::Incremental);
    }
    for (int i = 0; i < 500; ++i) {
        Transform* t = &s.transforms[2500 + i];
        long* ticks = &s.ticks;
        // One pass lasts 0.3 + 0.2 = 0.5 s, about 15 steps, so each sequence adds one tick in that
        // span.
        Tweens::NewSequence()
            .Append(Tweens::To([t] { return t->localPosition; }, [t](glm::vec3 p) { t->localPosition = p; },
                               glm::vec3{0.f, 36.f, 0.f}, 0.3)
                        .SetEase(Ease::OutCubic))
            .AppendInterval(0.2)
            .AppendCallback([ticks] { ++*ticks; })
            .SetLoops(-1);
    }
}

void BM_Tweens5000(benchmark::State& state) {
    engine::Engine::ResetForTests();
    Scene scene;
    Build(scene);
    auto& loop = engine::Engine::Instance();
    for (int i = 0; i < 10; ++i) loop.Step(1.0 / 30);  // warm: start values read, buffers grown
    // Read after building and warming up, so the allocations of both stay out of the count.
    const uint64_t before = bench::AllocCount();
    for (auto _ : state) {
        loop.Step(1.0 / 30);
        benchmark::DoNotOptimize(scene.transforms.data());
    }
    const uint64_t allocations = bench::AllocCount() - before;
    // Has to be read before the reset below.
    state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["callbacks"] = static_cast<double>(scene.ticks);
    // Runs while scene is still alive, since the endless tweens point into it.
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_Tweens5000)->Unit(benchmark::kMicrosecond);

}  // namespace

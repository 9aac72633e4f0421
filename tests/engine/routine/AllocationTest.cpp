/*
 * Replaces the binary's global operator new with one that counts while a flag is set, then steps a
 * small scene and expects no allocations. The scene holds two ticking components, a routine that
 * goes through four kinds of wait, and a delayed call that stays pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/routine/DelayedCall.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

// Counts heap allocations of this test binary while a test asks for it.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would look like a failure here; asking for one byte keeps
    // new's promise of a non-null pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

struct Ticker : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

engine::Routine Waits(int* laps) {
    for (;;) {
        co_await engine::NextFrame();
        co_await engine::WaitSeconds(0.05);
        co_await engine::WaitUntil([laps] { return *laps >= 0; });
        co_await engine::EndOfFrame();
        ++*laps;
    }
}

TEST(FrameAllocations, ARunningSceneWithWaitingRoutinesAllocatesNothingPerFrame) {
    engine::Engine::ResetForTests();
    auto& world = engine::World::Instance();
    auto* object = world.CreateObject("Host");
    auto* ticker = object->AddComponent<Ticker>();
    world.CreateObject("Child", object)->AddComponent<Ticker>();
    int laps = 0;
    engine::Routines::Start(*ticker, Waits(&laps));
    // Due after 1000 seconds, while the 310 steps cover little more than 10, so it is still
    // waiting throughout the count.
    engine::DelayedCall::Schedule(1000, [] {});
    auto& loop = engine::Engine::Instance();
    for (int i = 0; i < 10; ++i) loop.Step(1.0 / 30);  // warm-up fills the reusable buffers

    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 300; ++i) loop.Step(1.0 / 30);
    // Counting stops before the checks, whose own allocations would otherwise be added.
    gCounting = false;

    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(laps, 50);
    // 10 warm-up steps and 300 counted ones, one update in each.
    EXPECT_EQ(ticker->updates, 310);
    engine::Engine::ResetForTests();
}

}  // namespace
}  // namespace engine

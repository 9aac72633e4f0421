// The cost of an empty patch slot: the same operation with and without its
// slot line. Read BM_PatchSlotEmpty against BM_PlainCall (target: at most
// 10% more).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "engine/patch/PatchSlot.h"

namespace {

// A fixed body of a few dozen nanoseconds: FNV-1a over 32 bytes.
[[gnu::always_inline]] inline uint32_t Body(const std::array<uint8_t, 32>& bytes, uint32_t seed) {
    uint32_t h = 2166136261u ^ seed;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

[[gnu::noinline]] uint32_t PlainScore(const std::array<uint8_t, 32>& bytes, uint32_t seed) {
    return Body(bytes, seed);
}

namespace Bench {

// The slot line exactly as the client's operations carry it.
[[gnu::noinline]] uint32_t Score(const std::array<uint8_t, 32>& bytes, uint32_t seed) {
    ENGINE_SLOT_STATIC(Bench, Score, bytes, seed);
    return Body(bytes, seed);
}

}  // namespace Bench

std::array<uint8_t, 32> Input() {
    std::array<uint8_t, 32> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(i * 7 + 1);
    return a;
}

void BM_PlainCall(benchmark::State& state) {
    auto input = Input();
    uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        seed = PlainScore(input, seed);
        benchmark::DoNotOptimize(seed);
    }
}
BENCHMARK(BM_PlainCall);

void BM_PatchSlotEmpty(benchmark::State& state) {
    auto input = Input();
    uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        seed = Bench::Score(input, seed);
        benchmark::DoNotOptimize(seed);
    }
}
BENCHMARK(BM_PatchSlotEmpty);

}  // namespace

BENCHMARK_MAIN();

// The per-call check of an empty slot on the smallest operation there is:
// BM_SlotAccessor against BM_PlainAccessor (target: at most 1.15x).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/lua_bench/SlotAccessor.h"

namespace {

void BM_PlainAccessor(benchmark::State& state) {
    auto holder = std::make_unique<bench::Holder>();
    bench::Holder* h = holder.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(h->Plain());
    }
}
BENCHMARK(BM_PlainAccessor);

void BM_SlotAccessor(benchmark::State& state) {
    auto holder = std::make_unique<bench::Holder>();
    bench::Holder* h = holder.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(h->Slotted());
    }
}
BENCHMARK(BM_SlotAccessor);

}  // namespace

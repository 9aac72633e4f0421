#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace bench {

// A count over the whole timed loop (allocations, sounds, chips) as a
// benchmark counter: per measured iteration, none taken as one.
inline double PerIteration(double total, const benchmark::State& state) {
    return total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
inline double PerIteration(uint64_t total, const benchmark::State& state) {
    return PerIteration(static_cast<double>(total), state);
}

}  // namespace bench

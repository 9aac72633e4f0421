#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole program so far (global operator new of
// every form). Benchmarks read it before and after their timed loop.
uint64_t AllocCount();

}  // namespace bench

#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The integer hash of an animation parameter or state name: FNV-1a, 32 bits,
// over the UTF-8 bytes of the name (offset basis 2166136261, prime
// 16777619), read as a signed 32-bit integer. Stable across runs and builds.
int32_t StringToHash(std::string_view name);

}  // namespace engine

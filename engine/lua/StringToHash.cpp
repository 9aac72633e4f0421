#include "engine/lua/StringToHash.h"

#include <bit>

namespace engine {

int32_t StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return std::bit_cast<int32_t>(h);
}

}  // namespace engine

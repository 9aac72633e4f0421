#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "client/cards/GinPokeData.h"

namespace poke {

// Codec of the card value: rank in bits 0-3, suit in 4-6, deck copy in 7-8,
// and on a printed joker laid in a table meld the represented card from bit 9.
// No range checks: out-of-range parts overlap, as the servers expect.
class GinPokeUtil {
public:
    static constexpr int32_t MASKRANK = 15;
    static constexpr int32_t MASKSUIT = 112;
    static constexpr int32_t MASKSTACK = 384;
    static constexpr int32_t REMOVESTACK = 127;

    static constexpr int32_t GetRank(int32_t value) { return value & MASKRANK; }
    static constexpr int32_t GetSuit(int32_t value) { return (value >> 4) & 7; }
    static constexpr int32_t GetStack(int32_t value) { return (value >> 7) & 3; }
    static constexpr int32_t RemoveStack(int32_t value) { return value & REMOVESTACK; }
    static constexpr int32_t SuitRank2Value(int32_t suit, int32_t rank) { return suit * 16 + rank; }
    static constexpr int32_t StackSuitRank2Value(int32_t stack, int32_t suit, int32_t rank) {
        return stack * 128 + suit * 16 + rank;
    }

    // suit is the member name of GinPokeData::eSuitType ("Joker" ... "Heart");
    // an unknown name is a parse error (logged, none).
    static std::optional<GinPokeData> GetPokeData(std::string_view suit, int32_t rank, int32_t stack);
};

}  // namespace poke

/*
 * Packs a suit name, a rank and a deck copy into one card value, or logs and yields none.
 */
#include "client/cards/GinPokeUtil.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::optional<GinPokeData> GinPokeUtil::GetPokeData(std::string_view suit, int32_t rank, int32_t stack) {
    ENGINE_SLOT_STATIC(GinPokeUtil, GetPokeData, suit, rank, stack);
    // The index is the suit code, so the order counts: "Spade", rank 5, stack 1 gives 128 + 48 + 5
    // = 181.
    static constexpr std::string_view names[] = {"Joker", "Club", "Diamond", "Spade", "Heart"};
    for (int32_t s = 0; s < 5; ++s)
        if (names[s] == suit) return GinPokeData(StackSuitRank2Value(stack, s, rank), -1);
    CustomDebug::LogError("failed to parse suit: \"" + std::string(suit) + "\" is no suit name");
    return std::nullopt;
}

}  // namespace poke

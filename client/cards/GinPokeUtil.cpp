#include "client/cards/GinPokeUtil.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::optional<GinPokeData> GinPokeUtil::GetPokeData(std::string_view suit, int32_t rank, int32_t stack) {
    ENGINE_PATCH("GinPokeUtil.GetPokeData",
                 ([](std::string_view a0_, int32_t a1_, int32_t a2_) -> decltype(auto) {
                     return poke::GinPokeUtil::GetPokeData(std::move(a0_), a1_, a2_);
                 }),
                 suit, rank, stack);
    static constexpr std::string_view names[] = {"Joker", "Club", "Diamond", "Spade", "Heart"};
    for (int32_t s = 0; s < 5; ++s)
        if (names[s] == suit) return GinPokeData(StackSuitRank2Value(stack, s, rank), -1);
    CustomDebug::LogError("failed to parse suit: \"" + std::string(suit) + "\" is no suit name");
    return std::nullopt;
}

}  // namespace poke

/*
 * Checks a card list for invalid and repeated values in one pass, stopping at the first bad card;
 * an empty list passes.
 */
#include "client/texas/TexasConstData.h"

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

bool TexasConstData::ValidCards(const int32_t* values, std::size_t count, const char* what) {
    ENGINE_SLOT_STATIC(TexasConstData, ValidCards, values, count, what);
    uint64_t seen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t v = values[i];
        if (!IsValidCard(v)) {
            CustomDebug::LogError(fmt::format("failed to {}: {} is not a card", what, v));
            return false;
        }
        // Only a valid card has an index from 0 to 51, so the shift relies on the check above.
        const uint64_t bit = uint64_t{1} << CardIndex(v);
        if ((seen & bit) != 0) {
            CustomDebug::LogError(fmt::format("failed to {}: card {} comes twice", what, v));
            return false;
        }
        seen |= bit;
    }
    return true;
}

}  // namespace poke

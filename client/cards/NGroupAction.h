#pragma once

#include <cstdint>
#include <span>

#include "client/cards/NGroupData.h"

namespace poke {

// Stretch tests and the borrowing steps of the grouping search.
class NGroupAction {
public:
    // Cards in card[min..max] that are not jokers (by the default joker rank).
    static int32_t normalCount(std::span<const int32_t> card, int32_t min, int32_t max);
    static bool isAllJoker(std::span<const int32_t> card, int32_t min, int32_t max);

    // The new group's boundary after borrowing from neighbour d; b is the
    // proposal's first index (left) or last index (right). A lender keeps at
    // least its three cards farthest from the new group.
    static int32_t Borrow(std::span<const int32_t> cards, const NGroupData& d, int32_t borrowlIdx, bool isLeftBorrow);
    static int32_t PureBorrow(std::span<const int32_t> cards, const NGroupData& d, int32_t borrowIdx, bool isLeftBorrow);

    // Moves span d to lIdx..rIdx and recomputes its type.
    static void SeqTypeChange(std::span<const int32_t> cards, NGroupData& d, int32_t lIdx, int32_t rIdx);
};

}  // namespace poke

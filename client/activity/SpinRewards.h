#pragma once

#include <cstdint>
#include <string>

#include "client/activity/diaRewardItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The rows of `spin_reward`: 1-12 the lobby wheel's outer sectors (`reward`),
// 13-20 its inner ones (`type`, `multiple`), and the server wheel's disks by
// id ("reward" + 1..12 or 1..8).
class SpinRewards {
public:
    static constexpr int kOuterFirst = 1, kOuterLast = 12, kInnerFirst = 13, kInnerLast = 20;
    enum : int32_t { kMultiplier = 1, kPrivateTable = 2 };

    static bool HasRow(int row);
    // A cell; 0 for an absent row.
    static int32_t Int(int row, const std::string& column);
    static bool IsOuter(int row) {
        ENGINE_SLOT_STATIC(SpinRewards, IsOuter, row);
        return row >= kOuterFirst && row <= kOuterLast;
    }
    static bool IsInner(int row) {
        ENGINE_SLOT_STATIC(SpinRewards, IsInner, row);
        return row >= kInnerFirst && row <= kInnerLast;
    }
    // The prize of an outer row (coins) or an inner row (by its type).
    static diaRewardItemData OuterPrize(int row);
    static diaRewardItemData InnerPrize(int row);
};

}  // namespace poke

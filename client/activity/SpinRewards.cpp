/*
 * Reads wheel prizes from the spin_reward Lua table. OuterPrize and InnerPrize take their cells
 * through Int, which asks HasRow first, so a missing Lua manager, table or row comes out as 0
 * instead of a failed read.
 */
#include "client/activity/SpinRewards.h"

#include <memory>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/GuardedCall.h"
#include "client/core/lua_table_interface.h"

namespace poke {

namespace {

std::shared_ptr<lua_table_interface> Table() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().spin_reward() : nullptr;
}

}  // namespace

bool SpinRewards::HasRow(int row) {
    ENGINE_SLOT_STATIC(SpinRewards, HasRow, row);
    const auto table = Table();
    bool has = false;
    if (table) GuardedCall(CaughtAs::Error, "read spin_reward", [&] { has = table->ContainKey_int(row); });
    return has;
}

int32_t SpinRewards::Int(int row, const std::string& column) {
    ENGINE_SLOT_STATIC(SpinRewards, Int, row, column);
    if (!HasRow(row)) return 0;
    int32_t value = 0;
    GuardedCall(CaughtAs::Error, "read spin_reward", [&] { value = Table()->GetInt(row, column); });
    return value;
}

diaRewardItemData SpinRewards::OuterPrize(int row) {
    ENGINE_SLOT_STATIC(SpinRewards, OuterPrize, row);
    return {dialRewardItemType::Coins, Int(row, "reward")};
}

diaRewardItemData SpinRewards::InnerPrize(int row) {
    ENGINE_SLOT_STATIC(SpinRewards, InnerPrize, row);
    // An absent row reads as type 0 and falls to the default branch, so it yields an extra spin,
    // as does a type other than 1 or 2.
    switch (Int(row, "type")) {
        case kMultiplier: return {dialRewardItemType::Mul, Int(row, "multiple")};
        case kPrivateTable: return {dialRewardItemType::PrivateTable, -1};
        default: return {dialRewardItemType::ExtraSpin, -1};
    }
}

}  // namespace poke

/*
 * Holds the small state records of the table: whose turn it is, what the hint button waits for,
 * and the two-player match result. The hint check also reads the shared table data.
 */
#include "client/rummy500/Rummy500Records.h"

#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void Rummy500Turn::SetTurnInfo(const game::TurnPersianRummy& turn) {
    ENGINE_SLOT(Rummy500Turn, SetTurnInfo, turn);
    // The turn time is not part of this update and keeps its value.
    mIsMyTurn = RoleInfo::Instance().isSelfId(turn.id());
    TurnRoleId = turn.id();
}

HintActiveData& Rummy500ExData::mHintActiveData() {
    ENGINE_SLOT_OVERLOAD(Rummy500ExData, mHintActiveData, "()");
    if (!mHintActiveData_) mHintActiveData_.emplace();
    return *mHintActiveData_;
}

const HintActiveData& Rummy500ExData::mHintActiveData() const {
    ENGINE_SLOT_OVERLOAD(Rummy500ExData, mHintActiveData, "() const");
    // The member is mutable so that even a const reader can create the flags.
    if (!mHintActiveData_) mHintActiveData_.emplace();
    return *mHintActiveData_;
}

bool Rummy500ExData::CanBeHint() const {
    ENGINE_SLOT(Rummy500ExData, CanBeHint);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // Flags alone are not enough: with all three set, an empty hint list still gives false.
    if (data == nullptr || !data->mHintData || data->mHintData->empty()) return false;
    const HintActiveData& flags = mHintActiveData();
    return flags._isPickCard && flags._isOwnTurn && flags._isCalcFinish;
}

Rummy500TowData::Rummy500TowData() {
    ENGINE_SLOT_CTOR(Rummy500TowData);
     ResetData(); }

void Rummy500TowData::ResetData() {
    ENGINE_SLOT(Rummy500TowData, ResetData);
    BigSettleData.reset();
    mIsBigSettle = false;
}

}  // namespace poke

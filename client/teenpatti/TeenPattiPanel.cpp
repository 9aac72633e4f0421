/*
 * Holds the rules by which the panel's state changes during a hand: the bet rate's steps, the
 * count of bets left and the reset.
 */
#include "client/teenpatti/TeenPattiPanel.h"

#include "client/core/role/RoleInfo.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void TeenPattiPanel::SetPackState(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPanel, SetPackState, roleId);
    if (RoleInfo::Instance().isSelfId(roleId)) mIsPack = true;
}

void TeenPattiPanel::SetBetRate(int32_t op) {
    ENGINE_SLOT(TeenPattiPanel, SetBetRate, op);
    // One step per call whatever the size of op: with mMaxRate 2, op 5 takes rate 1 to 2, and a
    // further raise keeps 2.
    if (op >= 1 && mBetRate < mMaxRate) ++mBetRate;
    if (op < 0 && mBetRate >= 2) --mBetRate;
}

void TeenPattiPanel::ResetBetRate() {
    ENGINE_SLOT(TeenPattiPanel, ResetBetRate);
    mBetRate = 1;
}

void TeenPattiPanel::SetResidualPourNum(int64_t ownMoney, int64_t stake) {
    ENGINE_SLOT(TeenPattiPanel, SetResidualPourNum, ownMoney, stake);
    if (stake < 1) return;
    // Twice the stake in 64 bits: a seen bet near the 32-bit limit stays positive.
    const int64_t bet = mIsSee ? 2 * stake : stake;
    // The fraction is kept: 900 at stake 100 gives 9 unseen and 4.5 once seen.
    mResidualPourNum = static_cast<float>(static_cast<double>(ownMoney) / static_cast<double>(bet));
}

void TeenPattiPanel::ResetPanelData() {
    ENGINE_SLOT(TeenPattiPanel, ResetPanelData);
    ResetBetRate();
    mResidualPourNum = -1.f;
    mIsGoldLack = false;
    mIsGameEnd = false;
    mIsMarchGame = false;
    mIsSelThanCard = false;
    mIsPack = false;
    mIsSee = false;
}

}  // namespace poke

/*
 * Records whose turn it is from a round message, by comparing its role id with the own id fixed at
 * construction.
 */
#include "client/teenpatti/TeenPattiTurn.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

TeenPattiTurn::TeenPattiTurn(std::string selfId) : mSelfId_(std::move(selfId)) { ENGINE_SLOT_CTOR(TeenPattiTurn); }

void TeenPattiTurn::SetTurnInfo(const game::RoundTeenPatti& turn) {
    ENGINE_SLOT(TeenPattiTurn, SetTurnInfo, turn);
    // Without the empty check, an unset own id would match a message with an empty role and claim
    // the turn.
    mIsMyTurn = !mSelfId_.empty() && turn.role() == mSelfId_;
    TurnRoleId = turn.role();
    mRound = turn.round();
}

// mRound keeps its last value here; ResetTurn sets it to 0.
void TeenPattiTurn::SetEnd() {
    ENGINE_SLOT(TeenPattiTurn, SetEnd);
    mIsMyTurn = false;
    TurnRoleId.clear();
}

void TeenPattiTurn::ResetTurn() {
    ENGINE_SLOT(TeenPattiTurn, ResetTurn);
    mIsMyTurn = false;
    mRound = 0;
    TurnRoleId.clear();
}

}  // namespace poke

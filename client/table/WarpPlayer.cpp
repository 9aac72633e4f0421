/*
 * Stores a seat's action state and, when the seat has a player, logs it under the name that
 * ActionStateName gives it.
 */
#include "client/table/WarpPlayer.h"

#include <string>

#include "client/core/CustomDebug.h"

namespace poke {

const char* ActionStateName(ePlayerActionState state) {
    ENGINE_SLOT_STATIC(poke, ActionStateName, state);
    switch (state) {
        case ePlayerActionState::eNormal: return "eNormal";
        case ePlayerActionState::eDroped: return "eDroped";
        case ePlayerActionState::eWillDrop: return "eWillDrop";
        case ePlayerActionState::eLeaveTable: return "eLeaveTable";
        case ePlayerActionState::eDeclaring: return "eDeclaring";
        case ePlayerActionState::eDeclared: return "eDeclared";
    }
    // Reached by a number outside 0 to 5 cast to the enum, such as 9. With no default case, a
    // compiler can warn about an enumerator that has no name here.
    return "unknown";
}

void WarpPlayer::mActionState(ePlayerActionState state) {
    ENGINE_SLOT_OVERLOAD(WarpPlayer, mActionState, "(ePlayerActionState)", state);
    mstate_ = state;
    if (mGamePlayer) CustomDebug::Log(mGamePlayer->info().roleid() + ":" + ActionStateName(state));
}

}  // namespace poke

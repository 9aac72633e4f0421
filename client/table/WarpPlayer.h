#pragma once

#include <cstdint>
#include <optional>

#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

enum class ePlayerActionState : int32_t { eNormal = 0, eDroped = 1, eWillDrop = 2, eLeaveTable = 3, eDeclaring = 4, eDeclared = 5 };
enum class ePlayerWinState : int32_t { eWin = 0, eFail = 1, eNone = 2 };

const char* ActionStateName(ePlayerActionState state);

// One seat's player of a gin-family game as its controller keeps it, and as
// the heads read it.
class WarpPlayer {
public:
    ePlayerActionState mActionState() const {
        ENGINE_SLOT(WarpPlayer, mActionState);
        return mstate_;
    }
    // Logged ("<role id>:<state>") once the seat has its player.
    void mActionState(ePlayerActionState state);

    // None until the server's record is filled in.
    std::optional<game::GamePlayer> mGamePlayer;
    // The points the seat lost in the round (leave, drop or declare).
    int32_t mMisc = 0;
    // The next head refresh shows the money at once; later ones only set the
    // rolling number's target. The head clears it.
    bool mInitGold = true;
    // The pool table's shown copy of the lost points.
    int32_t mLostPoint = 0;
    ePlayerWinState mWinState = ePlayerWinState::eNone;

private:
    ePlayerActionState mstate_ = ePlayerActionState::eNormal;
};

}  // namespace poke

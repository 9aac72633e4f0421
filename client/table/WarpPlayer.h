#pragma once

#include <cstdint>
#include <optional>

#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

enum class ePlayerActionState : int32_t { eNormal = 0, eDroped = 1, eWillDrop = 2, eLeaveTable = 3, eDeclaring = 4, eDeclared = 5 };
enum class ePlayerWinState : int32_t { eWin = 0, eFail = 1, eNone = 2 };

// One seat's player of a gin-family game as its controller keeps it.
class WarpPlayer {
public:
    // None until the server's record is filled in.
    std::optional<game::GamePlayer> mGamePlayer;
    int32_t mMisc = 0;
    bool mInitGold = true;
    int32_t mLostPoint = 0;
    ePlayerWinState mWinState = ePlayerWinState::eNone;
    ePlayerActionState mActionState = ePlayerActionState::eNormal;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <string>

#include "game.pb.h"

namespace poke {

// Whose turn it is in the current betting round.
class TeenPattiTurn {
public:
    explicit TeenPattiTurn(std::string selfId = {});

    void SetTurnInfo(const game::RoundTeenPatti& turn);
    // The hand is over: nobody's turn.
    void SetEnd();
    void ResetTurn();

    bool mIsMyTurn = false;
    int32_t mRound = 0;
    // Empty when nobody is to act.
    std::string TurnRoleId;
    // Seconds per turn, from the hand's begin message.
    int32_t mTurnTime = 0;

private:
    std::string mSelfId_;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <string>

namespace poke {

// The action panel's state for one table round. The network system, the
// buttons and the panel system write it; the request senders read it.
class TeenPattiPanel {
public:
    // Marks the own pack; another role's pack changes nothing here.
    void SetPackState(const std::string& roleId);
    // op >= 1 raises the rate while below mMaxRate, op < 0 lowers it while at
    // least 2, 0 keeps it: the rate stays within 1 and mMaxRate.
    void SetBetRate(int32_t op);
    void ResetBetRate();
    // How many more bets `ownMoney` covers at `stake` (twice the stake once
    // seen); a stake below 1 keeps the last count.
    void SetResidualPourNum(int64_t ownMoney, int64_t stake);
    // Back to a fresh hand; mIsInThanCard and mMaxRate keep their values.
    void ResetPanelData();

    // The own player has packed or lost a side show.
    bool mIsPack = false;
    bool mIsSee = false;
    // The chaal multiple: 1 up to mMaxRate.
    int32_t mBetRate = 1;
    // The own money is below what the bet button would pay.
    bool mIsGoldLack = false;
    bool mIsGameEnd = false;
    // An own show or side-show request waits for the next turn message.
    bool mIsInThanCard = false;
    // The own player takes part in the running hand.
    bool mIsMarchGame = false;
    // Another player's side-show request to the own player waits for an answer.
    bool mIsSelThanCard = false;
    // How many more bets the own money covers; -1 before it is worked out.
    float mResidualPourNum = -1.f;
    int32_t mMaxRate = 2;
};

}  // namespace poke

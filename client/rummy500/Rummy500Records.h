#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game.pb.h"

namespace poke {

// Whose turn it is; made with the table data and never replaced.
class Rummy500Turn {
public:
    // From a turn message: whether the turn is the player's, and whose it is.
    void SetTurnInfo(const game::TurnPersianRummy& turn);

    bool mIsMyTurn = false;
    std::string TurnRoleId;
    // The deal's turn time, for the head timers.
    int32_t mTurnTime = 0;
};

// What the hint button waits for within the own turn.
class HintActiveData {
public:
    // Drawn in this own turn.
    bool _isPickCard = false;
    // The current turn is the player's.
    bool _isOwnTurn = false;
    // The meld-hint search of the current hand has ended.
    bool _isCalcFinish = false;
};

class Rummy500ExData {
public:
    // Made on first use, every flag off.
    HintActiveData& mHintActiveData();
    const HintActiveData& mHintActiveData() const;
    // The hint button is live: hints exist and every flag is set.
    bool CanBeHint() const;

private:
    mutable std::optional<HintActiveData> mHintActiveData_;
};

// The result of a two-player match.
class Rummy500TowData {
public:
    Rummy500TowData();
    void ResetData();

    bool mIsBigSettle = false;
    // The result rows; none before the result arrives.
    std::optional<std::vector<game::Rummy500BigSettleItem>> BigSettleData;
};

// One seated player (or watcher).
class RY500PlayerData {
public:
    // Head slot relative to the player (0 is the player); -1 until placed.
    int32_t mPos = -1;
    game::GamePlayer mPlayer;
    // -1 while unknown.
    int32_t mHandCardsNum = -1;
    int32_t mScore = -1;
};

}  // namespace poke

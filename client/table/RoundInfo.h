#pragma once

#include <cstdint>

#include "client/core/IGlobalData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Where a pick comes from: the first argument of SetCachePickCard and the
// payload of ePickCardClick.
struct pickCardType {
    static constexpr int32_t mNoUse = -1;
    static constexpr int32_t mPile = 0;         // the closed pile
    static constexpr int32_t mDiscardPile = 1;  // the discard pile
};

// The 13-card round as the view handle model reads it: the game controller
// sets both flags from turns and discards.
class RoundInfo : public IGlobalData {
public:
    bool isDiscard = false;  // the own seat has discarded in this turn
    bool isMyTurn = false;

    int32_t getGlobalDataKey() override {
        ENGINE_SLOT(RoundInfo, getGlobalDataKey);
        return static_cast<int32_t>(eGlobalData::eRoundInfo);
    }
};

}  // namespace poke

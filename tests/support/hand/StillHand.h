#pragma once

#include <cstdint>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/table/TableInterfaces.h"

namespace poke::test {

// A hand operator with no game behind it: the fan's questions get fixed
// answers and its moves change nothing. By default no card may go (a hand
// that is only shown); `mayDiscard` with `discardable` 13 lets a drag carry
// any card off a full 13-card hand, as on the player's turn.
struct StillHand : ICardOperator {
    bool mayDiscard = false;
    // The hand size at which a drag may carry a card off the fan.
    int32_t discardable = 14;
    std::vector<int32_t> values;
    std::vector<GinPokeData> cards;

    bool isCanDiscardCard(int32_t) override;
    void DiscardCard(int32_t) override;
    void ChangeCard(int32_t, int32_t) override;
    void SetCards(const std::vector<GinPokeData>&) override;
    std::vector<int32_t>& OriCards() override;
    const std::vector<GinPokeData>& mCards() override;
    bool mIsNeedGroup() override;
    int32_t mCanDiscardCardsNums() override;
};

}  // namespace poke::test

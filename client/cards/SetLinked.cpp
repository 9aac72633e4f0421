/*
 * Gives the jokers of a set their card; there is no placement to choose, so Select only clears old
 * choices.
 */
#include "client/cards/SetLinked.h"

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void SetLinked::Select(RummySeleData& data) {
    ENGINE_SLOT(SetLinked, Select, data);
    data.ClearJokerChoose();
}

void SetLinked::Confire(RummySeleData& data, int32_t p1_ /*idx*/) {
    ENGINE_SLOT(SetLinked, Confire, data, p1_);
    // Clubs is suit 1, so rank 9 gives 25 for each joker.
    const int32_t clubs = 1 * 16 + mRank();
    for (int32_t& joker : data.mJokers) {
        joker = strategyUtil::AddExtensionData(strategyUtil::RemoveExtensionData(joker), clubs);
    }
}

bool SetLinked::Connect(RummySeleData& data) {
    ENGINE_SLOT(SetLinked, Connect, data);
    return data.mRankCount.size() == 1;
}

}  // namespace poke

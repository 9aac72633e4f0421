#include "client/cards/SetLinked.h"

#include "client/cards/RummySeleData.h"

namespace poke {

void SetLinked::Select(RummySeleData& data) {
    data.ClearJokerChoose();
}

void SetLinked::Confire(RummySeleData& data, int32_t /*idx*/) {
    const int32_t clubs = 1 * 16 + mRank();
    for (int32_t& joker : data.mJokers) {
        joker = strategyUtil::AddExtensionData(strategyUtil::RemoveExtensionData(joker), clubs);
    }
}

bool SetLinked::Connect(RummySeleData& data) {
    return data.mRankCount.size() == 1;
}

}  // namespace poke

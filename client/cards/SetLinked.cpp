#include "client/cards/SetLinked.h"

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void SetLinked::Select(RummySeleData& data) {
    ENGINE_PATCH("SetLinked.Select", ([](poke::SetLinked& s_, poke::RummySeleData& a0_) -> decltype(auto) {
                     return s_.poke::SetLinked::Select(a0_);
                 }),
                 *this, data);
    data.ClearJokerChoose();
}

void SetLinked::Confire(RummySeleData& data, int32_t p1_ /*idx*/) {
    ENGINE_PATCH("SetLinked.Confire",
                 ([](poke::SetLinked& s_, poke::RummySeleData& a0_, int32_t a1_) -> decltype(auto) {
                     return s_.poke::SetLinked::Confire(a0_, a1_);
                 }),
                 *this, data, p1_);
    const int32_t clubs = 1 * 16 + mRank();
    for (int32_t& joker : data.mJokers) {
        joker = strategyUtil::AddExtensionData(strategyUtil::RemoveExtensionData(joker), clubs);
    }
}

bool SetLinked::Connect(RummySeleData& data) {
    ENGINE_PATCH("SetLinked.Connect", ([](poke::SetLinked& s_, poke::RummySeleData& a0_) -> decltype(auto) {
                     return s_.poke::SetLinked::Connect(a0_);
                 }),
                 *this, data);
    return data.mRankCount.size() == 1;
}

}  // namespace poke

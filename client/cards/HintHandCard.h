#pragma once

#include "client/cards/CardsCalcInfo.h"
#include "client/cards/IHintCal.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Melds from the hand alone and extensions of table melds. One step a frame:
// the index, then for each joker count 0 .. jokers in hand: runs, sets, extensions.
class HintHandCard : public IHintCal {
public:
    HintSteps Calc(const std::vector<int32_t>& skin, CardLists& res, std::weak_ptr<LinkSlots> links,
                   const std::vector<int32_t>& obs) override;

    void GetJokerLinked(int32_t k, CardLists& res);
    void GetRankJokerLinked(int32_t k, CardLists& res);
    void GetLinkedEat(int32_t k, CardLists& res, LinkSlots* links);

    const CardsCalcInfo& mCalcInfo() const {
        ENGINE_SLOT(HintHandCard, mCalcInfo);
        return mCalcInfo_;
    }

private:
    CardsCalcInfo mCalcInfo_;
    std::vector<int32_t> mSkin_;
};

}  // namespace poke

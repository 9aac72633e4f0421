#pragma once

#include <climits>
#include <functional>
#include <map>

#include "client/cards/CardsCalcInfo.h"
#include "client/cards/IHintCal.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Melds that use one given card (the pile card, obs[0]), in one step: runs of
// hand cards through it, extensions of table runs, and sets.
class HintNormalThrowCard : public IHintCal {
public:
    // The mark of a table run's own card in the scratch row.
    static constexpr int32_t kTableMark = INT_MAX;

    HintNormalThrowCard();

    HintSteps Calc(const std::vector<int32_t>& skin, CardLists& res, std::weak_ptr<LinkSlots> links,
                   const std::vector<int32_t>& obs) override;

    using Judge = void (HintNormalThrowCard::*)(CardLists& res, const RankRow& row, int32_t card);
    void GetRunLinkedInsertJoker(CardLists& res, RankRow& row, int32_t card, Judge judge);
    void GetLinkedRuns(CardLists& res, LinkSlots* links);
    void GetSetLinked(CardLists& res, LinkSlots* links);
    void JudgeRunLinked(CardLists& res, const RankRow& row, int32_t card);
    void JudgeRunLinkedRemoveUnuse(CardLists& res, const RankRow& row, int32_t card);
    // The block of consecutive ranks through the card: the card, then down, then up.
    static CardList GetRunLinkedInfinite(int32_t card, const RankRow& row);

    int32_t mCardV() const {
        ENGINE_SLOT(HintNormalThrowCard, mCardV);
        return mCardV_;
    }

private:
    void GetEmpty(int32_t card);
    void Run(CardLists& res, LinkSlots* links);

    CardsCalcInfo mInfo_;
    std::vector<int32_t> mEmpty_;
    int32_t mCardV_ = -1;
    std::map<int32_t, int32_t> mLinkedSets_;
    RankRow mRanks;
    std::vector<int32_t> mSkin_;
};

}  // namespace poke

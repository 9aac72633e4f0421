/*
 * Settles what happens where two groups claim the same cards. Borrow and PureBorrow only work out
 * how far the new group may reach into a neighbour. SeqTypeChange then applies the bounds and
 * gives the trimmed span a type that fits its remaining cards.
 */
#include "client/cards/NGroupAction.h"

#include <algorithm>

#include "client/cards/GinPokeData.h"
#include "client/cards/NGroupUtil.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t NGroupAction::normalCount(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(NGroupAction, normalCount, card, min, max);
    int32_t n = 0;
    for (int32_t i = min; i <= max; ++i)
        if (!NGroupUtil::IsJokerValue(card[i])) ++n;
    return n;
}

bool NGroupAction::isAllJoker(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(NGroupAction, isAllJoker, card, min, max);
    for (int32_t i = min; i <= max; ++i)
        if (!NGroupUtil::IsJokerValue(card[i])) return false;
    return true;
}

int32_t NGroupAction::Borrow(std::span<const int32_t> p0_, const NGroupData& d, int32_t b,
                             bool isLeftBorrow) {
    ENGINE_SLOT_STATIC(NGroupAction, Borrow, p0_, d, b, isLeftBorrow);
    const int32_t size = d.rIdx - d.lIdx + 1;
    if (isLeftBorrow) {
        if (d.lIdx >= b) return d.lIdx;  // the whole neighbour is swallowed
        // Three cards leave nothing to lend, so the new group starts right after them. A longer
        // lender keeps its first three: for 0..5 and b = 2 the answer is 3.
        if (size == 3) return d.rIdx + 1;
        return std::max(d.lIdx + 3, b);
    }
    if (b >= d.rIdx) return d.rIdx;
    if (size == 3) return d.lIdx - 1;
    return std::min(d.rIdx - 3, b);
}

// Unlike Borrow, never gives up the whole neighbour: for 0..4 and b = 0 this answers 3 where
// Borrow answers 0.
int32_t NGroupAction::PureBorrow(std::span<const int32_t> p0_, const NGroupData& d, int32_t b,
                                 bool isLeftBorrow) {
    ENGINE_SLOT_STATIC(NGroupAction, PureBorrow, p0_, d, b, isLeftBorrow);
    const int32_t size = d.rIdx - d.lIdx + 1;
    if (isLeftBorrow) return size == 3 ? d.rIdx + 1 : std::max(d.lIdx + 3, b);
    return size == 3 ? d.lIdx - 1 : std::min(d.rIdx - 3, b);
}

void NGroupAction::SeqTypeChange(std::span<const int32_t> cards, NGroupData& d, int32_t lIdx, int32_t rIdx) {
    ENGINE_SLOT_STATIC(NGroupAction, SeqTypeChange, cards, d, lIdx, rIdx);
    // Covers a neighbour that was swallowed whole: its new range is empty and the span stays as it
    // was.
    if (rIdx - lIdx <= 1) return;
    if (eNGroupType::isRun(d.mSeqType)) {
        // Identical cards are tested before the run check, which answers 0 for them.
        if (NGroupUtil::isJokerPure(cards, lIdx, rIdx))
            d.mSeqType = eNGroupType::ePureJoker;
        else if (NGroupUtil::isSamePure(cards, lIdx, rIdx))
            d.mSeqType = eNGroupType::ePureSame;
        else
            d.mSeqType = NGroupUtil::RunCheck(cards, lIdx, rIdx);
    } else if (eNGroupType::isSet(d.mSeqType)) {
        // A trimmed set keeps its type unless one natural card is left; a 7 with two jokers is
        // then labelled a run.
        if (normalCount(cards, lIdx, rIdx) == 1) d.mSeqType = eNGroupType::eRun;
    } else {
        CustomDebug::LogError("检测出现问题，INGroupData 不是一个seq");
        return;
    }
    d.lIdx = lIdx;
    d.rIdx = rIdx;
}

}  // namespace poke

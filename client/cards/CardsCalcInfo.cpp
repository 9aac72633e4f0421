/*
 * Decodes card values and files them by suit and rank for lookup, with -1 in a table slot for a
 * card not held. CalcInfo adds to what is already there, so ClearInfo has to run before another
 * hand is indexed.
 */
#include "client/cards/CardsCalcInfo.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

CardsCalcInfo::CardsCalcInfo() {
    ENGINE_SLOT_CTOR(CardsCalcInfo);
    for (auto& row : mSuit2Cards_) {
        row.fill(-1);
    }
    for (auto& l : mRank2Cards_) {
        l.reserve(4);
    }
    mJoker_.reserve(2);
}

void CardsCalcInfo::ClearInfo() {
    ENGINE_SLOT(CardsCalcInfo, ClearInfo);
    // Row 0 keeps the -1 from the constructor, because cards of suit 0 go to mJoker_ and not to
    // the table.
    for (size_t s = 1; s <= 4; ++s) {
        mSuit2Cards_[s].fill(-1);
    }
    for (auto& l : mRank2Cards_) {
        l.clear();
    }
    mJoker_.clear();
}

void CardsCalcInfo::CalcInfo(const std::vector<int32_t>& skin) {
    ENGINE_SLOT(CardsCalcInfo, CalcInfo, skin);
    for (int32_t v : skin) {
        // Value 45 (0x2D) gives suit 2 and rank 13.
        int32_t suit = (v >> 4) & 7;
        if (suit == 0) {
            mJoker_.push_back(v);
            continue;
        }
        int32_t rank = v & 15;
        if (suit > 4 || rank < 1 || rank > 13) {
            CustomDebug::LogError("failed to index card " + std::to_string(v) + ": no such suit or rank");
            continue;
        }
        // A second card of the same suit and rank replaces the first.
        mSuit2Cards_[static_cast<size_t>(suit)][static_cast<size_t>(rank)] = v;
        mRank2Cards_[static_cast<size_t>(rank)].push_back(v);
    }
}

}  // namespace poke

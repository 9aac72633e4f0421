/*
 * Builds the table of melds that each discard pile card would open, and answers lookups in it.
 * Calc only prepares a step function. Each call of that function advances the search a little,
 * walking the pile from its last element to its first while the working hand grows by one card at
 * a time. BeginCard picks the search for the card, EndCard filters the results and stores them in
 * the singleton under the plain card value.
 */
#include "client/rummy500/RummyThrowCardData.h"

#include "client/cards/HintHandCard.h"
#include "client/cards/HintNormalThrowCard.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
// Tests bits 4 to 6 only: 0x0F gives 0 and counts as a joker, 0x1F gives 1 and does not.
bool IsPrintedJoker(int32_t plain) { return ((plain >> 4) & 7) == 0; }
}  // namespace

RummyThrowCardData::RummyThrowCardData() {
    ENGINE_SLOT_CTOR(RummyThrowCardData);
}

void RummyThrowCardData::Init() {
    ENGINE_SLOT_OVERRIDE(RummyThrowCardData, poke::SingleBase, Init);
    mThrowCards.reserve(10);
}

void RummyThrowCardData::SetThrowCards(const std::vector<int32_t>& list) {
    ENGINE_SLOT(RummyThrowCardData, SetThrowCards, list);
    mThrowCards = list;
}

void RummyThrowCardData::SetSelelctCard(int32_t card) {
    ENGINE_SLOT(RummyThrowCardData, SetSelelctCard, card);
    mSelectCard = card;
}

bool RummyThrowCardData::ContainCard(int32_t card) const {
    ENGINE_SLOT(RummyThrowCardData, ContainCard, card);
    return mHints_.count(strategyUtil::RemoveExtensionData(card)) != 0;
}

// The pointer leads into the map and stays valid until ClearHints, which the first step of the
// next search calls.
const CardLists* RummyThrowCardData::HintsOf(int32_t card) const {
    ENGINE_SLOT(RummyThrowCardData, HintsOf, card);
    auto it = mHints_.find(strategyUtil::RemoveExtensionData(card));
    return it == mHints_.end() ? nullptr : &it->second;
}

void RummyThrowCardData::ClearHints() {
    ENGINE_SLOT(RummyThrowCardData, ClearHints);
    for (auto& [card, hints] : mHints_) strategyUtil::ReleaseListListInnerList(&hints);
    mHints_.clear();
}

RummyThrowCardData::HintThrowCard::HintThrowCard()
    : mNormalThrow_(std::make_unique<HintNormalThrowCard>()), mHandleCalc_(std::make_unique<HintHandCard>()) {
    ENGINE_SLOT_CTOR(RummyThrowCardData::HintThrowCard);
    mCalcTmp_.reserve(10);
}

// The hand is copied into the returned function because the search goes on after this call
// returns. That function also captures this object, which must therefore outlive it.
HintSteps RummyThrowCardData::HintThrowCard::Calc(const std::vector<int32_t>& skin, CardLists& p1_ /*res*/,
                                                  std::weak_ptr<LinkSlots> links,
                                                  const std::vector<int32_t>& p3_ /*obs*/) {
    ENGINE_SLOT(RummyThrowCardData::HintThrowCard, Calc, skin, p1_, links, p3_);
    mCardSteps_ = nullptr;
    std::vector<int32_t> hand = skin;
    bool first = true;
    size_t left = 0;
    // The results stay per card in the pile data: the caller's list stays empty.
    return [this, hand = std::move(hand), links = std::move(links), first, left]() mutable -> bool {
        // The first step only prepares. The old hints therefore stay readable until the search
        // really starts, not just until Calc is called.
        if (first) {
            first = false;
            mData_ = &RummyThrowCardData::Instance();
            mHandCard_ = hand;
            mData_->ClearHints();
            left = mData_->mThrowCards.size();
            return true;
        }
        for (;;) {
            if (!mCardSteps_) {
                // A pile handed over while searching may be shorter.
                if (left == 0 || left > mData_->mThrowCards.size()) return false;
                // With three pile cards the indices run 2, 1, 0. If the pile shrinks to one card
                // after index 2, left is 2, which exceeds 1, and the search ends.
                --left;
                BeginCard(mData_->mThrowCards[left], links);
            }
            if (mCardSteps_()) return true;
            mCardSteps_ = nullptr;
            EndCard();
        }
    };
}

void RummyThrowCardData::HintThrowCard::BeginCard(int32_t card, const std::weak_ptr<LinkSlots>& links) {
    ENGINE_SLOT(RummyThrowCardData::HintThrowCard, BeginCard, card, links);
    // Taking a card takes every card above it: the hand grows from the top down.
    mCard_ = strategyUtil::RemoveExtensionData(card);
    mHandCard_.push_back(mCard_);
    // Candidates of the previous card must go first, or they would be stored under this one.
    strategyUtil::ReleaseListListInnerList(&mCalcTmp_);
    mSingleCalc_.Clear();
    if (IsPrintedJoker(mCard_)) {
        mCardSteps_ = mHandleCalc_->Calc(mHandCard_, mCalcTmp_, links, {});
    } else {
        mCardSteps_ = mNormalThrow_->Calc(mHandCard_, mCalcTmp_, links, {mCard_});
    }
}

void RummyThrowCardData::HintThrowCard::EndCard() {
    ENGINE_SLOT(RummyThrowCardData::HintThrowCard, EndCard);
    if (mCalcTmp_.empty()) return;
    if (IsPrintedJoker(mCard_)) {
        // Only melds that use the joker are gained by taking it.
        const uint64_t joker = strategyUtil::GetCardMoveMask(mCard_);
        for (auto& list : mCalcTmp_) {
            // Resetting leaves a null entry in place, so the list keeps its length while being
            // walked.
            if (list && (strategyUtil::GetListId(list.get()) & joker) == 0) list.reset();
        }
    }
    CardLists kept;
    mSingleCalc_.CalcSingle(mCalcTmp_, kept);
    // Must come before the lookup below: operator[] would create an empty entry, and ContainCard
    // would then report a hint for a card that has none.
    if (kept.empty()) return;
    CardLists& slot = mData_->mHints_[mCard_];
    // Appends, because the same plain card can lie in the pile twice; both finds then share one
    // entry.
    for (auto& list : kept) slot.push_back(std::move(list));
}

}  // namespace poke

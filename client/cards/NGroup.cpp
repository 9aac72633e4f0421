/*
 * Splits an ordered hand into groups and leftover stretches by trying one pass per pure candidate.
 * BeginSearch resets the arena and collects the candidates, RunCandidate fills that candidate's
 * row in groups_ through BorrowSeq, and FinishSearch turns the chosen row into spans; they must
 * run in that order. NewStrategy does so in one call, FrameSearch step by step on its own NGroup.
 * Rows hold arena indices, so mSpans_ must survive until FinishSearch. PreStrategy stands apart:
 * it uses the same SeqGreedy proposals but neither arena nor candidates.
 */
#include "client/cards/NGroup.h"

#include <algorithm>

#include "client/cards/GinPokeData.h"
#include "client/cards/NGroupAction.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

NGroup::NGroup() {
    ENGINE_SLOT_CTOR(NGroup);
    mSpans_.reserve(256);
    mCandidates_.reserve(16);
    groups_.reserve(16);
    mRanksTmp.reserve(2);
    mGroupTmp.reserve(16);
    // Both getters capture this and read mCards_ when called, so the object must stay at its
    // address and mCards_ must point at the current hand before a check runs.
    auto plain = [this](int32_t i, int32_t) { return mCards_[i]; };
    auto substituting = [this](int32_t i, int32_t expected) {
        const int32_t v = mCards_[i];
        // A joker that already is the expected card counts as itself, so a run can stay pure with
        // it. Otherwise it poses as that card and raises the count, which makes SeqGreedy report
        // eRun instead of ePureRun.
        if (!NGroupUtil::IsJokerValue(v) || expected == GinPokeUtil::RemoveStack(v)) return v;
        ++mSubstituted_;
        return expected;
    };
    mSeqPara_.ParaSet(0, 0, substituting, plain);
    mPurePara_.ParaSet(0, 0, plain, plain);
}

// Returns an index, not a reference, because a later push_back may move the arena.
int32_t NGroup::NewSpan(int32_t type, int32_t l, int32_t r) {
    ENGINE_SLOT(NGroup, NewSpan, type, l, r);
    mSpans_.push_back(NGroupData{type, l, r});
    return static_cast<int32_t>(mSpans_.size()) - 1;
}

void NGroup::ClearWeight() {
    ENGINE_SLOT(NGroup, ClearWeight);
    for (auto& row : mWeights_) row[0] = 0;
    mWeightRows_ = 0;
}

// Picks the proposal that ends farthest right, not the longest: 4..7 beats 2..6. On a tie the
// earlier row stays. Returns -1 when there is no proposal.
int32_t NGroup::ChooseBestSeq() const {
    ENGINE_SLOT(NGroup, ChooseBestSeq);
    int32_t best = -1;
    for (int32_t i = 0; i < mWeightRows_; ++i) {
        if (mWeights_[i][0] == 0) continue;
        if (best < 0 || mWeights_[i][2] > mWeights_[best][2]) best = i;
    }
    return best;
}

int32_t NGroup::CheckLeftGroup(const std::vector<int32_t>& groups, int32_t checkIdx) const {
    ENGINE_SLOT(NGroup, CheckLeftGroup, groups, checkIdx);
    for (int32_t i = checkIdx - 1; i >= 0; --i)
        if (groups[i] >= 0) return groups[i];
    return -1;
}

int32_t NGroup::CheckRightGroup(const std::vector<int32_t>& groups, int32_t checkIdx) const {
    ENGINE_SLOT(NGroup, CheckRightGroup, groups, checkIdx);
    for (int32_t i = checkIdx + 1; i < static_cast<int32_t>(groups.size()); ++i)
        if (groups[i] >= 0) return groups[i];
    return -1;
}


void NGroup::SetGroupData(std::vector<int32_t>& data, int32_t g) const {
    ENGINE_SLOT(NGroup, SetGroupData, data, g);
    for (int32_t i = mSpans_[g].lIdx; i <= mSpans_[g].rIdx; ++i) data[i] = g;
}

// One greedy pass over the hand. Each ungrouped card in turn is the anchor, and its best proposal
// may overlap the nearest group on either side. A card without a usable proposal keeps -1 unless a
// later group takes it in. pureStay is an arena index, or -1 to pin nothing.
void NGroup::BorrowSeq(std::vector<int32_t>& groups, int32_t pureStay, std::span<const int32_t> cards) {
    ENGINE_SLOT(NGroup, BorrowSeq, groups, pureStay, cards);
    const int32_t n = static_cast<int32_t>(cards.size());
    ClearGroupData(groups, n);
    if (pureStay >= 0) {
        mSpans_[pureStay].mSeqType = eNGroupType::setSth(mSpans_[pureStay].mSeqType, eNGroupType::ePureStay);
        SetGroupData(groups, pureStay);
    }
    int32_t checkIdx = 0;
    while (checkIdx < n) {
        if (groups[checkIdx] >= 0) {
            ++checkIdx;
            continue;
        }
        ClearWeight();
        SeqGreedy(cards, checkIdx, 0, n - 1, [this](int32_t type, int32_t l, int32_t r) {
            // Six rows hold all that one anchor can yield: an ace gives at most one same-card
            // stretch, four runs (two ranks, two directions) and one set.
            if (mWeightRows_ < kRows) mWeights_[mWeightRows_++] = {type, l, r};
            return true;
        });
        const int32_t left = CheckLeftGroup(groups, checkIdx);
        const int32_t best = ChooseBestSeq();
        if (best < 0) {
            ++checkIdx;
            continue;
        }
        const int32_t l = mWeights_[best][1];
        const int32_t r = mWeights_[best][2];
        const int32_t right = CheckRightGroup(groups, checkIdx);
        // With the left group at 0..4 and a proposal 3..6, the new start is max(0 + 3, 3) = 3 and
        // the left group shrinks to 0..2. With the left group at 0..2 and a proposal 2..4, the
        // start moves to 3, only two cards remain and the anchor is skipped.
        mIsNeedBorrow[0] = left >= 0 && mSpans_[left].rIdx >= l;
        mIsNeedBorrow[1] = right >= 0 && r >= mSpans_[right].lIdx;
        mNewIdxs = {l, r};
        if (mIsNeedBorrow[0])
            mNewIdxs[0] = left == pureStay ? NGroupAction::PureBorrow(cards, mSpans_[left], l, mBorrowDir[0])
                                           : NGroupAction::Borrow(cards, mSpans_[left], l, mBorrowDir[0]);
        if (mIsNeedBorrow[1])
            mNewIdxs[1] = right == pureStay ? NGroupAction::PureBorrow(cards, mSpans_[right], r, mBorrowDir[1])
                                            : NGroupAction::Borrow(cards, mSpans_[right], r, mBorrowDir[1]);
        if (mNewIdxs[1] - mNewIdxs[0] + 1 < 3) {
            ++checkIdx;
            continue;
        }
        // Stored with the proposal's type first, because SeqTypeChange reads the old type to
        // choose its test for the trimmed bounds.
        const int32_t g = NewSpan(mWeights_[best][0], l, r);
        NGroupAction::SeqTypeChange(cards, mSpans_[g], mNewIdxs[0], mNewIdxs[1]);
        // The lender's span must shrink along with its slots: BuildSeqTypes copies span bounds and
        // would otherwise return overlapping groups.
        if (left >= 0 && mSpans_[left].rIdx >= mNewIdxs[0])
            NGroupAction::SeqTypeChange(cards, mSpans_[left], mSpans_[left].lIdx, mNewIdxs[0] - 1);
        if (right >= 0 && mSpans_[right].lIdx <= mNewIdxs[1])
            NGroupAction::SeqTypeChange(cards, mSpans_[right], mNewIdxs[1] + 1, mSpans_[right].rIdx);
        SetGroupData(groups, g);
        // The new group never ends left of the anchor, so the walk always advances.
        checkIdx = mSpans_[g].rIdx + 1;
    }
}

void NGroup::BuildSeqTypes(const std::vector<int32_t>& groupInfo, std::vector<NGroupData>& result) const {
    ENGINE_SLOT(NGroup, BuildSeqTypes, groupInfo, result);
    result.clear();
    const int32_t n = static_cast<int32_t>(groupInfo.size());
    int32_t last = -1;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t g = groupInfo[i];
        if (g < 0) {
            // Ungrouped neighbours merge into one span of type 0: slots -1 -1 4 4 4 -1 become
            // 0..1, span 4 and 5..5.
            if (i > 0 && groupInfo[i - 1] < 0)
                result.back().rIdx = i;
            else
                result.push_back(NGroupData{0, i, i});
            last = -1;
        } else if (g != last) {
            result.push_back(mSpans_[g]);
            last = g;
        }
    }
}

void NGroup::BeginSearch(std::span<const int32_t> cards) {
    ENGINE_SLOT(NGroup, BeginSearch, cards);
    mCards_ = cards.data();
    mSpans_.clear();
    mCandidates_.clear();
    mChosen_ = 0;
    mDone_ = false;
    const int32_t n = static_cast<int32_t>(cards.size());
    FindPure(cards, [this](int32_t type, int32_t l, int32_t r) { mCandidates_.push_back(NewSpan(type, l, r)); });
    // A hand without a pure candidate still gets one pass. groups_ never shrinks, so rows past
    // count may hold an older search; loops must stop at SearchSteps().
    const size_t count = std::max<size_t>(1, mCandidates_.size());
    if (groups_.size() < count) groups_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        groups_[i].noGroupCount = n;
        ClearGroupData(groups_[i].groupInfo, n);
    }
}

int32_t NGroup::SearchSteps() const {
    ENGINE_SLOT(NGroup, SearchSteps);
    return static_cast<int32_t>(std::max<size_t>(1, mCandidates_.size()));
}

bool NGroup::RunCandidate(std::span<const int32_t> cards, int32_t c) {
    ENGINE_SLOT(NGroup, RunCandidate, cards, c);
    mCards_ = cards.data();
    auto& slots = groups_[static_cast<size_t>(c)].groupInfo;
    BorrowSeq(slots, mCandidates_.empty() ? -1 : mCandidates_[static_cast<size_t>(c)], cards);
    const auto empty = std::count(slots.begin(), slots.end(), -1);
    groups_[static_cast<size_t>(c)].noGroupCount = static_cast<int32_t>(empty);
    // Once every card is grouped no later candidate can do better, so the search stops here.
    if (empty == 0 && !mCandidates_.empty()) {
        mChosen_ = static_cast<size_t>(c);
        mDone_ = true;
    }
    return mDone_;
}

void NGroup::FinishSearch(std::vector<NGroupData>& result) {
    ENGINE_SLOT(NGroup, FinishSearch, result);
    if (!mDone_) {
        mChosen_ = 0;
        // The strict comparison lets the earlier candidate win a tie.
        for (size_t c = 1; c < static_cast<size_t>(SearchSteps()); ++c)
            if (groups_[c].noGroupCount < groups_[mChosen_].noGroupCount) mChosen_ = c;
    }
    BuildSeqTypes(groups_[mChosen_].groupInfo, result);
}

void NGroup::NewStrategy(std::span<const int32_t> cards, std::vector<NGroupData>& result) {
    ENGINE_SLOT(NGroup, NewStrategy, cards, result);
    result.clear();
    if (cards.empty()) return;
    BeginSearch(cards);
    for (int32_t c = 0; c < SearchSteps(); ++c)
        if (RunCandidate(cards, c)) break;
    FinishSearch(result);
}

// Copies the hand, since the steps may be spread over frames in which the caller's cards change or
// go away.
NGroup::FrameSearch::FrameSearch(std::span<const int32_t> cards)
    : mGroup(Builder::Build()), mCards(cards.begin(), cards.end()) {
    ENGINE_SLOT_CTOR(NGroup::FrameSearch, cards);
}

bool NGroup::FrameSearch::Step() {
    ENGINE_SLOT(NGroup::FrameSearch, Step);
    if (mFinished) return true;
    if (mCards.empty()) {
        mResult.clear();
        return mFinished = true;
    }
    if (mNext < 0) {
        mGroup->BeginSearch(mCards);
        mNext = 0;
        return false;
    }
    // A pass that groups every card builds the result in this same call. Otherwise two candidates
    // take four calls: collect, pass, pass, finish.
    if (mNext < mGroup->SearchSteps() && !mGroup->RunCandidate(mCards, mNext++)) return false;
    mGroup->FinishSearch(mResult);
    return mFinished = true;
}

std::unique_ptr<NGroup::FrameSearch> NGroup::FramecalNewStrategy(std::span<const int32_t> cards) {
    ENGINE_SLOT_STATIC(NGroup, FramecalNewStrategy, cards);
    return std::make_unique<FrameSearch>(cards);
}

void NGroup::SplitGroup(const NGroupData& group, std::vector<NGroupData>& result) {
    ENGINE_SLOT_STATIC(NGroup, SplitGroup, group, result);
    // A difference above 4 means at least six cards, so both parts keep three or more: 2..7
    // becomes 2..4 and 5..7. The second part is not cut again; ten cards give three and seven.
    if (group.mSeqType != 0 && group.rIdx - group.lIdx > 4 && !eNGroupType::isSet(group.mSeqType) &&
        eNGroupType::isPure(group.mSeqType)) {
        result.push_back(NGroupData{group.mSeqType, group.lIdx, group.lIdx + 2});
        result.push_back(NGroupData{group.mSeqType, group.lIdx + 3, group.rIdx});
    } else {
        result.push_back(group);
    }
}

void NGroup::NewSrategyWithSplit(std::span<const int32_t> cards, std::vector<NGroupData>& result) {
    ENGINE_SLOT(NGroup, NewSrategyWithSplit, cards, result);
    mGroupTmp.clear();
    NewStrategy(cards, mGroupTmp);
    result.clear();
    for (const auto& g : mGroupTmp) SplitGroup(g, result);
}

std::vector<NGroupData> NGroup::PreStrategy(std::span<const int32_t> cards) {
    ENGINE_SLOT(NGroup, PreStrategy, cards);
    std::vector<NGroupData> result;
    const int32_t n = static_cast<int32_t>(cards.size());
    int32_t start = 0;  // first card not yet in a span
    int32_t i = 0;
    while (i < n) {
        int32_t type = 0, l = 0, r = 0;
        // Using start as the lower bound keeps a proposal out of spans already emitted, yet lets
        // it take in cards skipped since, such as a leading joker. Returning false settles for the
        // first proposal.
        SeqGreedy(cards, i, start, n - 1, [&](int32_t t, int32_t pl, int32_t pr) {
            type = t;
            l = pl;
            r = pr;
            return false;
        });
        if (type == 0) {
            ++i;
            continue;
        }
        // With start at 0 and a proposal 2..4, this emits 0..1 as ungrouped, then the group, and
        // goes on at 5.
        if (l > start) result.push_back(NGroupData{0, start, l - 1});
        result.push_back(NGroupData{type, l, r});
        start = i = r + 1;
    }
    if (start < n) result.push_back(NGroupData{0, start, n - 1});
    return result;
}

}  // namespace poke

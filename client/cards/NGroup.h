#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/cards/NGroupData.h"
#include "client/cards/NGroupUtil.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The automatic grouping of a 13-card hand: groups are stretches of
// neighbouring cards in the player's order; no card moves. One pure group is
// kept fixed per candidate, the rest is grown greedily around it, and the
// candidate that leaves the fewest cards ungrouped wins.
//
// Spans live in an arena owned by the search and are referred to by index,
// so a warm search allocates nothing. Main thread only; not re-entrant.
class NGroup : public Singleton<NGroup> {
    friend class Singleton<NGroup>;

public:
    NGroup();

    struct StatisticInfo {
        int32_t noGroupCount = 0;
        // Per card: the arena index of the span holding it, or -1.
        std::vector<int32_t> groupInfo;
    };

    // Search, then cut long pure groups; result covers every card once, in order.
    void NewSrategyWithSplit(std::span<const int32_t> cards, std::vector<NGroupData>& result);
    void NewStrategy(std::span<const int32_t> cards, std::vector<NGroupData>& result);
    // A pure, non-set span of more than five cards becomes three cards and the rest.
    static void SplitGroup(const NGroupData& group, std::vector<NGroupData>& result);

    // First pure proposal through the anchor (no joker substitutes); type 0
    // and l = r = checkIdx when there is none.
    void PureGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max, int32_t& type,
                    int32_t& lIdx, int32_t& rIdx);

    // Reports each pure proposal through the anchor as (type, l, r) -> keep going.
    template <typename F>
    void PureGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max,
                    F&& needGoNextStepCheck);

    // Reports each pure candidate of the hand as (type, l, r).
    template <typename F>
    void FindPure(std::span<const int32_t> cards, F&& resultCall) {
        const int32_t n = static_cast<int32_t>(cards.size());
        for (int32_t i = 0; i < n;) {
            int32_t type = 0, l = i, r = i;
            PureGreedy(cards, i, 0, n - 1, type, l, r);
            if (type != 0) {
                resultCall(type, l, r);
                i = r + 1;
            } else {
                ++i;
            }
        }
    }

    // Reports every proposal of three or more cards through the anchor, as
    // (type, l, r) -> keep going.
    template <typename F>
    void SeqGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max, F&& needGoNextStepCheck);

    // The same search spread over calls, for a caller that runs it across
    // frames: the first Step finds the candidates, each later one runs one
    // candidate's pass, the last builds the result. It has its own search
    // object, so searches run in between do not disturb it.
    class FrameSearch {
    public:
        explicit FrameSearch(std::span<const int32_t> cards);
        // True once Result() is ready.
        bool Step();
        const std::vector<NGroupData>& Result() const {
            ENGINE_SLOT(NGroup::FrameSearch, Result);
            return mResult;
        }

    private:
        std::unique_ptr<NGroup> mGroup;
        std::vector<int32_t> mCards;
        std::vector<NGroupData> mResult;
        int32_t mNext = -1;
        bool mFinished = false;
    };
    static std::unique_ptr<FrameSearch> FramecalNewStrategy(std::span<const int32_t> cards);

    // A single left-to-right pass without pinning or borrowing.
    std::vector<NGroupData> PreStrategy(std::span<const int32_t> cards);

    class Builder {
    public:
        static std::unique_ptr<NGroup> Build() {
            ENGINE_SLOT_STATIC(NGroup::Builder, Build);
            return std::make_unique<NGroup>();
        }
    };

private:
    static constexpr int32_t kRows = 6;
    void ClearWeight();
    int32_t ChooseBestSeq() const;
    int32_t CheckLeftGroup(const std::vector<int32_t>& groups, int32_t checkIdx) const;
    int32_t CheckRightGroup(const std::vector<int32_t>& groups, int32_t checkIdx) const;
    void ClearGroupData(std::vector<int32_t>& data, int32_t n) const {
        ENGINE_SLOT(NGroup, ClearGroupData, data, n);
        data.assign(n, -1);
    }
    void SetGroupData(std::vector<int32_t>& data, int32_t g) const;
    void BorrowSeq(std::vector<int32_t>& groups, int32_t pureStay, std::span<const int32_t> cards);
    void BuildSeqTypes(const std::vector<int32_t>& groupInfo, std::vector<NGroupData>& result) const;
    int32_t NewSpan(int32_t type, int32_t l, int32_t r);
    void BeginSearch(std::span<const int32_t> cards);
    int32_t SearchSteps() const;
    // Runs one candidate's pass; true once a pass groups every card.
    bool RunCandidate(std::span<const int32_t> cards, int32_t c);
    void FinishSearch(std::vector<NGroupData>& result);
    size_t mChosen_ = 0;
    bool mDone_ = false;

    std::vector<NGroupData> mSpans_;
    std::vector<int32_t> mCandidates_;
    std::vector<StatisticInfo> groups_;
    std::vector<int32_t> mRanksTmp;
    std::array<std::array<int32_t, 3>, kRows> mWeights_{};
    int32_t mWeightRows_ = 0;
    std::array<bool, 2> mBorrowDir{true, false};
    std::array<bool, 2> mIsNeedBorrow{};
    std::array<int32_t, 2> mNewIdxs{};
    std::vector<NGroupData> mGroupTmp;
    int32_t mSubstituted_ = 0;
    NGroupUtil::NGroupPara mSeqPara_;
    NGroupUtil::NGroupPara mPurePara_;
    const int32_t* mCards_ = nullptr;  // set for the length of one search call only
};

template <typename F>
void NGroup::PureGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max,
                        F&& needGoNextStepCheck) {
    mCards_ = cards.data();
    mPurePara_.mMinIdx = min;
    mPurePara_.mMaxIdx = max;
    const int32_t v = cards[checkIdx];
    int32_t l = checkIdx, r = checkIdx;
    NGroupUtil::jokerPure(v, checkIdx, l, r, NGroupUtil::eBothCheck, mPurePara_);
    if (r - l >= 2 && !needGoNextStepCheck(eNGroupType::ePureJoker, l, r)) return;
    NGroupUtil::samePure(v, checkIdx, l, r, NGroupUtil::eBothCheck, mPurePara_);
    if (r - l >= 2 && !needGoNextStepCheck(eNGroupType::ePureSame, l, r)) return;
    if (NGroupUtil::IsJokerValue(v)) return;
    NGroupUtil::FillRanks(mRanksTmp, GinPokeUtil::GetRank(v));
    const int32_t suit = GinPokeUtil::GetSuit(v);
    for (int32_t rank : mRanksTmp)
        for (bool increase : {true, false}) {
            NGroupUtil::RunCheck(suit, rank, checkIdx, l, r, NGroupUtil::eBothCheck, increase, mPurePara_);
            if (r - l >= 2 && !needGoNextStepCheck(eNGroupType::ePureRun, l, r)) return;
        }
}

// Inline, as the search's first step for every card of the hand.
inline void NGroup::PureGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max, int32_t& type,
                        int32_t& lIdx, int32_t& rIdx) {
    ENGINE_SLOT(NGroup, PureGreedy, cards, checkIdx, min, max, type, lIdx, rIdx);
    type = 0;
    lIdx = rIdx = checkIdx;
    PureGreedy(cards, checkIdx, min, max, [&](int32_t t, int32_t l, int32_t r) {
        type = t;
        lIdx = l;
        rIdx = r;
        return false;  // the first kept proposal is the answer
    });
}

template <typename F>
void NGroup::SeqGreedy(std::span<const int32_t> cards, int32_t checkIdx, int32_t min, int32_t max,
                       F&& needGoNextStepCheck) {
    mCards_ = cards.data();
    mSeqPara_.mMinIdx = min;
    mSeqPara_.mMaxIdx = max;
    const int32_t v = cards[checkIdx];
    int32_t l = checkIdx, r = checkIdx;
    NGroupUtil::jokerPure(v, checkIdx, l, r, NGroupUtil::eBothCheck, mSeqPara_);
    if (r - l >= 2 && !needGoNextStepCheck(eNGroupType::ePureJoker, l, r)) return;
    NGroupUtil::samePure(v, checkIdx, l, r, NGroupUtil::eBothCheck, mSeqPara_);
    if (r - l >= 2 && !needGoNextStepCheck(eNGroupType::ePureSame, l, r)) return;
    if (NGroupUtil::IsJokerValue(v)) return;
    NGroupUtil::FillRanks(mRanksTmp, GinPokeUtil::GetRank(v));
    const int32_t suit = GinPokeUtil::GetSuit(v);
    for (int32_t rank : mRanksTmp) {
        for (bool increase : {true, false}) {
            mSubstituted_ = 0;
            NGroupUtil::RunCheck(suit, rank, checkIdx, l, r, NGroupUtil::eBothCheck, increase, mSeqPara_);
            const int32_t type = mSubstituted_ == 0 ? eNGroupType::ePureRun : eNGroupType::eRun;
            mSubstituted_ = 0;
            if (r - l >= 2 && !needGoNextStepCheck(type, l, r)) return;
        }
    }
    NGroupUtil::SetCheck(v, checkIdx, l, r, NGroupUtil::eBothCheck, mSeqPara_);
    if (r - l >= 2) needGoNextStepCheck(eNGroupType::eSet, l, r);
}

}  // namespace poke

/*
 * Tests whether selected cards form a run and works out which cards its jokers stand for. Connect
 * finds the end ranks and inner gaps, Select lists the places for jokers left over, and Confire
 * writes the chosen cards into the jokers. They share mEmpty_, mMin_ and mMax_, so Connect has to
 * run first.
 */
#include "client/cards/RunLinked.h"

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RunLinked::RunLinked() {
    ENGINE_SLOT_CTOR(RunLinked);
    mRankArr_.fill(-1);
    mEmpty_.reserve(13);
}

void RunLinked::CacheInit() {
    ENGINE_SLOT(RunLinked, CacheInit);
    mRankArr_.fill(-1);
}

void RunLinked::SetData(const RankRow& rankArr, const std::vector<int32_t>& p1_ /*data*/) {
    ENGINE_SLOT(RunLinked, SetData, rankArr, p1_);
    mRankArr_ = rankArr;
}

int32_t RunLinked::getRank(int32_t v) {
    ENGINE_SLOT_STATIC(RunLinked, getRank, v);
    return strategyUtil::GetRealRank(v);
}

bool RunLinked::Connect(RummySeleData& data) {
    ENGINE_SLOT(RunLinked, Connect, data);
    if (data.mSuitCount.size() > 1) {
        return false;
    }
    if (!strategyUtil::SetRankArray(strategyUtil::mRankArr, mRankArr_, data.mNormals, mMin_, mMax_)) {
        return false;
    }
    mEmpty_.clear();
    // Reads the same shared strategyUtil::mRankArr that was passed to SetRankArray, so nothing may
    // change it between the two calls.
    strategyUtil::CheckInnerEmpty(strategyUtil::mRankArr, mEmpty_);
    // Each gap costs a joker: 5, 6, 8 needs one for the 7.
    return data.mJokers.size() >= mEmpty_.size();
}

void RunLinked::Select(RummySeleData& data) {
    ENGINE_SLOT(RunLinked, Select, data);
    data.ClearJokerChoose();
    // Signed casts keep the difference from wrapping when gaps outnumber jokers.
    auto remain = static_cast<int32_t>(data.mJokers.size()) - static_cast<int32_t>(mEmpty_.size());
    if (remain > 0) {
        SetJokerReplace(remain, data);
    }
}

void RunLinked::SetJokerReplace(int32_t remainJoker, RummySeleData& data) {
    ENGINE_SLOT(RunLinked, SetJokerReplace, remainJoker, data);
    const int64_t r = remainJoker;
    // Candidates: r ranks below the low end, then r above the high end.
    auto candidate = [&](int64_t pos) -> int64_t {
        return pos < r ? mMin_ - r + pos : mMax_ + 1 + (pos - r);
    };
    // Slides a window of r over the candidates. With r = 2 and a run 5-7 they are 3,4,8,9, giving
    // the choices 3,4 then 4,8 then 8,9.
    for (int64_t i = 0; i <= r; ++i) {
        // More left-over jokers than the three choice lists can hold are outside the model.
        if (i >= static_cast<int64_t>(data.mChooseJoker.size())) {
            break;
        }
        int64_t first = candidate(i);
        int64_t last = candidate(i + r - 1);
        // Candidates ascend, so checking both ends covers the window. A skipped choice stays empty
        // at its own index.
        if (first < 1 || first > 13 || last < 1 || last > 13) {
            continue;
        }
        auto& choice = data.mChooseJoker[static_cast<size_t>(i)];
        for (int64_t pos = i; pos < i + r; ++pos) {
            choice.push_back(mSuit() * 16 + static_cast<int32_t>(candidate(pos)));
        }
    }
}

void RunLinked::Confire(RummySeleData& data, int32_t idx) {
    ENGINE_SLOT(RunLinked, Confire, data, idx);
    auto& jokers = data.mJokers;
    size_t k = 0;
    // An invalid index or empty choice leaves k at 0, so the gaps take the first jokers.
    if (idx >= 0 && idx < static_cast<int32_t>(data.mChooseJoker.size()) &&
        !data.mChooseJoker[static_cast<size_t>(idx)].empty()) {
        const auto& choice = data.mChooseJoker[static_cast<size_t>(idx)];
        for (size_t j = 0; j < choice.size() && j < jokers.size(); ++j) {
            jokers[j] =
                strategyUtil::AddExtensionData(strategyUtil::RemoveExtensionData(jokers[j]), choice[j]);
        }
        k = choice.size();
    }
    // The next jokers fill the gaps from low to high: gap at position g takes joker k + g.
    for (size_t g = 0; g < mEmpty_.size() && k + g < jokers.size(); ++g) {
        int32_t card = mSuit() * 16 + mEmpty_[g];
        jokers[k + g] =
            strategyUtil::AddExtensionData(strategyUtil::RemoveExtensionData(jokers[k + g]), card);
    }
}

}  // namespace poke

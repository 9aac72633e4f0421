#include "client/cards/CalcResult.h"

#include <algorithm>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
int32_t pointOf(const PokeData& p) {
    return std::min(p.mRank(), 10);
}
}  // namespace

CalcResult::CalcResult() {
    ENGINE_PATCH_CTOR("CalcResult.ctor", *this);
    mLis.reserve(8);
    mMarkedData.reserve(12);
    mDic_.reserve(12);
    mSpare_.reserve(8);
}

CalcResult::~CalcResult() {
    PokeData::ReleaseAll(mMarkedData);
}

PokeInnerData* CalcResult::mDic(int32_t tag) const {
    ENGINE_PATCH("CalcResult.mDic", ([](const poke::CalcResult& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::CalcResult::mDic(a0_);
                 }),
                 *this, tag);
    if (tag < 0 || static_cast<size_t>(tag) >= mDic_.size()) {
        return nullptr;
    }
    return mDic_[static_cast<size_t>(tag)];
}

void CalcResult::BuildDic() {
    ENGINE_PATCH("CalcResult.BuildDic",
                 ([](poke::CalcResult& s_) -> decltype(auto) { return s_.poke::CalcResult::BuildDic(); }),
                 *this);
    std::fill(mDic_.begin(), mDic_.end(), nullptr);
    for (auto& meld : mLis) {
        if (meld->mTag < 0) {
            continue;
        }
        auto tag = static_cast<size_t>(meld->mTag);
        if (tag >= mDic_.size()) {
            mDic_.resize(tag + 1, nullptr);
        }
        mDic_[tag] = meld.get();
    }
}

PokeInnerData& CalcResult::NewMeld(int32_t a, int32_t b, int32_t c) {
    ENGINE_PATCH("CalcResult.NewMeld",
                 ([](poke::CalcResult& s_, int32_t a0_, int32_t a1_, int32_t a2_) -> decltype(auto) {
                     return s_.poke::CalcResult::NewMeld(a0_, a1_, a2_);
                 }),
                 *this, a, b, c);
    std::unique_ptr<PokeInnerData> meld;
    if (mSpare_.empty()) {
        meld = std::make_unique<PokeInnerData>(a, b, c);
    } else {
        meld = std::move(mSpare_.back());
        mSpare_.pop_back();
        meld->Assign(a, b, c);
    }
    mLis.push_back(std::move(meld));
    return *mLis.back();
}

void CalcResult::RemoveMeld(size_t index) {
    ENGINE_PATCH("CalcResult.RemoveMeld", ([](poke::CalcResult& s_, size_t a0_) -> decltype(auto) {
                     return s_.poke::CalcResult::RemoveMeld(a0_);
                 }),
                 *this, index);
    if (index >= mLis.size()) {
        return;
    }
    mSpare_.push_back(std::move(mLis[index]));
    mLis.erase(mLis.begin() + static_cast<std::ptrdiff_t>(index));
}

int32_t CalcResult::GetMax() const {
    ENGINE_PATCH("CalcResult.GetMax",
                 ([](const poke::CalcResult& s_) -> decltype(auto) { return s_.poke::CalcResult::GetMax(); }),
                 *this);
    int32_t sum = 0;
    for (const auto& p : mMarkedData) {
        if (p->mTag == 0) {
            sum += std::clamp(p->mRank(), 1, 10);
        }
    }
    return sum;
}

bool CalcResult::isGen(int32_t p0_ /*value*/) const {
    ENGINE_PATCH("CalcResult.isGen", ([](const poke::CalcResult& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::CalcResult::isGen(a0_);
                 }),
                 *this, p0_);
    if (mMarkedData.size() < 11) {
        return false;
    }
    auto loose =
        std::count_if(mMarkedData.begin(), mMarkedData.end(), [](const auto& p) { return p->mTag == 0; });
    return loose <= 1;
}

bool CalcResult::isKike(int32_t& nowValue, int32_t& noTagMaxValue) const {
    ENGINE_PATCH("CalcResult.isKike",
                 ([](const poke::CalcResult& s_, int32_t& a0_, int32_t& a1_) -> decltype(auto) {
                     return s_.poke::CalcResult::isKike(a0_, a1_);
                 }),
                 *this, nowValue, noTagMaxValue);
    nowValue = 0;
    noTagMaxValue = 0;
    int count = 0;
    for (const auto& p : mMarkedData) {
        if (p->mTag == 0) {
            nowValue += pointOf(*p);
            noTagMaxValue = std::max(noTagMaxValue, pointOf(*p));
            ++count;
        }
    }
    return count >= 2 && nowValue - noTagMaxValue <= 10;
}

bool CalcResult::ThrowCard(int32_t& value, bool removeFromInner) {
    ENGINE_PATCH("CalcResult.ThrowCard(int32_t,bool)",
                 ([](poke::CalcResult& s_, int32_t& a0_, bool a1_) -> decltype(auto) {
                     return s_.poke::CalcResult::ThrowCard(a0_, a1_);
                 }),
                 *this, value, removeFromInner);
    return ThrowCard(mLis, mMarkedData, value, removeFromInner);
}

bool CalcResult::ThrowCard(std::vector<std::unique_ptr<PokeInnerData>>& innerL, const PokeList& markedArg,
                           int32_t& value, bool removeFromInner) {
    ENGINE_PATCH(
        "CalcResult.ThrowCard(vector<unique_ptr<PokeInnerData>>,PokeList,int32_t,bool)",
        ([](std::vector<std::unique_ptr<PokeInnerData>>& a0_, const poke::PokeList& a1_, int32_t& a2_,
            bool a3_) -> decltype(auto) { return poke::CalcResult::ThrowCard(a0_, a1_, a2_, a3_); }),
        innerL, markedArg, value, removeFromInner);
    if (markedArg.size() < 11) {
        return false;
    }
    const PokeData* best = nullptr;
    for (const auto& p : markedArg) {
        if (p->mTag == 0 && (best == nullptr || p->mRank() > best->mRank())) {
            best = p.get();
        }
    }
    if (best != nullptr) {
        value = best->mValue;
        return true;
    }
    int32_t found = -1;
    for (const auto& meld : innerL) {
        if (meld->mPokes().size() <= 3) {
            continue;
        }
        for (int32_t v : meld->mPokes()) {
            if (found < 0 || (v & 15) > (found & 15)) {
                found = v;
            }
        }
    }
    value = found;
    if (found >= 0 && removeFromInner) {
        for (auto& meld : innerL) {
            auto& pokes = meld->mPokes();
            auto it = std::find(pokes.begin(), pokes.end(), found);
            if (it != pokes.end()) {
                pokes.erase(it);
                break;
            }
        }
    }
    return true;
}

void CalcResult::Dispose() {
    ENGINE_PATCH("CalcResult.Dispose",
                 ([](poke::CalcResult& s_) -> decltype(auto) { return s_.poke::CalcResult::Dispose(); }),
                 *this);
    PokeData::ReleaseAll(mMarkedData);
    ClearMelds();
}

void CalcResult::ClearMelds() {
    ENGINE_PATCH("CalcResult.ClearMelds",
                 ([](poke::CalcResult& s_) -> decltype(auto) { return s_.poke::CalcResult::ClearMelds(); }),
                 *this);
    while (!mLis.empty()) {
        RemoveMeld(mLis.size() - 1);
    }
    std::fill(mDic_.begin(), mDic_.end(), nullptr);
}

}  // namespace poke

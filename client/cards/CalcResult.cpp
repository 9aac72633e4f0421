/*
 * Keeps the melds and the tagged cards of a pass and answers questions about them, with tag 0
 * marking a card that lies in no meld. mLis owns the melds while mDic_ holds plain pointers to
 * them, so BuildDic has to run after melds or tags change and before mDic is asked. Melds taken
 * out move to mSpare_, from which NewMeld refills them. The point counts and ThrowCard read the
 * tags in mMarkedData, which must be set by then.
 */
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
    ENGINE_SLOT_CTOR(CalcResult);
    mLis.reserve(8);
    mMarkedData.reserve(12);
    mDic_.reserve(12);
    mSpare_.reserve(8);
}

CalcResult::~CalcResult() {
    PokeData::ReleaseAll(mMarkedData);
}

PokeInnerData* CalcResult::mDic(int32_t tag) const {
    ENGINE_SLOT(CalcResult, mDic, tag);
    if (tag < 0 || static_cast<size_t>(tag) >= mDic_.size()) {
        return nullptr;
    }
    return mDic_[static_cast<size_t>(tag)];
}

// The old entries are nulled first so that a tag no longer in use yields none, and the map grows
// to the highest tag seen. If two melds carry the same tag, the later one in mLis wins.
void CalcResult::BuildDic() {
    ENGINE_SLOT(CalcResult, BuildDic);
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
    ENGINE_SLOT(CalcResult, NewMeld, a, b, c);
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
    ENGINE_SLOT(CalcResult, RemoveMeld, index);
    if (index >= mLis.size()) {
        return;
    }
    mSpare_.push_back(std::move(mLis[index]));
    // Later melds move down one place, so a loop that removes by index has to allow for it.
    mLis.erase(mLis.begin() + static_cast<std::ptrdiff_t>(index));
}

int32_t CalcResult::GetMax() const {
    ENGINE_SLOT(CalcResult, GetMax);
    int32_t sum = 0;
    for (const auto& p : mMarkedData) {
        if (p->mTag == 0) {
            sum += std::clamp(p->mRank(), 1, 10);
        }
    }
    return sum;
}

bool CalcResult::isGen(int32_t p0_ /*value*/) const {
    ENGINE_SLOT(CalcResult, isGen, p0_);
    if (mMarkedData.size() < 11) {
        return false;
    }
    auto loose =
        std::count_if(mMarkedData.begin(), mMarkedData.end(), [](const auto& p) { return p->mTag == 0; });
    return loose <= 1;
}

bool CalcResult::isKike(int32_t& nowValue, int32_t& noTagMaxValue) const {
    ENGINE_SLOT(CalcResult, isKike, nowValue, noTagMaxValue);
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
    // Loose cards of rank 13, 4 and 3 count 10 + 4 + 3 = 17; without the highest, 7 remain, which
    // passes.
    return count >= 2 && nowValue - noTagMaxValue <= 10;
}

bool CalcResult::ThrowCard(int32_t& value, bool removeFromInner) {
    ENGINE_SLOT_OVERLOAD(CalcResult, ThrowCard, "(int32_t,bool)", value, removeFromInner);
    return ThrowCard(mLis, mMarkedData, value, removeFromInner);
}

bool CalcResult::ThrowCard(std::vector<std::unique_ptr<PokeInnerData>>& innerL, const PokeList& markedArg,
                           int32_t& value, bool removeFromInner) {
    ENGINE_SLOT_STATIC_OVERLOAD(CalcResult, ThrowCard, "(vector<unique_ptr<PokeInnerData>>,PokeList,int32_t,bool)", innerL, markedArg, value, removeFromInner);
    if (markedArg.size() < 11) {
        return false;
    }
    const PokeData* best = nullptr;
    for (const auto& p : markedArg) {
        // The strict comparison keeps the first of several loose cards that share the highest
        // rank.
        if (p->mTag == 0 && (best == nullptr || p->mRank() > best->mRank())) {
            best = p.get();
        }
    }
    if (best != nullptr) {
        value = best->mValue;
        return true;
    }
    // With no loose card, a meld longer than three can give one up and still hold three. The low
    // four bits of a value are its rank, and found stays -1 if there is no such meld.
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
    ENGINE_SLOT(CalcResult, Dispose);
    PokeData::ReleaseAll(mMarkedData);
    ClearMelds();
}

void CalcResult::ClearMelds() {
    ENGINE_SLOT(CalcResult, ClearMelds);
    while (!mLis.empty()) {
        RemoveMeld(mLis.size() - 1);
    }
    // The melds now among the spares will be refilled with other cards, so no tag may still lead
    // to them.
    std::fill(mDic_.begin(), mDic_.end(), nullptr);
}

}  // namespace poke

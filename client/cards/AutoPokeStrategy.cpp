/*
 * Arranges a hand by trying three groupings and keeping the one with the lowest GetMax(). Each
 * pass copies the hand into its own result, marks melds in a different order, then offers the
 * leftover cards to the melds found. The passes share the scratch vectors mTmp and mTmp1, so they
 * must run one after another.
 */
#include "client/cards/AutoPokeStrategy.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

AutoPokeStrategy::AutoPokeStrategy(int32_t canKikeVal) : PokeStrategy(canKikeVal) {
    ENGINE_SLOT_CTOR(AutoPokeStrategy, canKikeVal);
    mTmp.reserve(12);
    mTmp1.reserve(12);
}

// MarkTHS picks first here and MarkSame works on what is left. `reverse` hands MarkTHS the
// value-sorted cards back to front, so the two variants may settle on different melds.
CalcResult& AutoPokeStrategy::ConnectSame(bool reverse, CalcResult& ori) {
    ENGINE_SLOT(AutoPokeStrategy, ConnectSame, reverse, ori);
    // The result objects are reused by every Sort(), so melds of the previous run must go first.
    ori.ClearMelds();
    CopyOri(ori.mMarkedData);
    PokeList& copy = ori.mMarkedData;
    SortValue(copy);
    if (reverse) {
        std::reverse(copy.begin(), copy.end());
    }
    BeginMark();
    MarkTHS(copy, ori);
    SortNoTag(copy, true);
    MarkSame(copy, ori);
    EndMark();
    Union(copy, ori);
    ori.BuildDic();
    return ori;
}

// The opposite priority to ConnectSame: MarkSame picks first, then the untagged cards are sorted
// by value for MarkTHS.
CalcResult& AutoPokeStrategy::SameConnect(bool p0_ /*reverse*/, CalcResult& ori) {
    ENGINE_SLOT(AutoPokeStrategy, SameConnect, p0_, ori);
    ori.ClearMelds();
    CopyOri(ori.mMarkedData);
    PokeList& copy = ori.mMarkedData;
    SortRank(copy);
    BeginMark();
    MarkSame(copy, ori);
    SortNoTag(copy, false);
    MarkTHS(copy, ori);
    EndMark();
    Union(copy, ori);
    ori.BuildDic();
    return ori;
}

// Moves tagged cards to the front in their existing order and sorts only the rest. Entries must
// not be null on entry; those moved out by the first loop become null, which is how the second
// loop finds the remainder.
void AutoPokeStrategy::SortNoTag(PokeList& poke, bool bySame) {
    ENGINE_SLOT(AutoPokeStrategy, SortNoTag, poke, bySame);
    mTmp1.clear();
    for (auto& p : poke) {
        if (p->mTag != 0) {
            mTmp1.push_back(std::move(p));
        }
    }
    // Kept as a count because the pushes below may reallocate and invalidate an iterator.
    size_t tagged = mTmp1.size();
    for (auto& p : poke) {
        if (p) {
            mTmp1.push_back(std::move(p));
        }
    }
    auto loose = mTmp1.begin() + static_cast<std::ptrdiff_t>(tagged);
    if (bySame) {
        std::sort(loose, mTmp1.end(), [](const auto& a, const auto& b) { return a->mRank() < b->mRank(); });
    } else {
        std::sort(loose, mTmp1.end(), [](const auto& a, const auto& b) { return a->mValue < b->mValue; });
    }
    poke.swap(mTmp1);
    mTmp1.clear();
}

void AutoPokeStrategy::Union(PokeList& l, CalcResult& info) {
    ENGINE_SLOT(AutoPokeStrategy, Union, l, info);
    mTmp.clear();
    for (auto& p : l) {
        if (p->mTag == 0) {
            // Borrowed pointers: the cards stay owned by `l`.
            mTmp.push_back(p.get());
        }
    }
    UnionNoConnectPoke(mTmp, info);
}

// Connect melds are offered the loose cards before any same meld, whatever their order in mLis.
void AutoPokeStrategy::UnionNoConnectPoke(const std::vector<PokeData*>& noConnectPoke, CalcResult& info) {
    ENGINE_SLOT_STATIC(AutoPokeStrategy, UnionNoConnectPoke, noConnectPoke, info);
    for (auto& meld : info.mLis) {
        if (meld->mType() == ePokeConnectType::eConnect) {
            meld->UnionListPoke(noConnectPoke);
        }
    }
    for (auto& meld : info.mLis) {
        if (meld->mType() == ePokeConnectType::eSame) {
            meld->UnionListPoke(noConnectPoke);
        }
    }
}

// Puts the cards in meld order, followed by the others in their old order: values [3, 9, 5, 7, 6]
// with a meld 5, 6, 7 become [5, 6, 7, 3, 9].
void AutoPokeStrategy::MoveTagedFront(PokeList& l, const CalcResult& info) {
    ENGINE_SLOT(AutoPokeStrategy, MoveTagedFront, l, info);
    mTmp1.clear();
    for (const auto& meld : info.mLis) {
        for (int32_t v : meld->mPokes()) {
            // Cards already moved out are null and skipped, so a value that occurs twice takes a
            // different card each time.
            auto it = std::find_if(l.begin(), l.end(), [v](const auto& p) { return p && p->mValue == v; });
            if (it == l.end()) {
                CustomDebug::LogError("big error");
                continue;
            }
            mTmp1.push_back(std::move(*it));
        }
    }
    for (auto& p : l) {
        if (p) {
            mTmp1.push_back(std::move(p));
        }
    }
    l.swap(mTmp1);
    mTmp1.clear();
}

void AutoPokeStrategy::Sort(bool p0_ /*moveToLeft*/) {
    ENGINE_SLOT(AutoPokeStrategy, Sort, p0_);
    mBestResult_ = nullptr;
    // A braced list is evaluated left to right, so the passes finish in this order.
    CalcResult* passes[] = {&ConnectSame(false, mPasses_[0]), &ConnectSame(true, mPasses_[1]),
                            &SameConnect(false, mPasses_[2])};
    int32_t best = 0;
    for (CalcResult* r : passes) {
        int32_t max = r->GetMax();
        // The strict comparison lets the earlier pass win a tie: maxima of 20, 15 and 15 select
        // the second. The chosen pointer refers into mPasses_, so the next Sort() overwrites what
        // it shows.
        if (mBestResult_ == nullptr || max < best) {
            mBestResult_ = r;
            best = max;
        }
    }
    MoveTagedFront(mBestResult_->mMarkedData, *mBestResult_);
    SetTag(mBestResult_->mMarkedData, true);
}

}  // namespace poke

/*
 * Marks the hand in four passes, runs first or sets first and each in both directions, and keeps
 * the pass with the smallest GetMax. Each pass fills its own result slot, and the winner's marked
 * cards go to SetTag. mBestResult_ points into those slots, so the next Sort overwrites what it
 * refers to.
 */
#include "client/cards/PosPokeStrategy.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

CalcResult& PosPokeStrategy::Pass(bool setsFirst, bool reverse, CalcResult& ori) {
    ENGINE_SLOT(PosPokeStrategy, Pass, setsFirst, reverse, ori);
    ori.ClearMelds();
    CopyOri(ori.mMarkedData);
    PokeList& copy = ori.mMarkedData;
    if (reverse) {
        std::reverse(copy.begin(), copy.end());
    }
    BeginMark();
    // The kind marked first has first claim on cards that could serve both a run and a set.
    if (setsFirst) {
        MarkSame(copy, ori);
        MarkTHS(copy, ori);
    } else {
        MarkTHS(copy, ori);
        MarkSame(copy, ori);
    }
    EndMark();
    // Union finds melds by tag through mDic, so this has to come between marking and Union.
    ori.BuildDic();
    Union(copy, ori);
    return ori;
}

CalcResult& PosPokeStrategy::ConnectSame(bool reverse, CalcResult& ori) {
    ENGINE_SLOT(PosPokeStrategy, ConnectSame, reverse, ori);
    return Pass(false, reverse, ori);
}

CalcResult& PosPokeStrategy::SameConnect(bool reverse, CalcResult& ori) {
    ENGINE_SLOT(PosPokeStrategy, SameConnect, reverse, ori);
    return Pass(true, reverse, ori);
}

void PosPokeStrategy::Union(PokeList& l, const CalcResult& info) {
    ENGINE_SLOT_STATIC(PosPokeStrategy, Union, l, info);
    for (size_t i = 1; i < l.size(); ++i) {
        PokeData& prev = *l[i - 1];
        PokeData& cur = *l[i];
        // Only an untagged card right behind a tagged one is tried. A card that is taken becomes
        // the next prev, so tags 1,1,0,0 can grow to 1,1,1,1, while a refused card ends the
        // growth.
        if (cur.mTag != 0 || prev.mTag == 0) {
            continue;
        }
        PokeInnerData* meld = info.mDic(prev.mTag);
        if (meld == nullptr) {
            CustomDebug::LogError("tag " + std::to_string(prev.mTag) + " has no meld");
            continue;
        }
        if (meld->RightUnion(cur.mValue)) {
            cur.mTag = meld->mTag;
        }
    }
}

std::string PosPokeStrategy::DebugRes(const PokeList& l) {
    ENGINE_SLOT_STATIC(PosPokeStrategy, DebugRes, l);
    std::string text = ".......step result:";
    for (const auto& p : l) {
        text += std::to_string(p->mTag);
    }
    text += "........";
    CustomDebug::Log(text);
    return text;
}

void PosPokeStrategy::Sort(bool moveToLeft) {
    ENGINE_SLOT(PosPokeStrategy, Sort, moveToLeft);
    mBestResult_ = nullptr;
    CalcResult* passes[] = {&ConnectSame(false, mTmp_[0]), &ConnectSame(true, mTmp_[1]),
                            &SameConnect(false, mTmp_[2]), &SameConnect(true, mTmp_[3])};
    int32_t best = 0;
    for (CalcResult* r : passes) {
        // The null test admits the first pass, so the initial 0 in best is never compared. Maxima
        // of 20, 15, 15, 30 choose the second pass.
        int32_t max = r->GetMax();
        // Strictly smaller only: the earliest pass wins ties.
        if (mBestResult_ == nullptr || max < best) {
            mBestResult_ = r;
            best = max;
        }
    }
    SetTag(mBestResult_->mMarkedData, moveToLeft);
}

}  // namespace poke

/*
 * Handles a run already on the table. SetData loads its cards and finds the ranks at both ends,
 * Connect admits only selected cards of the same suit, and eatCard lists the cards that could
 * extend either end. eatCard relies on the ends and suit that SetData stored.
 */
#include "client/cards/RummyRunLinked.h"

#include <algorithm>

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RummyRunLinked::RummyRunLinked() {
    ENGINE_SLOT_CTOR(RummyRunLinked);
    mOri_.reserve(13);
}

void RummyRunLinked::CacheInit() {
    ENGINE_SLOT_OVERRIDE(RummyRunLinked, poke::RunLinked, CacheInit);
    RunLinked::CacheInit();
    mOri_.clear();
    mLinkMin = mLinkMax = 0;
    mSuit_ = 0;
}

void RummyRunLinked::CacheDispose() {
    ENGINE_SLOT_OVERRIDE(RummyRunLinked, poke::ICustomCache, CacheDispose);
    mOri_.clear();
}

bool RummyRunLinked::Connect(RummySeleData& data) {
    ENGINE_SLOT_OVERRIDE(RummyRunLinked, poke::RunLinked, Connect, data);
    // Jokers are not counted as a suit, so a selection without natural cards goes straight to the
    // base check.
    if (!data.mSuitCount.empty() &&
        (data.mSuitCount.size() != 1 || data.mSuitCount.begin()->first != mSuit_)) {
        return false;
    }
    return RunLinked::Connect(data);
}

void RummyRunLinked::Sort(std::vector<int32_t>& data) {
    ENGINE_SLOT_STATIC(RummyRunLinked, Sort, data);
    std::sort(data.begin(), data.end(), [](int32_t a, int32_t b) { return getRank(a) < getRank(b); });
}

void RummyRunLinked::SetData(int32_t suit, const RankRow& rankArr, const std::vector<int32_t>& data) {
    ENGINE_SLOT(RummyRunLinked, SetData, suit, rankArr, data);
    mRankArr_ = rankArr;
    mOri_.assign(data.begin(), data.end());
    Sort(mOri_);
    // Both ends are read from the sorted list, so 6,4,5 gives 4 and 6. An empty list leaves the
    // previous ends in place.
    if (!mOri_.empty()) {
        mLinkMin = getRank(mOri_.front());
        mLinkMax = getRank(mOri_.back());
    }
    mSuit_ = suit;
}

void RummyRunLinked::eatCard(const SuitRankTable& suitRank, const RankCards& p1_ /*rankCount*/,
                             const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) {
    ENGINE_SLOT_OVERRIDE(RummyRunLinked, poke::RunLinked, eatCard, suitRank, p1_, jokers, jokerCount, list);
    // The suit is 0 after CacheInit, so a run without data offers nothing; the check also guards
    // the row index.
    if (mSuit_ < 1 || mSuit_ > 4) {
        return;
    }
    const RankRow& row = suitRank[static_cast<size_t>(mSuit_)];
    // Clamping keeps the joker index below in range: a count of 3 with two jokers gives 2.
    const int32_t budget = std::clamp(jokerCount, 0, static_cast<int32_t>(jokers.size()));
    // Each direction gets the whole budget; a missing card takes a joker from the end of it.
    auto offer = [&](int32_t from, int32_t step) {
        CardList taken = ListPool<int32_t>::Get();
        int32_t left = budget;
        // For a run 5-7 with 8 and 10 in the row and one joker, the upward walk takes 8, the joker
        // for 9, then 10, and stops at 11.
        for (int32_t r = from; r >= 1 && r <= 13; r += step) {
            int32_t card = row[static_cast<size_t>(r)];
            if (card != -1) {
                taken->push_back(card);
            } else if (left > 0) {
                taken->push_back(jokers[static_cast<size_t>(left - 1)]);
                --left;
            } else {
                break;
            }
        }
        if (!taken->empty()) {
            list.push_back(std::move(taken));
        }
    };
    // An end at rank 1 or 13 starts its walk outside the range, so nothing is added for that side.
    offer(mLinkMin - 1, -1);
    offer(mLinkMax + 1, +1);
}

}  // namespace poke

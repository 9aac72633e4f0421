/*
 * Handles a set already on the table: SetData stores its rank and cards, Connect compares the
 * selection with that rank, and eatCard offers what could be added as a single list.
 */
#include "client/cards/RummySetLinked.h"

#include <algorithm>

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RummySetLinked::RummySetLinked() {
    ENGINE_SLOT_CTOR(RummySetLinked);
    mOri_.reserve(10);
}

bool RummySetLinked::Connect(RummySeleData& data) {
    ENGINE_SLOT_OVERRIDE(RummySetLinked, poke::SetLinked, Connect, data);
    if (data.mRankCount.size() > 1) {
        return false;
    }
    // No natural card means no rank to compare, so jokers alone fit a set of any rank.
    if (data.mRankCount.empty()) {
        return true;
    }
    return data.mRankCount.begin()->first == mRank_;
}

void RummySetLinked::SetData(const std::vector<int32_t>& ori, int32_t rank) {
    ENGINE_SLOT(RummySetLinked, SetData, ori, rank);
    mRank_ = rank;
    mOri_.assign(ori.begin(), ori.end());
}

void RummySetLinked::eatCard(const SuitRankTable& p0_ /*suitRank*/, const RankCards& rankCount,
                             const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) {
    ENGINE_SLOT_OVERRIDE(RummySetLinked, poke::SetLinked, eatCard, p0_, rankCount, jokers, jokerCount, list);
    if (mRank_ < 1 || mRank_ > 13) {
        return;
    }
    const auto& naturals = rankCount[static_cast<size_t>(mRank_)];
    const int32_t budget = std::clamp(jokerCount, 0, static_cast<int32_t>(jokers.size()));
    // Returning here keeps an empty list out of the offers.
    if (naturals.empty() && budget <= 0) {
        return;
    }
    CardList offer = ListPool<int32_t>::Get();
    offer->insert(offer->end(), naturals.begin(), naturals.end());
    // The clamped budget keeps this range inside jokers. Two naturals and a budget of 1 make an
    // offer of three cards.
    offer->insert(offer->end(), jokers.begin(), jokers.begin() + budget);
    list.push_back(std::move(offer));
}

}  // namespace poke

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/ListPool.h"

namespace poke {

// A row of a hand or meld by rank: entry r holds the card of rank r, -1 when empty.
using RankRow = std::array<int32_t, 14>;
using CardList = ListPool<int32_t>::List;
// Lists of card values handed out by the list pool; dropping one returns it.
using CardLists = std::vector<CardList>;

// Static helpers of the meld engines of Rummy 500 and Malay rummy: the
// represented card of a laid joker, real rank and suit, the 54-card set id and
// the run arithmetic on rank rows. Main thread only; the scratch rows are shared.
class strategyUtil {
public:
    enum class ePreState : int32_t { eNone = 0, ePreHas = 1, ePreNone = 2 };

    static RankRow mRankArr;

    static constexpr int32_t AddExtensionData(int32_t v, int32_t ex) { return v | (ex << 9); }
    static constexpr int32_t GetExtensionData(int32_t v) { return v >> 9; }
    static constexpr int32_t RemoveExtensionData(int32_t v) { return v & 511; }
    // In place; returns the list, or none for a missing one.
    static std::vector<int32_t>* RemoveExtensionDatas(std::vector<int32_t>* list);

    static int32_t GetRealPreData(int32_t v);
    static GinPokeData GetRealPrePokeData(const GinPokeData& record);
    static int32_t GetRealRank(const GinPokeData& record);
    static int32_t GetRealSuit(const GinPokeData& record);
    static int32_t GetRealRank(int32_t value);
    static int32_t GetRealSuit(int32_t value);

    // Bit of a card among the 54 of one deck: printed jokers 0 and 1, then
    // clubs, diamonds, spades, hearts from the ace; -1 for any other value.
    static int32_t mCardMove_(int32_t card);
    // 0 (logged) for a value outside the 54.
    static uint64_t GetCardMoveMask(int32_t card);
    // The same id for the same cards in any order; 0 for a missing list.
    static uint64_t GetListId(const std::vector<int32_t>* list);

    // The meld's row plus the selection's natural cards; false on a rank clash
    // (or a card whose rank is no rank).
    static bool SetRankArray(RankRow& rankArr, const RankRow& linked_rank, const std::vector<int32_t>& normal,
                             int32_t& min, int32_t& max);
    // The inner gaps of a row, ascending; leading and trailing empties are no gaps.
    static std::vector<int32_t>& CheckInnerEmpty(const RankRow& skin, std::vector<int32_t>& list);

    // Every maximal stretch of at least sucInt cards, as new pooled lists.
    static void GetLinked(const RankRow& skin, CardLists& list, int32_t sucInt);
    // Candidate joker ranks for `count` jokers; valid until the next call.
    static const CardLists& Insert2Empty(const RankRow& skin, int32_t count);
    // Returns every inner list to the pool and empties the list.
    static void ReleaseListListInnerList(CardLists* list);

private:
    static CardLists mLinkEmpty_;
};

}  // namespace poke

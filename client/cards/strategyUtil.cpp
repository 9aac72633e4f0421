/*
 * Does the card arithmetic for melds on cards packed into integers: rank in the low four bits,
 * suit in the three above, and the card a joker represents from bit 9 up. One group of functions
 * unpacks such values and turns lists of them into 64-bit set ids. The other works on rows indexed
 * by rank, where -1 marks an empty rank, to merge cards, find gaps and runs, and propose ranks for
 * jokers. Insert2Empty returns a shared list that its next call overwrites.
 */
#include "client/cards/strategyUtil.h"

#include <climits>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Filled with -1 because the row functions treat only that value as empty; a zero would count as a
// card.
RankRow strategyUtil::mRankArr = [] {
    RankRow r;
    r.fill(-1);
    return r;
}();
CardLists strategyUtil::mLinkEmpty_;

std::vector<int32_t>* strategyUtil::RemoveExtensionDatas(std::vector<int32_t>* list) {
    ENGINE_SLOT_STATIC(strategyUtil, RemoveExtensionDatas, list);
    if (list == nullptr) {
        return nullptr;
    }
    for (int32_t& v : *list) {
        v = RemoveExtensionData(v);
    }
    return list;
}

int32_t strategyUtil::GetRealPreData(int32_t v) {
    ENGINE_SLOT_STATIC(strategyUtil, GetRealPreData, v);
    // A value with suit bits stands for itself, such as 0x25. A joker has none: 1 carrying 0x25 is
    // stored as 0x4A01, its suit bits read 0, and shifting by 9 gives back 0x25.
    return ((v >> 4) & 7) != 0 ? v : GetExtensionData(v);
}

GinPokeData strategyUtil::GetRealPrePokeData(const GinPokeData& record) {
    ENGINE_SLOT_STATIC(strategyUtil, GetRealPrePokeData, record);
    if (record.mSuit != 0) {
        return GinPokeData(record.mValue, -1);
    }
    return GinPokeData(GetExtensionData(record.mValue), -1);
}

int32_t strategyUtil::GetRealRank(int32_t value) {
    ENGINE_SLOT_STATIC_OVERLOAD(strategyUtil, GetRealRank, "(int32_t)", value);
    return GetRealPreData(value) & 15;
}
int32_t strategyUtil::GetRealSuit(int32_t value) {
    ENGINE_SLOT_STATIC_OVERLOAD(strategyUtil, GetRealSuit, "(int32_t)", value);
    return (GetRealPreData(value) >> 4) & 7;
}
int32_t strategyUtil::GetRealRank(const GinPokeData& record) {
    ENGINE_SLOT_STATIC_OVERLOAD(strategyUtil, GetRealRank, "(GinPokeData)", record);
    // Only mValue is used here, whereas GetRealPrePokeData decides by mSuit.
    return GetRealRank(record.mValue);
}
int32_t strategyUtil::GetRealSuit(const GinPokeData& record) {
    ENGINE_SLOT_STATIC_OVERLOAD(strategyUtil, GetRealSuit, "(GinPokeData)", record);
    return GetRealSuit(record.mValue);
}

int32_t strategyUtil::mCardMove_(int32_t card) {
    ENGINE_SLOT_STATIC(strategyUtil, mCardMove_, card);
    // Jokers must be handled before the range check, which would reject them for having suit 0.
    if (card == 1 || card == 2) {
        return card - 1;
    }
    int32_t suit = (card >> 4) & 7;
    int32_t rank = card & 15;
    // The limit of 127 matters because masking hides higher bits: 0x91 would otherwise pass as
    // suit 1, rank 1.
    if (card < 0 || card > 127 || suit < 1 || suit > 4 || rank < 1 || rank > 13) {
        return -1;
    }
    // Each suit takes 13 bits after the two jokers: 0x11 gives 2 and 0x4D gives 2 + 39 + 12 = 53.
    return 2 + (suit - 1) * 13 + (rank - 1);
}

uint64_t strategyUtil::GetCardMoveMask(int32_t card) {
    ENGINE_SLOT_STATIC(strategyUtil, GetCardMoveMask, card);
    // The mask drops the represented card, so a laid joker such as 0x4A01 sets the bit of the
    // plain joker 1.
    int32_t bit = mCardMove_(card & 511);
    if (bit < 0) {
        CustomDebug::LogError("不存在这样的卡牌:" + std::to_string(card));
        return 0;
    }
    return uint64_t{1} << bit;
}

uint64_t strategyUtil::GetListId(const std::vector<int32_t>* list) {
    ENGINE_SLOT_STATIC(strategyUtil, GetListId, list);
    if (list == nullptr) {
        return 0;
    }
    uint64_t id = 0;
    for (int32_t v : *list) {
        // Bits are combined with OR, so a repeated card leaves the id unchanged and a value
        // outside the deck adds nothing.
        id |= GetCardMoveMask(v);
    }
    return id;
}

bool strategyUtil::SetRankArray(RankRow& rankArr, const RankRow& linked_rank,
                                const std::vector<int32_t>& normal, int32_t& min, int32_t& max) {
    ENGINE_SLOT_STATIC(strategyUtil, SetRankArray, rankArr, linked_rank, normal, min, max);
    // These extremes remain when neither the row nor the selection holds a card, so min > max
    // means empty.
    min = INT_MAX;
    max = INT_MIN;
    rankArr[0] = -1;
    for (int32_t r = 1; r <= 13; ++r) {
        rankArr[static_cast<size_t>(r)] = linked_rank[static_cast<size_t>(r)];
        if (rankArr[static_cast<size_t>(r)] != -1) {
            min = std::min(min, r);
            max = std::max(max, r);
        }
    }
    for (int32_t card : normal) {
        int32_t r = card & 15;
        if (r < 1 || r > 13 || rankArr[static_cast<size_t>(r)] != -1) {
            // On failure rankArr, min and max keep what was merged so far, so callers must not use
            // them as a finished row.
            return false;
        }
        rankArr[static_cast<size_t>(r)] = card;
        min = std::min(min, r);
        max = std::max(max, r);
    }
    return true;
}

std::vector<int32_t>& strategyUtil::CheckInnerEmpty(const RankRow& skin, std::vector<int32_t>& list) {
    ENGINE_SLOT_STATIC(strategyUtil, CheckInnerEmpty, skin, list);
    bool seenTaken = false;
    // Starting at the current size keeps whatever the caller already had in the list. With ranks
    // 3, 6 and 9 taken, 4, 5, 7 and 8 are appended; 10 to 13 are collected too, then cut off by
    // the final resize.
    size_t stretchStart = list.size();
    for (int32_t r = 1; r <= 13; ++r) {
        if (skin[static_cast<size_t>(r)] == -1) {
            if (seenTaken) {
                list.push_back(r);
            }
            continue;
        }
        // A taken rank closes the stretch collected since the last one.
        seenTaken = true;
        stretchStart = list.size();
    }
    // The trailing stretch has no taken rank after it.
    list.resize(stretchStart);
    return list;
}

void strategyUtil::GetLinked(const RankRow& skin, CardLists& list, int32_t sucInt) {
    ENGINE_SLOT_STATIC(strategyUtil, GetLinked, skin, list, sucInt);
    CardList run = ListPool<int32_t>::Get();
    auto emit = [&]() {
        // The test for an empty run matters when sucInt is 0 or less, where every empty rank would
        // otherwise add an empty list.
        if (static_cast<int32_t>(run->size()) >= sucInt && !run->empty()) {
            list.push_back(std::move(run));
            run = ListPool<int32_t>::Get();
        } else {
            run->clear();
        }
    };
    for (int32_t r = 1; r <= 13; ++r) {
        int32_t v = skin[static_cast<size_t>(r)];
        if (v == -1) {
            emit();
            continue;
        }
        run->push_back(v);
        // No empty rank follows 13, so a run that reaches it has to be closed here.
        if (r == 13) {
            emit();
        }
    }
}

const CardLists& strategyUtil::Insert2Empty(const RankRow& skin, int32_t count) {
    ENGINE_SLOT_STATIC(strategyUtil, Insert2Empty, skin, count);
    mLinkEmpty_.clear();
    static std::vector<int32_t> empties = [] {
        std::vector<int32_t> e;
        e.reserve(14);
        return e;
    }();
    empties.clear();
    // Returning early also protects need - 1 below, which would wrap around for a count of 0.
    if (count < 1) {
        return mLinkEmpty_;
    }
    const auto need = static_cast<size_t>(count);
    // The last rank a candidate was built around. With 5 and 7 taken and one joker, rank 6 follows
    // one block and precedes the next, yet is proposed once.
    int32_t anchor = -1;
    int prev = 0;  // 0 nothing yet, 1 empty, 2 taken
    // With 5 and 6 taken and two jokers, reaching 5 yields {4, 3} and reaching 7 yields {7, 4}. A
    // row with no cards, or with no empty rank, yields nothing.
    for (int32_t i = 1; i <= 13; ++i) {
        bool empty = skin[static_cast<size_t>(i)] == -1;
        if (empty && prev == 2 && i != anchor && empties.size() >= need - 1) {
            // Jokers just after a block, the rest in the latest earlier gaps.
            CardList c = ListPool<int32_t>::Get();
            c->push_back(i);
            for (size_t k = 0; k + 1 < need; ++k) {
                c->push_back(empties[empties.size() - 1 - k]);
            }
            mLinkEmpty_.push_back(std::move(c));
            anchor = i;
        } else if (!empty && prev == 1 && empties.size() >= need && empties.back() != anchor) {
            // Jokers just before a block.
            CardList c = ListPool<int32_t>::Get();
            for (size_t k = 0; k < need; ++k) {
                c->push_back(empties[empties.size() - 1 - k]);
            }
            mLinkEmpty_.push_back(std::move(c));
            anchor = empties.back();
        }
        if (empty) {
            empties.push_back(i);
        }
        prev = empty ? 1 : 2;
    }
    return mLinkEmpty_;
}

void strategyUtil::ReleaseListListInnerList(CardLists* list) {
    ENGINE_SLOT_STATIC(strategyUtil, ReleaseListListInnerList, list);
    if (list != nullptr) {
        list->clear();
    }
}

}  // namespace poke

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/core/ICustomCache.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Span checks of the grouping search: from an anchor card, how far a group of
// one kind reaches to the left and right among neighbouring cards of the hand.
// The hand is never reordered. Main thread only (shared scratch state).
class NGroupUtil {
public:
    static constexpr int32_t eLeftCheck = 1;
    static constexpr int32_t eRightCheck = 2;
    static constexpr int32_t eBothCheck = 3;

    // (index, expected value) -> the value the checks see at that index.
    using CardGet = std::function<int32_t(int32_t idx, int32_t expected)>;

    // Bounds of one search and its two card readers; pooled.
    class NGroupPara : public ICustomCache {
    public:
        int32_t mMinIdx = 0;
        int32_t mMaxIdx = 0;
        CardGet mGet;
        CardGet mJokerSamePureGet;

        void ParaSet(int32_t min, int32_t max, CardGet get, CardGet pureGet);
        void CacheInit() override;
        void CacheDispose() override;
    };

    // A card is a joker by the default joker rank: printed (suit 0) or wild.
    static bool IsJokerValue(int32_t v) {
        ENGINE_SLOT_STATIC(NGroupUtil, IsJokerValue, v);
        return GinPokeUtil::GetSuit(v) == 0 || GinPokeUtil::GetRank(v) == GinPokeData::GetDefalutJokerV();
    }
    // Card arithmetic, constexpr like GinPokeUtil's.
    static constexpr bool IsPrintedJoker(int32_t v) { return GinPokeUtil::GetSuit(v) == 0; }

    // Walks left from idx - 1 down to minIdx while check(i, getFunc(i, expectV(i)))
    // holds; lIdx = leftmost index that passed, or idx.
    template <typename Check, typename Expect>
    static void leftCheck(Check&& check, Expect&& expectV, int32_t idx, int32_t& lIdx, int32_t minIdx,
                          const CardGet& getFunc) {
        lIdx = idx;
        for (int32_t i = idx - 1; i >= minIdx; --i) {
            const int32_t e = expectV(i);
            const int32_t x = getFunc(i, e);
            if (!check(i, x)) break;
            lIdx = i;
        }
    }

    template <typename Check, typename Expect>
    static void rightCheck(Check&& check, Expect&& expectV, int32_t idx, int32_t& rIdx, int32_t maxIdx,
                           const CardGet& getFunc) {
        rIdx = idx;
        for (int32_t i = idx + 1; i <= maxIdx; ++i) {
            const int32_t e = expectV(i);
            const int32_t x = getFunc(i, e);
            if (!check(i, x)) break;
            rIdx = i;
        }
    }

    static void jokerPure(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir, const NGroupPara& para);
    static void samePure(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir, const NGroupPara& para);
    static void RunCheck(int32_t suit, int32_t rank, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
                         bool increase, const NGroupPara& para);
    static void SetCheck(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir, const NGroupPara& para);

    // Whole-stretch tests over card[min..max].
    static bool isJokerPure(std::span<const int32_t> card, int32_t min, int32_t max);
    static bool isSamePure(std::span<const int32_t> card, int32_t min, int32_t max);
    // ePureRun, eRun or 0; natural cards that are all aces make no run.
    static int32_t RunCheck(std::span<const int32_t> card, int32_t min, int32_t max);
    // eSet when the set check from the first natural card covers the stretch, else 0.
    static int32_t SetType(std::span<const int32_t> card, int32_t min, int32_t max);

    // Ranks to try for an anchor: its rank, then 14 for an ace.
    static std::vector<int32_t>& mRanksTmp();
    static void FillRanks(std::vector<int32_t>& ranks, int32_t rank);
};

}  // namespace poke

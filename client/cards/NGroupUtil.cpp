/*
 * Tests which neighbouring cards can join an anchor card as identical cards, a run or a set. Each
 * anchored check hands extend two rules, one naming the card expected at an index and one judging
 * the card read there, and gets back the bounds l..r. Cards are read through the getters in
 * NGroupPara, so the getter decides whether a joker may stand in for another card. RunCheck on a
 * stretch and SetType set up such a block themselves and accept only when the walk reaches both
 * ends.
 */
#include "client/cards/NGroupUtil.h"

#include <climits>
#include <utility>

#include "client/cards/GinPokeData.h"
#include "client/core/NewTypePool.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void NGroupUtil::NGroupPara::ParaSet(int32_t min, int32_t max, CardGet get, CardGet pureGet) {
    ENGINE_SLOT(NGroupUtil::NGroupPara, ParaSet, min, max, get, pureGet);
    mMinIdx = min;
    mMaxIdx = max;
    mGet = std::move(get);
    mJokerSamePureGet = std::move(pureGet);
}

// Leaves the getters empty, so ParaSet must run before the block is used in a check.
void NGroupUtil::NGroupPara::CacheInit() {
    ENGINE_SLOT(NGroupUtil::NGroupPara, CacheInit);
    mMinIdx = 0;
    mMaxIdx = 0;
    mGet = nullptr;
    mJokerSamePureGet = nullptr;
}

// Dropping the pool handle is what returns the block; nothing else to undo.
void NGroupUtil::NGroupPara::CacheDispose() {
    ENGINE_SLOT_OVERRIDE(NGroupUtil::NGroupPara, poke::ICustomCache, CacheDispose);
}

namespace {

// The first card in [min, max] that is no joker, or -1.
int32_t FirstNatural(std::span<const int32_t> card, int32_t min, int32_t max) {
    for (int32_t i = min; i <= max; ++i)
        if (!NGroupUtil::IsJokerValue(card[i])) return i;
    return -1;
}

// The card at idx is taken as a member unchecked. Left goes before right, which matters to a rule
// that keeps state, such as the suit mask in SetCheck.
template <typename Check, typename Expect>
void extend(Check&& check, Expect&& expect, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
            int32_t minIdx, int32_t maxIdx, const NGroupUtil::CardGet& get) {
    lIdx = rIdx = idx;
    if (checkDir & NGroupUtil::eLeftCheck) NGroupUtil::leftCheck(check, expect, idx, lIdx, minIdx, get);
    if (checkDir & NGroupUtil::eRightCheck) NGroupUtil::rightCheck(check, expect, idx, rIdx, maxIdx, get);
}

}  // namespace

void NGroupUtil::jokerPure(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
                           const NGroupPara& para) {
    ENGINE_SLOT_STATIC(NGroupUtil, jokerPure, v, idx, lIdx, rIdx, checkDir, para);
    lIdx = rIdx = idx;
    // Bounds left at idx mean that nothing was found; NGroup asks for rIdx - lIdx of at least 2.
    if (!IsPrintedJoker(v)) return;
    extend([](int32_t, int32_t x) { return x >= 0 && IsPrintedJoker(x); }, [v](int32_t) { return v; }, idx, lIdx,
           rIdx, checkDir, para.mMinIdx, para.mMaxIdx, para.mJokerSamePureGet);
}

void NGroupUtil::samePure(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
                          const NGroupPara& para) {
    ENGINE_SLOT_STATIC(NGroupUtil, samePure, v, idx, lIdx, rIdx, checkDir, para);
    lIdx = rIdx = idx;
    // Printed jokers are left to jokerPure, so a stretch is not reported under both types.
    if (IsPrintedJoker(v)) return;
    const int32_t want = GinPokeUtil::RemoveStack(v);
    extend([want](int32_t, int32_t x) { return x >= 0 && GinPokeUtil::RemoveStack(x) == want; },
           [want](int32_t) { return want; }, idx, lIdx, rIdx, checkDir, para.mMinIdx, para.mMaxIdx,
           para.mJokerSamePureGet);
}

// Walks a run of one suit outwards from idx; increase tells whether ranks rise or fall from left
// to right. With suit 2 and rank 12 at index 3, rising, index 5 is slot 14 and expects 2 * 16 + 1
// = 33, the ace.
void NGroupUtil::RunCheck(int32_t suit, int32_t rank, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
                          bool increase, const NGroupPara& para) {
    ENGINE_SLOT_STATIC_OVERLOAD(NGroupUtil, RunCheck, "(int32_t,int32_t,int32_t,int32_t,int32_t,int32_t,bool,NGroupPara)", suit, rank, idx, lIdx, rIdx, checkDir, increase, para);
    auto slotAt = [=](int32_t i) { return increase ? rank + (i - idx) : rank + (idx - i); };
    auto expect = [=](int32_t i) {
        const int32_t t = slotAt(i);
        // Slot 14 is the ace above the king; out-of-range slots never pass below.
        int32_t m = (t + 12) % 13;
        // The remainder of a negative number is not positive in C++, so a slot such as -13 gives
        // -1 and must be lifted to 12.
        if (m < 0) m += 13;
        return suit * 16 + m + 1;
    };
    auto check = [=](int32_t i, int32_t x) {
        const int32_t t = slotAt(i);
        // The slot bounds stop a run from wrapping: past the ace in slot 14, slot 15 would expect
        // a 2 but is refused.
        return x >= 0 && t >= 1 && t <= 14 && GinPokeUtil::RemoveStack(x) == expect(i);
    };
    extend(check, expect, idx, lIdx, rIdx, checkDir, para.mMinIdx, para.mMaxIdx, para.mGet);
}

void NGroupUtil::SetCheck(int32_t v, int32_t idx, int32_t& lIdx, int32_t& rIdx, int32_t checkDir,
                          const NGroupPara& para) {
    ENGINE_SLOT_STATIC(NGroupUtil, SetCheck, v, idx, lIdx, rIdx, checkDir, para);
    lIdx = rIdx = idx;
    if (IsJokerValue(v)) return;
    const int32_t rank = GinPokeUtil::GetRank(v);
    // Suits 1..4 still free; shared by the left and the right walk.
    uint32_t freeSuits = 0b11110u & ~(1u << GinPokeUtil::GetSuit(v));
    // Accepting a card uses up its suit. For three 7s of suits 1, 2, 1 with the middle one as
    // anchor, the left walk takes suit 1 and the right card is refused.
    auto check = [&freeSuits, rank](int32_t, int32_t x) {
        // A joker arrives as INT_MAX from a substituting getter. It has no rank to compare and
        // takes no suit.
        if (x == INT_MAX) return true;
        if (x < 0 || GinPokeUtil::GetRank(x) != rank) return false;
        const uint32_t bit = 1u << GinPokeUtil::GetSuit(x);
        if (!(freeSuits & bit)) return false;
        freeSuits &= ~bit;
        return true;
    };
    extend(check, [](int32_t) { return INT_MAX; }, idx, lIdx, rIdx, checkDir, para.mMinIdx, para.mMaxIdx, para.mGet);
}

bool NGroupUtil::isJokerPure(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(NGroupUtil, isJokerPure, card, min, max);
    if (max - min <= 1) return false;
    for (int32_t i = min; i <= max; ++i)
        if (!IsPrintedJoker(card[i])) return false;
    return true;
}

bool NGroupUtil::isSamePure(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(NGroupUtil, isSamePure, card, min, max);
    if (max - min <= 1) return false;
    const int32_t first = GinPokeUtil::RemoveStack(card[min]);
    for (int32_t i = min + 1; i <= max; ++i)
        if (GinPokeUtil::RemoveStack(card[i]) != first) return false;
    return true;
}

// One shared buffer: its contents last until the next FillRanks on it, so nothing may refill it
// while a loop runs over it.
std::vector<int32_t>& NGroupUtil::mRanksTmp() {
    ENGINE_SLOT_STATIC(NGroupUtil, mRanksTmp);
    static std::vector<int32_t> ranks = [] {
        std::vector<int32_t> r;
        r.reserve(2);
        return r;
    }();
    return ranks;
}

void NGroupUtil::FillRanks(std::vector<int32_t>& ranks, int32_t rank) {
    ENGINE_SLOT_STATIC(NGroupUtil, FillRanks, ranks, rank);
    ranks.clear();
    ranks.push_back(rank);
    // An ace is tried low and high: rank 1 fits A 2 3, rank 14 fits Q K A.
    if (rank == 1) ranks.push_back(14);
}

// Types the whole stretch min..max as ePureRun or eRun, or answers 0. The first natural card fixes
// suit and rank, and every other card must fit around it.
int32_t NGroupUtil::RunCheck(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC_OVERLOAD(NGroupUtil, RunCheck, "(span<int32_t>,int32_t,int32_t)", card, min, max);
    if (max < min) return 0;
    const int32_t anchor = FirstNatural(card, min, max);
    if (anchor < 0) return 0;
    // As in the rule engine: aces with only jokers make no run; the set test
    // decides such a stretch.
    bool acesOnly = true;
    for (int32_t i = anchor; i <= max && acesOnly; ++i)
        acesOnly = IsJokerValue(card[i]) || GinPokeUtil::GetRank(card[i]) == 1;
    if (acesOnly) return 0;

    auto& ranks = mRanksTmp();
    FillRanks(ranks, GinPokeUtil::GetRank(card[anchor]));
    int32_t substituted = 0;
    const int32_t* cards = card.data();
    int32_t* count = &substituted;
    auto para = NewTypePool<NGroupPara>::Get();
    para->ParaSet(
        min, max,
        [cards, count](int32_t i, int32_t expected) {
            const int32_t v = cards[i];
            // In 5, 6, 7 of one suit with the 7 itself wild, the 7 is returned as it is and the
            // run stays pure. Another joker in that place is counted and gives eRun.
            if (!IsJokerValue(v) || expected == GinPokeUtil::RemoveStack(v)) return v;
            ++*count;
            return expected;
        },
        [cards](int32_t i, int32_t) { return cards[i]; });

    const int32_t suit = GinPokeUtil::GetSuit(card[anchor]);
    int32_t l = 0, r = 0;
    for (int32_t rank : ranks) {
        for (bool increase : {true, false}) {
            RunCheck(suit, rank, anchor, l, r, eBothCheck, increase, *para);
            if (r - l == max - min) return substituted == 0 ? eNGroupType::ePureRun : eNGroupType::eRun;
            // A failed attempt may have counted jokers; without the reset a later fit without
            // substitutes would be typed eRun.
            substituted = 0;
        }
    }
    return 0;
}

// Answers eSet only if the whole stretch fits around its first natural card. A 9 of suit 1, a
// joker and a 9 of suit 2 pass; if the last 9 repeats suit 1, the walk ends at the joker and the
// answer is 0.
int32_t NGroupUtil::SetType(std::span<const int32_t> card, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(NGroupUtil, SetType, card, min, max);
    if (max - min <= 1) return 0;
    const int32_t anchor = FirstNatural(card, min, max);
    if (anchor < 0) return 0;
    const int32_t* cards = card.data();
    auto para = NewTypePool<NGroupPara>::Get();
    para->ParaSet(
        min, max,
        [cards](int32_t i, int32_t expected) {
            const int32_t v = cards[i];
            return !IsJokerValue(v) || expected == GinPokeUtil::RemoveStack(v) ? v : expected;
        },
        [cards](int32_t i, int32_t) { return cards[i]; });
    int32_t l = 0, r = 0;
    SetCheck(card[anchor], anchor, l, r, eBothCheck, *para);
    return r - l == max - min ? eNGroupType::eSet : 0;
}

}  // namespace poke

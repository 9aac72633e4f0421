/*
 * Decides whether a group of cards is a run or a set and puts a valid group into display order.
 * Calc tries CheckRun first and CheckSet after it; GroupCalc takes that verdict and picks the
 * matching sort. Runs are judged on a bit mask of rank slots, where the empty slots between the
 * lowest and highest card must be covered by jokers. The checks leave their split of the cards in
 * member lists that the next check overwrites, so those lists are good only until then.
 * invalidCard stays -1 unless a valid group has at least four cards.
 */
#include "client/cards/GinJokerInfinite.h"

#include <algorithm>
#include <cassert>

#include "engine/patch/PatchSlot.h"

namespace poke {

GinJokerInfinite::GinJokerInfinite() {
    ENGINE_SLOT_CTOR(GinJokerInfinite);
    mWildJoker_.reserve(14);
    mPureJoker_.reserve(14);
    tagNum = 1;
}

void GinJokerInfinite::Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure,
                            int32_t& invalidCard) {
    ENGINE_SLOT(GinJokerInfinite, Calc, datas, isSet, isJoker, isRun, isPure, invalidCard);
    invalidCard = -1;
    isPure = isRun = isJoker = isSet = false;
    if (datas.size() < 3) return;
    CheckRun(datas, isRun, isPure, invalidCard);
    // A group that fits both kinds is reported as a run, so a set is looked for only when the run
    // check fails.
    if (isRun) return;
    CheckSet(datas, isSet, invalidCard);
}

void GinJokerInfinite::CheckRun(std::span<const GinPokeData> datas, bool& isRun, bool& isPure, int32_t& invalidCard) {
    ENGINE_SLOT(GinJokerInfinite, CheckRun, datas, isRun, isPure, invalidCard);
    invalidCard = -1;
    isPure = isRun = false;
    if (datas.size() < 3) return;
    const bool four = datas.size() >= 4;
    // Copies of one and the same card count as a pure run, although the mask below would refuse
    // their repeated rank.
    if (isAllPureJokers(datas) || (isSameSuit(datas) && isSameRank(datas))) {
        isRun = isPure = true;
        if (four) invalidCard = datas.front().mValue;
        return;
    }
    Split2Jokers(datas);
    // A group made up of wild and printed jokers has no natural card to fix a suit, so it is no
    // run and is left to CheckSet.
    if (mNoJokers_.empty() || !isSameSuit(mNoJokers_)) return;

    int32_t v = 0, suit = -1, min = 100, max = -1, countA = 0;
    CalcBitInfo(datas, v, suit, min, max, countA);
    // The suit is -1 when a rank is repeated or the only natural cards are aces. More than two
    // aces cannot fit, since an ace has just the slots 1 and 14.
    if (suit == -1 || countA > 2) return;
    GetMinZero(countA, v, min, max);
    // With 5, 7 and 8 the range is 5 to 8 and slot 6 is empty, so one joker is needed. Jokers
    // beyond the gaps do no harm.
    const int32_t gaps = BitZeroCount(v, min, max);
    if (static_cast<int32_t>(mJokers_.size()) < gaps) return;
    isRun = true;
    // This must come before the choice of invalidCard: a joker used as its own card may widen min
    // and max. Wild 9 behind 6, 7, 8 of its suit moves max from 8 to 9, and the 9 is then the card
    // reported.
    isPure = IsPureCheck(mJokers_, suit, v, min, max);
    if (!four) return;
    // One slot in use means a single natural card, so in a group of four or more the rest are
    // jokers and the list is not empty.
    if (max - min < 1) {
        invalidCard = mJokers_.front().mValue;
        return;
    }
    // An ace in slot 14 still carries rank 1 on its record.
    const int32_t topRank = max == 14 ? 1 : max;
    for (const auto& c : datas)
        if (c.mSuit == suit && c.mRank == topRank) {
            invalidCard = c.mValue;
            return;
        }
}

void GinJokerInfinite::CalcBitInfo(std::span<const GinPokeData> datas, int32_t& v, int32_t& normalSuit,
                                   int32_t& normalMin, int32_t& normalMax, int32_t& countA) {
    ENGINE_SLOT(GinJokerInfinite, CalcBitInfo, datas, v, normalSuit, normalMin, normalMax, countA);
    v = 0;
    normalSuit = -1;
    normalMin = 100;
    normalMax = -1;
    countA = 0;
    mJokers_.clear();
    for (const auto& c : datas) {
        if (c.mIsJoker()) {
            mJokers_.push_back(c);
            continue;
        }
        // Aces are counted but not entered in the mask, because their slot depends on the full
        // range of the other cards; GetMinZero places them afterwards.
        if (c.mRank == 1) {
            ++countA;
            continue;
        }
        if (!safeSetBit(v, c.mRank)) {
            // A repeated rank ends the scan with mJokers_ perhaps half filled, so the caller must
            // stop on suit -1 before using that list.
            normalSuit = -1;
            return;
        }
        normalSuit = c.mSuit;
        normalMin = std::min(normalMin, c.mRank);
        normalMax = std::max(normalMax, c.mRank);
    }
}

void GinJokerInfinite::GetMinZero(int32_t countA, int32_t& v, int32_t& min, int32_t& max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, GetMinZero, countA, v, min, max);
    // Two aces take both ends, which leaves slots 2 to 13 to be filled by the other cards and the
    // jokers.
    if (countA == 2) {
        SetBit(v, 1);
        SetBit(v, 14);
        min = 1;
        max = 14;
    } else if (countA == 1) {
        const int32_t lowEmpty = BitZeroCount(v | (1 << 1), 1, std::max(max, 1));
        const int32_t highEmpty = BitZeroCount(v | (1 << 14), std::min(min, 14), 14);
        // A single ace goes to the end that leaves fewer gaps, and low on a tie. With 12 and 13 it
        // leaves ten gaps low and none high, so it goes high; with 7 and 8 it leaves five either
        // way and goes low.
        if (highEmpty < lowEmpty) {
            SetBit(v, 14);
            min = std::min(min, 14);
            max = 14;
        } else {
            SetBit(v, 1);
            min = 1;
            max = std::max(max, 1);
        }
    }
}

// A run with a joker is pure only if its one joker serves as its own card: same suit, a free slot
// and no gap left. Wild 7 with 5, 6 and 8 of its suit passes, while wild 9 with the same cards
// leaves slot 7 open and fails. The work is done on copies, so v, min and max change only on
// success.
bool GinJokerInfinite::IsPureCheck(std::span<const GinPokeData> jokers, int32_t suit, int32_t& v, int32_t& min,
                                   int32_t& max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, IsPureCheck, jokers, suit, v, min, max);
    if (jokers.empty()) return true;
    if (jokers.size() >= 2) return false;
    const GinPokeData& j = jokers.front();
    if (j.mSuit != suit) return false;
    int32_t tv = v, tmin = min, tmax = max;
    if (j.mRank == 1) {
        if (!SetA(tv, tmin, tmax)) return false;
    } else if (j.mRank >= 2 && j.mRank <= 13) {
        if (!BitSetWithCheck(j.mRank, tv, tmin, tmax)) return false;
    } else {
        return false;
    }
    if (BitZeroCount(tv, tmin, tmax) != 0) return false;
    v = tv;
    min = tmin;
    max = tmax;
    return true;
}

bool GinJokerInfinite::SetA(int32_t& v, int32_t& min, int32_t& max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, SetA, v, min, max);
    const bool lowFree = !BitValue(v, 1);
    const bool highFree = !BitValue(v, 14);
    if (!lowFree && !highFree) return false;
    // INT32_MAX keeps an occupied slot from being chosen over a free one. On a tie the ace goes
    // high here, unlike in GetMinZero.
    const int32_t lowEmpty = lowFree ? BitZeroCount(v | (1 << 1), 1, std::max(max, 1)) : INT32_MAX;
    const int32_t highEmpty = highFree ? BitZeroCount(v | (1 << 14), std::min(min, 14), 14) : INT32_MAX;
    return BitSetWithCheck(highEmpty <= lowEmpty ? 14 : 1, v, min, max);
}

bool GinJokerInfinite::SetAA(int32_t& v, int32_t& min, int32_t& max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, SetAA, v, min, max);
    // The copy keeps v unchanged when slot 1 is free but slot 14 is taken.
    int32_t copy = v;
    if (!safeSetBit(copy, 1) || !safeSetBit(copy, 14)) return false;
    v = copy;
    min = 1;
    max = 14;
    return true;
}

// On an occupied slot this returns false and leaves the mask and the range as they were.
bool GinJokerInfinite::BitSetWithCheck(int32_t bit, int32_t& v, int32_t& min, int32_t& max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, BitSetWithCheck, bit, v, min, max);
    if (!safeSetBit(v, bit)) return false;
    min = std::min(bit, min);
    max = std::max(bit, max);
    return true;
}

bool GinJokerInfinite::safeSetBit(int32_t& v, int32_t bit) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, safeSetBit, v, bit);
    if (BitValue(v, bit)) return false;
    SetBit(v, bit);
    return true;
}

int32_t GinJokerInfinite::BitZeroCount(int32_t v, int32_t min, int32_t max) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, BitZeroCount, v, min, max);
    int32_t n = 0;
    // Both ends are counted, a range with min above max gives 0, and the bounds keep the shift
    // inside the positive bits of an int32_t.
    for (int32_t b = std::max(min, 0); b <= max && b < 31; ++b)
        if (!BitValue(v, b)) ++n;
    return n;
}

int32_t GinJokerInfinite::GetACount(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, GetACount, datas);
    return static_cast<int32_t>(std::count_if(datas.begin(), datas.end(), [](const GinPokeData& c) { return c.mRank == 1; }));
}

// Adds up the missing ranks between neighbours: 10, 13, 1 has steps 3 and 1, so it needs two
// jokers. A step below 1 means a repeated or falling rank and ends the test. Suit and minimum size
// are not tested here and are up to the caller.
void GinJokerInfinite::CheckNormalRuns(std::span<const GinPokeData> nojokers, std::span<const GinPokeData> jokers,
                                       bool& isRun, bool& isPure, int32_t& invalidCard) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, CheckNormalRuns, nojokers, jokers, isRun, isPure, invalidCard);
    isRun = isPure = false;
    invalidCard = -1;
    if (nojokers.empty()) return;
    int32_t gaps = 0;
    for (size_t i = 1; i < nojokers.size(); ++i) {
        const bool lastAce = i + 1 == nojokers.size() && nojokers[i].mRank == 1;
        const int32_t step = (lastAce ? 14 : nojokers[i].mRank) - nojokers[i - 1].mRank;
        if (step < 1) return;
        gaps += step - 1;
    }
    if (static_cast<int32_t>(jokers.size()) < gaps) return;
    isRun = true;
    isPure = jokers.empty();
    if (nojokers.size() + jokers.size() >= 4)
        invalidCard = nojokers.size() == 1 && !jokers.empty() ? jokers.front().mValue : nojokers.back().mValue;
}

void GinJokerInfinite::ChangeFirst2Last(GinPokeList& list) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, ChangeFirst2Last, list);
    if (list.size() < 2) return;
    std::rotate(list.begin(), list.begin() + 1, list.end());
}

bool GinJokerInfinite::isAllJoker(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, isAllJoker, datas);
    return std::all_of(datas.begin(), datas.end(), [](const GinPokeData& c) { return c.mIsJoker(); });
}

void GinJokerInfinite::SplitWhildJoker_Joker(std::span<const GinPokeData> datas) {
    ENGINE_SLOT(GinJokerInfinite, SplitWhildJoker_Joker, datas);
    mWildJoker_.clear();
    mPureJoker_.clear();
    for (const auto& c : datas) {
        if (c.mIsPureJoker())
            mPureJoker_.push_back(c);
        else if (c.mIsJoker())
            mWildJoker_.push_back(c);
    }
}

void GinJokerInfinite::CheckSet(std::span<const GinPokeData> datas, bool& isSet, int32_t& invalidCard) {
    ENGINE_SLOT(GinJokerInfinite, CheckSet, datas, isSet, invalidCard);
    invalidCard = -1;
    isSet = false;
    const bool four = datas.size() >= 4;
    if (isAllJoker(datas)) {
        SplitWhildJoker_Joker(datas);
        // Among jokers alone, the wild ones must differ in suit, while printed ones may stand for
        // anything.
        isSet = isUniqueSuit(mWildJoker_);
        if (isSet && four) invalidCard = (!mPureJoker_.empty() ? mPureJoker_ : mWildJoker_).front().mValue;
        return;
    }
    Split2Jokers(datas);
    isSet = isUniqueSuit(mNoJokers_) && isSameRank(mNoJokers_);
    // A joker is named as the card to spare before a natural one.
    if (isSet && four) invalidCard = (!mJokers_.empty() ? mJokers_ : mNoJokers_).front().mValue;
}

std::optional<GinPokeList> GinJokerInfinite::GroupCalc(const GinPokeList& _groupData, bool& _isInvalid) {
    ENGINE_SLOT_OVERRIDE(GinJokerInfinite, poke::GinPokeRuleBase, GroupCalc, _groupData, _isInvalid);
    bool isSet = false, isJoker = false, isRun = false, isPure = false;
    int32_t invalid = -1;
    Calc(_groupData, isSet, isJoker, isRun, isPure, invalid);
    if (!isRun && !isSet) {
        _isInvalid = true;
        return _groupData;
    }
    _isInvalid = false;
    GinPokeList out = isSet ? SortSetDataInner(_groupData) : SortGroupDataInner(_groupData);
    // The caller moves exactly these cards to the front of the hand; an order
    // that lost or gained a card would corrupt the hand, so keep the group's own.
    if (out.size() != _groupData.size() || !std::is_permutation(out.begin(), out.end(), _groupData.begin())) {
        // Where NDEBUG is defined the assert is gone, and the return below is what keeps the hand
        // intact.
        assert(false && "display order is no permutation of the group");
        return _groupData;
    }
    return out;
}

GinPokeList GinJokerInfinite::SortSetDataInner(const GinPokeList& _dataList) {
    ENGINE_SLOT(GinJokerInfinite, SortSetDataInner, _dataList);
    GinPokeList jokers, normals;
    for (const auto& c : _dataList) (c.mIsJoker() ? jokers : normals).push_back(c);
    // A single joker is shown in second place, so 7, 7, joker becomes 7, joker, 7. Other sets keep
    // the order they came in.
    if (jokers.size() != 1 || normals.empty()) return _dataList;
    normals.insert(normals.begin() + 1, jokers.front());
    return normals;
}

GinPokeList GinJokerInfinite::SortGroupDataInner(const GinPokeList& _dataList) {
    ENGINE_SLOT(GinJokerInfinite, SortGroupDataInner, _dataList);
    GinPokeList jokers, normals;
    for (const auto& c : _dataList) (c.mIsJoker() ? jokers : normals).push_back(c);
    if (normals.empty()) return _dataList;
    // Ascending treats an ace as 1, so 12, 13, 1 without jokers fails there. The second attempt
    // takes the ace as 14 and returns 12, 13, 1.
    if (auto up = InnerSort(jokers, normals, true)) return std::move(*up);
    if (auto down = InnerSort(jokers, normals, false)) return std::move(*down);
    // Only a run the rules reject ends here (two aces that no order covers).
    return _dataList;
}

std::optional<GinPokeList> GinJokerInfinite::InnerSort(const GinPokeList& _jokList, const GinPokeList& _norList,
                                                       bool _isAscending) {
    ENGINE_SLOT(GinJokerInfinite, InnerSort, _jokList, _norList, _isAscending);
    GinPokeList normals = _norList;
    GinPokeList jokers = _jokList;
    // Stable: cards of one rank keep their order.
    for (size_t i = 0; i + 1 < normals.size(); ++i)
        for (size_t k = 0; k + 1 < normals.size() - i; ++k)
            if (normals[k + 1].mRank < normals[k].mRank) std::swap(normals[k], normals[k + 1]);
    // The lowest card, the ace in a run played high, stays first and the others follow from the
    // top down: 1, 12, 13 becomes 1, 13, 12.
    if (!_isAscending && normals.size() > 2) std::reverse(normals.begin() + 1, normals.end());
    const bool sameRank = std::all_of(normals.begin(), normals.end(),
                                      [&](const GinPokeData& c) { return c.mRank == normals.front().mRank; });
    // Copies of one card would fail the walk below, which expects a new rank at each step.
    if (jokers.empty() && sameRank) return normals;

    GinPokeList result;
    result.reserve(normals.size() + jokers.size());
    size_t nextJoker = 0;
    // The descending walk goes from slot 14 downwards, so putting each card in front still gives a
    // list that rises from left to right.
    auto place = [&](const GinPokeData& c) {
        if (_isAscending)
            result.push_back(c);
        else
            result.insert(result.begin(), c);
    };
    result.push_back(normals.front());
    int32_t wanted = _isAscending ? normals.front().mRank : 14;
    int32_t lastFilled = wanted;
    for (size_t i = 1; i < normals.size(); ++i) {
        const int32_t rank = normals[i].mRank;
        wanted += _isAscending ? 1 : -1;
        // Each slot skipped between two natural cards takes the next joker: from 5 to 8, two
        // jokers go in for 6 and 7. A repeated rank is never met, so it ends in failure.
        while (wanted != rank) {
            // Slots outside 0..15 can never meet a rank: the attempt fails.
            if (nextJoker >= jokers.size() || wanted < 0 || wanted > 15) return std::nullopt;
            place(jokers[nextJoker++]);
            wanted += _isAscending ? 1 : -1;
        }
        place(normals[i]);
        lastFilled = wanted;
    }
    const size_t left = jokers.size() - nextJoker;
    if (!_isAscending) {
        while (nextJoker < jokers.size()) result.insert(result.begin(), jokers[nextJoker++]);
    } else {
        // Spare jokers go behind the last natural card up to slot 14 and the rest in front. After
        // a 12 there is room for two, so of three spare jokers one goes to the front.
        const size_t room = static_cast<size_t>(std::max(0, 14 - lastFilled));
        const size_t atEnd = left >= room ? room : left;
        for (size_t k = 0; k < atEnd; ++k) result.push_back(jokers[nextJoker++]);
        while (nextJoker < jokers.size()) result.insert(result.begin(), jokers[nextJoker++]);
    }
    return result;
}

}  // namespace poke

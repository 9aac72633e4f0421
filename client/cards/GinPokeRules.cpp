/*
 * Decides whether a group of cards is a run or a set, whether a run is pure, and which joker could
 * be taken out. Calc tries runs first and sets only after that fails. A run attempt splits the
 * cards into naturals and jokers, marks the naturals in a slot table, fills the gaps with jokers
 * and counts the jokers used or left over; at most one is allowed. The attempts work on shared
 * member lists and consume the jokers, so the split is repeated before each table.
 */
#include "client/cards/GinPokeRules.h"

#include <algorithm>

#include "client/cards/IGin13Game.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeRules::GinPokeRules() {
    ENGINE_SLOT_CTOR(GinPokeRules);
    // Capacity only, to avoid allocation during the splits; a longer group still works and makes
    // the lists grow.
    mNoJokers.reserve(13);
    mJokers.reserve(13);
    mSetScratch_.reserve(13);
}

void GinPokeRules::Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure,
                        int32_t& changeJoker) {
    ENGINE_SLOT(GinPokeRules, Calc, datas, isSet, isJoker, isRun, isPure, changeJoker);
    isSet = isJoker = isRun = isPure = false;
    changeJoker = -1;
    // Two cards or fewer match nothing, and all flags stay false.
    if (datas.size() < 3) return;
    CheckRuns(datas, isRun, isPure, changeJoker);
    if (isRun) return;
    // CheckSet starts by resetting changeJoker, so a value left by a failed run attempt does not
    // carry over.
    CheckSet(datas, isSet, changeJoker);
}

bool GinPokeRules::IsAllPureJoker(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinPokeRules, IsAllPureJoker, datas);
    return std::all_of(datas.begin(), datas.end(), [](const GinPokeData& c) { return c.mIsPureJoker(); });
}

bool GinPokeRules::IsSameValueSameSuit(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinPokeRules, IsSameValueSameSuit, datas);
    return std::all_of(datas.begin(), datas.end(), [&](const GinPokeData& c) {
        return c.mSuit == datas.front().mSuit && c.mRank == datas.front().mRank;
    });
}

// Lets one wild card stand at its own rank: the first joker that is not a printed one and shares
// the suit of the first natural moves to the naturals. Returns false when there is no such card or
// no natural to take the suit from.
bool GinPokeRules::Split2JokerOneJokerInNoJokers(std::span<const GinPokeData> datas) {
    ENGINE_SLOT(GinPokeRules, Split2JokerOneJokerInNoJokers, datas);
    Split2Jokers(datas);
    if (mNoJokers_.empty()) return false;
    const int32_t suit = mNoJokers_.front().mSuit;
    for (auto it = mJokers_.begin(); it != mJokers_.end(); ++it)
        if (!it->mIsPureJoker() && it->mSuit == suit) {
            mNoJokers_.push_back(*it);
            mJokers_.erase(it);
            return true;
        }
    return false;
}

// Copies the base class's split into mNoJokers and mJokers, the lists the run check works on.
// Success needs at least one natural and a single suit among the naturals, so callers may read
// mNoJokers.front() afterwards.
bool GinPokeRules::Split(std::span<const GinPokeData> datas, bool splitJokers) {
    ENGINE_SLOT(GinPokeRules, Split, datas, splitJokers);
    const bool ok = splitJokers ? Split2Jokers(datas) : Split2JokerOneJokerInNoJokers(datas);
    mNoJokers.assign(mNoJokers_.begin(), mNoJokers_.end());
    mJokers.assign(mJokers_.begin(), mJokers_.end());
    return ok && !mNoJokers.empty() && isSameSuit(mNoJokers);
}

void GinPokeRules::CheckRuns(std::span<const GinPokeData> datas, bool& isRun, bool& isPure, int32_t& changeJoker) {
    ENGINE_SLOT_OVERLOAD(GinPokeRules, CheckRuns, "(span<GinPokeData>,bool,bool,int32_t)", datas, isRun, isPure, changeJoker);
    isRun = isPure = false;
    changeJoker = -1;
    if (datas.empty()) return;
    // Both cases need this shortcut. Printed jokers alone leave no natural, so Split would refuse
    // them, and identical cards would collide in one slot of the run table.
    if (IsAllPureJoker(datas) || IsSameValueSameSuit(datas)) {
        isRun = isPure = true;
        return;
    }
    CheckRuns(datas, true, isRun, isPure, changeJoker);
    // The second pass plays one wild card at face value. Take a 7, a wild 9 of the same suit and a
    // printed joker, with the table in rank order: the first pass leaves two spare jokers and
    // fails, while the second has 7 and 9 standing and the joker filling 8.
    if (!isRun) CheckRuns(datas, false, isRun, isPure, changeJoker);
}

void GinPokeRules::CheckRuns(std::span<const GinPokeData> datas, bool splitJokers, bool& isRun, bool& isPure,
                             int32_t& changeJoker) {
    ENGINE_SLOT_OVERLOAD(GinPokeRules, CheckRuns, "(span<GinPokeData>,bool,bool,bool,int32_t)", datas, splitJokers, isRun, isPure, changeJoker);
    isRun = isPure = false;
    changeJoker = -1;
    if (!Split(datas, splitJokers)) return;
    CheckRuns(mNoJokers.front().mSuit, mRuns1, mJokers, isRun, isPure, changeJoker);
    if (isRun) return;
    // The first table's attempt may have erased entries from mJokers, so the lists are rebuilt
    // before the second table is tried.
    Split(datas, splitJokers);
    CheckRuns(mNoJokers.front().mSuit, mRuns2, mJokers, isRun, isPure, changeJoker);
}

void GinPokeRules::CheckRuns(int32_t suit, const std::array<int32_t, 15>& runs, GinPokeList& jokers, bool& isRun,
                             bool& isPure, int32_t& changeJoker) {
    ENGINE_SLOT_OVERLOAD(GinPokeRules, CheckRuns, "(int32_t,array<int32_t,15>,GinPokeList,bool,bool,int32_t)", suit, runs, jokers, isRun, isPure, changeJoker);
    isRun = isPure = false;
    changeJoker = -1;
    // Works on a copy: a 0 in mRunTemps marks a slot as occupied, while runs keeps the ranks that
    // are looked up later.
    mRunTemps = runs;
    for (const auto& c : mNoJokers) {
        if (c.mRank < 0 || c.mRank >= static_cast<int32_t>(mRunTemps.size())) return;
        const int32_t at = mRunTemps[c.mRank];
        if (at == 0) return;
        // An entry of 100 sends the card to slot 14 instead of the slot of its own rank.
        const int32_t slot = at == 100 ? 14 : c.mRank;
        // Two copies of one card never both stand in a run.
        if (mRunTemps[slot] == 0) return;
        mRunTemps[slot] = 0;
    }
    const int32_t first = FindFirst(mRunTemps, 0);
    const int32_t last = FindLast(mRunTemps, 0);
    int32_t n = 0;
    // Removes the joker that has exactly this suit and rank, so it stands as itself and is not
    // counted as a substitute.
    auto takeOwn = [&](int32_t rank) {
        const int32_t idx = IndexOf(jokers, suit, rank);
        if (idx < 0) return false;
        jokers.erase(jokers.begin() + idx);
        return true;
    };
    if (first >= 0 && first < last) {
        IGin13Game* game = IGin13Game::Current();
        const int32_t dealJoker = game ? game->CurrentJoker() : GinPokeData::GetDefalutJokerV();
        // Wild cards that fit their own place go in before the general filling. Otherwise one
        // could be spent on another gap and counted in n, and the run would lose its purity.
        for (int32_t s = first; s < last; ++s)
            if (mRunTemps[s] != 0 && runs[s] == dealJoker && takeOwn(runs[s])) mRunTemps[s] = 0;
        for (int32_t s = first; s < last; ++s) {
            if (mRunTemps[s] == 0) continue;
            const int32_t idx = SelectIndexOfSuit(jokers, suit);
            // A gap with no joker left ends the attempt; isRun is still false from the top of the
            // method.
            if (idx < 0) return;
            jokers.erase(jokers.begin() + idx);
            mRunTemps[s] = 0;
            ++n;
        }
    }
    // A wild card may also extend the run by one slot at either end as itself. The bounds keep
    // slot 0 and anything past slot 14 out of reach.
    if (first - 1 > 0) takeOwn(runs[first - 1]);
    if (last >= 0 && last + 1 < 15) takeOwn(runs[last + 1]);
    const int32_t spare = static_cast<int32_t>(jokers.size());
    if (spare > 0) changeJoker = jokers.front().mValue;
    // Jokers in gaps and jokers left over count alike. With first 5, last 7 and slot 6 open, one
    // joker gives n = 1 and spare = 0, a run that is not pure; a second joker makes the sum 2 and
    // the run fails.
    isRun = n + spare < 2;
    isPure = n + spare == 0;
}

void GinPokeRules::CheckSet(std::span<const GinPokeData> datas, bool& isSet, int32_t& changeJoker) {
    ENGINE_SLOT(GinPokeRules, CheckSet, datas, isSet, changeJoker);
    isSet = false;
    changeJoker = -1;
    // A set has three or four cards; any other size is refused before splitting.
    if (datas.size() != 3 && datas.size() != 4) return;
    Split2Jokers(datas);
    const bool four = datas.size() == 4;
    switch (mNoJokers_.size()) {
        case 0: {
            // Every card is a joker here, so wild cards are judged by their own suit and rank and
            // at most one printed joker may fill in. Three wild cards and a printed one make a
            // four-card set whose removable card is the printed joker.
            mSetScratch_.clear();
            int32_t printed = -1, printedCount = 0;
            for (const auto& c : datas) {
                if (c.mIsPureJoker()) {
                    printed = c.mValue;
                    ++printedCount;
                } else {
                    mSetScratch_.push_back(c);
                }
            }
            if (printedCount <= 1) {
                isSet = isUniqueSuitAndSameRank(&mSetScratch_);
                if (isSet && four) changeJoker = printed;
            }
            break;
        }
        case 2:
            // Two naturals need exactly one joker, so two naturals with two jokers are not a set.
            if (mJokers_.size() == 1) {
                mSetScratch_.assign(mNoJokers_.begin(), mNoJokers_.end());
                isSet = isUniqueSuitAndSameRank(&mSetScratch_);
                changeJoker = mJokers_.front().mValue;
            }
            break;
        case 3:
            mSetScratch_.assign(mNoJokers_.begin(), mNoJokers_.end());
            isSet = isUniqueSuitAndSameRank(&mSetScratch_);
            // Four cards with three naturals leave exactly one joker, and the three naturals are a
            // set without it.
            if (isSet && four) changeJoker = mJokers_.front().mValue;
            break;
        case 4:
            mSetScratch_.assign(mNoJokers_.begin(), mNoJokers_.end());
            isSet = isUniqueSuitAndSameRank(&mSetScratch_);
            break;
        // A single natural ends up here, and isSet stays false.
        default:
            break;
    }
}

// Sorts the list it is given, which is why CheckSet passes a scratch copy. An empty or null list
// passes, and more than four cards fail.
bool GinPokeRules::isUniqueSuitAndSameRank(GinPokeList* datas) {
    ENGINE_SLOT_STATIC(GinPokeRules, isUniqueSuitAndSameRank, datas);
    if (!datas || datas->empty()) return true;
    if (datas->size() > 4) return false;
    // Comparing neighbours below is enough only because SortSuit brings equal suits together.
    std::stable_sort(datas->begin(), datas->end(),
                     [](const GinPokeData& a, const GinPokeData& b) { return SortSuit(a, b) < 0; });
    for (size_t i = 0; i < datas->size(); ++i) {
        if ((*datas)[i].mRank != datas->front().mRank) return false;
        if (i > 0 && (*datas)[i].mSuit == (*datas)[i - 1].mSuit) return false;
    }
    return true;
}

int32_t GinPokeRules::FindFirst(std::span<const int32_t> datas, int32_t value) {
    ENGINE_SLOT_STATIC(GinPokeRules, FindFirst, datas, value);
    for (size_t i = 0; i < datas.size(); ++i)
        if (datas[i] == value) return static_cast<int32_t>(i);
    return -1;
}

int32_t GinPokeRules::FindLast(std::span<const int32_t> datas, int32_t value) {
    ENGINE_SLOT_STATIC(GinPokeRules, FindLast, datas, value);
    for (size_t i = datas.size(); i-- > 1;)
        if (datas[i] == value) return static_cast<int32_t>(i);
    return -1;
}

int32_t GinPokeRules::IndexOf(std::span<const GinPokeData> datas, int32_t suit, int32_t rank) {
    ENGINE_SLOT_STATIC(GinPokeRules, IndexOf, datas, suit, rank);
    for (size_t i = 0; i < datas.size(); ++i)
        if (datas[i].mSuit == suit && datas[i].mRank == rank) return static_cast<int32_t>(i);
    return -1;
}

// Picks a joker to spend on a gap and prefers one of another suit, since a joker of the run's own
// suit may still extend an end as itself. If all share the suit the last one is taken; -1 means
// the list is empty.
int32_t GinPokeRules::SelectIndexOfSuit(std::span<const GinPokeData> datas, int32_t suit) {
    ENGINE_SLOT_STATIC(GinPokeRules, SelectIndexOfSuit, datas, suit);
    if (datas.empty()) return -1;
    for (size_t i = 0; i < datas.size(); ++i)
        if (datas[i].mSuit != suit) return static_cast<int32_t>(i);
    return static_cast<int32_t>(datas.size()) - 1;
}

}  // namespace poke

/*
 * Turns a hand that is already split into groups into declare conditions, a deadwood count and a
 * discard choice. Each SetGroupData form restarts the live group count, fills reused GinPokeGroup
 * objects through NextGroup and ends in RunConditions, which stores the hand-wide flags.
 * CalcResult then reads those flags, so it belongs after a SetGroupData call. The sorted view is
 * built in a store of its own and leaves the hand order alone.
 */
#include "client/cards/GinPokeGroups.h"

#include <algorithm>
#include <string>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeGroups::GinPokeGroups(bool normalGin, int32_t sucValue) : mSucValue_(sucValue), mNormalGin(normalGin) {
    ENGINE_SLOT_CTOR_OVERLOAD(GinPokeGroups, "(bool,int32_t)", normalGin, sucValue);
    mGroups_.reserve(14);
    mValidSortGroups_.reserve(14);
    mScratch_.reserve(14);
}

GinPokeGroups::GinPokeGroups(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker,
                             bool escape)
    : GinPokeGroups(false, 0) {
    ENGINE_SLOT_CTOR_OVERLOAD(GinPokeGroups, "(RepeatedPtrField<CardGroup>,int32_t,bool)", groups, wildJoker, escape);
    SetGroupData(groups, wildJoker, escape);
}


// Only the live count drops to 0. The group objects stay in the vector, so NextGroup can hand them
// out again along with their card storage.
void GinPokeGroups::BeginGroups() {
    ENGINE_SLOT(GinPokeGroups, BeginGroups);
    mTotalCardNum = 0;
    mGroupNum_ = 0;
}

void GinPokeGroups::SetGroupData(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker,
                                 bool escape) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroups, SetGroupData, "(RepeatedPtrField<CardGroup>,int32_t,bool)", groups, wildJoker, escape);
    BeginGroups();
    for (const auto& msg : groups) {
        mScratch_.clear();
        for (int32_t v : msg.cards()) mScratch_.emplace_back(v, wildJoker);
        NextGroup(mGroups_, mGroupNum_).Reset(mScratch_);
        mTotalCardNum += static_cast<int32_t>(mScratch_.size());
    }
    RunConditions(escape);
}

void GinPokeGroups::SetGroupData(const GinPokeRuleBase::CardGroupList& groups, int32_t wildJoker, bool escape) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroups, SetGroupData, "(CardGroupList,int32_t,bool)", groups, wildJoker, escape);
    BeginGroups();
    for (const auto& msg : groups) {
        // A null message takes no group slot and adds nothing to the card total.
        if (!msg) continue;
        mScratch_.clear();
        for (int32_t v : msg->cards()) mScratch_.emplace_back(v, wildJoker);
        NextGroup(mGroups_, mGroupNum_).Reset(mScratch_);
        mTotalCardNum += static_cast<int32_t>(mScratch_.size());
    }
    RunConditions(escape);
}

void GinPokeGroups::SetGroupData(const std::vector<GinPokeList>& groupsData,
                                 std::span<const int32_t> seqTypes, int32_t p2_, bool escape) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroups, SetGroupData, "(vector<GinPokeList>,span<int32_t>,int32_t,bool)", groupsData, seqTypes, p2_, escape);
    BeginGroups();
    for (size_t i = 0; i < groupsData.size(); ++i) {
        // A group without a matching entry in seqTypes falls back to type 0.
        const int32_t type = i < seqTypes.size() ? seqTypes[i] : 0;
        NextGroup(mGroups_, mGroupNum_).Reset(groupsData[i], type);
        mTotalCardNum += static_cast<int32_t>(groupsData[i].size());
    }
    RunConditions(escape);
}

void GinPokeGroups::SetGroupData(std::span<const GinPokeData> pokes, std::span<const NGroupData> groupInfo,
                                 int32_t p2_, bool escape) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroups, SetGroupData, "(span<GinPokeData>,span<NGroupData>,int32_t,bool)", pokes, groupInfo, p2_, escape);
    BeginGroups();
    // Counts the whole hand rather than the spans, so cards of a refused span still count towards
    // the 14-card tests although no group holds them.
    mTotalCardNum = static_cast<int32_t>(pokes.size());
    const int32_t n = mTotalCardNum;
    for (const auto& span : groupInfo) {
        // Both ends are inclusive: 3..5 gives 5 - 3 + 1 = 3 cards. The test must come before
        // subspan, whose behaviour is undefined outside the hand.
        if (span.lIdx < 0 || span.rIdx >= n || span.lIdx > span.rIdx) {
            CustomDebug::LogError("failed to build a hand group: span " + std::to_string(span.lIdx) + ".." +
                                  std::to_string(span.rIdx) + " lies outside a hand of " + std::to_string(n) +
                                  " cards");
            continue;
        }
        NextGroup(mGroups_, mGroupNum_).Reset(pokes.subspan(span.lIdx, span.rIdx - span.lIdx + 1), span.mSeqType);
    }
    RunConditions(escape);
}

void GinPokeGroups::RunConditions(bool escape) {
    ENGINE_SLOT(GinPokeGroups, RunConditions, escape);
    const auto groups = GetGroups();
    // Holds when at most one group is invalid and that group has no more than one card. One loose
    // card passes; two loose single cards, or one unmatched pair, fail.
    mHasValidNotGroup = true;
    int32_t invalidGroups = 0;
    for (const auto& g : groups) {
        if (g.isValid()) continue;
        if (g.mPokeNum() > 1) {
            mHasValidNotGroup = false;
            break;
        }
        ++invalidGroups;
    }
    if (mHasValidNotGroup) mHasValidNotGroup = invalidGroups <= 1;

    // A pure run counts as a run as well, so one pure run and one joker run already give two. The
    // group of more than three cards may be any valid one, including one of those runs.
    int32_t runs = 0;
    mHasPure = false;
    bool bigValid = false;
    for (const auto& g : groups) {
        if (g.isPure()) mHasPure = true;
        if (g.isRun()) ++runs;
        if (g.isValid() && g.mPokeNum() > 3) bigValid = true;
    }
    mHas2Runs = runs >= 2;
    mHas4Group = mHas2Runs && bigValid;
    mEscape = escape;
}

bool GinPokeGroups::CanCalcDeclare() const {
    ENGINE_SLOT(GinPokeGroups, CanCalcDeclare);
    if (mNormalGin) return mHasPure && mHas4Group && mHas2Runs && mHasValidNotGroup;
    return mHasPure && mHas2Runs;
}

// With a pure run, two runs and no escape, only unmatched groups count and the sum has no cap.
// Otherwise matched cards count too and the sum stops at 80, so 95 points become 80.
int32_t GinPokeGroups::GetInvalidNum() const {
    ENGINE_SLOT(GinPokeGroups, GetInvalidNum);
    int32_t sum = 0;
    if (CanCalcInvalidNum()) {
        for (const auto& g : GetGroups())
            if (!g.isValid()) sum += g.GetRankNumber();
        return sum;
    }
    for (const auto& g : GetGroups()) sum += g.GetRankNumber();
    return std::min(sum, 80);
}

void GinPokeGroups::CalcResult() {
    ENGINE_SLOT(GinPokeGroups, CalcResult);
    // Must be refreshed first: CalcGenOrKike reads mInvalidNum and may lower it by the discard's
    // points, so running that step twice on one count would subtract them twice.
    mInvalidNum = GetInvalidNum();
    CalcGenOrKike();
}

void GinPokeGroups::CalcGenOrKike() {
    ENGINE_SLOT(GinPokeGroups, CalcGenOrKike);
    mCanKike = false;
    mCanGin = false;
    mDeclareDiscardCard = -1;
    if (!CanCalcDeclare()) return;
    // With 14 cards one has to leave the hand. An unmatched card is preferred, and a group of more
    // than three cards gives one up only when no unmatched card exists.
    if (mTotalCardNum == 14) {
        mDeclareDiscardCard = GetMaxNoGroupCard();
        if (mDeclareDiscardCard == -1) mDeclareDiscardCard = Get4CardGroupCard();
        if (mDeclareDiscardCard == -1) {
            CustomDebug::LogError("在现在牌组中没有找到可以declare丢弃的牌,13张是必须能够找到的！");
            return;
        }
    }
    const int32_t p = mDeclareDiscardCard >= 0 ? GinPokeData(mDeclareDiscardCard, -1).GetPoint() : 0;
    // When every group is valid and escape is off, mInvalidNum is 0 and the discard comes out of a
    // meld. A 10-point discard would then give -10, so the clamp keeps the rest at 0 and gin
    // holds.
    const int32_t rest = std::max(0, mInvalidNum - p);
    mCanGin = rest == 0;
    mCanKike = mInvalidNum <= mSucValue_;
    if (mCanGin || mCanKike) mInvalidNum = rest;
}

int32_t GinPokeGroups::GetMaxNoGroupCard() const {
    ENGINE_SLOT(GinPokeGroups, GetMaxNoGroupCard);
    // Starting at -1 lets a card worth 0 points be chosen. The strict comparison below keeps the
    // first card among equals.
    int32_t best = -1, bestPoint = -1;
    for (const auto& g : GetGroups()) {
        if (g.isValid()) continue;
        for (const auto& c : g.Pokes()) {
            const int32_t p = c.GetPoint();
            if (p > bestPoint) {
                bestPoint = p;
                best = c.mValue;
            }
        }
    }
    return best;
}

// Does not test validity itself. CalcGenOrKike calls it only after GetMaxNoGroupCard has found no
// card in an unmatched group.
int32_t GinPokeGroups::Get4CardGroupCard() const {
    ENGINE_SLOT(GinPokeGroups, Get4CardGroupCard);
    int32_t card = -1;
    for (const auto& g : GetGroups())
        if (g.mPokeNum() > 3) card = g.InvalidCard();
    return card;
}

// Goes by position, not points: the last card of the last unmatched group, and only while 14 cards
// are held. Returns -1 when nothing qualifies.
int32_t GinPokeGroups::GetWillThrowCard() const {
    ENGINE_SLOT(GinPokeGroups, GetWillThrowCard);
    if (mTotalCardNum != 14) return -1;
    const auto groups = GetGroups();
    for (size_t i = groups.size(); i-- > 0;)
        if (!groups[i].isValid() && groups[i].mPokeNum() > 0) return groups[i].Pokes().back().mValue;
    return -1;
}


// Copies the live groups before sorting, so GetGroups keeps hand order. A pure run weighs 32 + 16
// = 48, a joker run 16 and a set 8. The returned span views mValidSortGroups_, which the next call
// overwrites.
std::span<const GinPokeGroup> GinPokeGroups::GetSortGroups() {
    ENGINE_SLOT(GinPokeGroups, GetSortGroups);
    mValidSortNum_ = 0;
    for (const auto& g : GetGroups()) NextGroup(mValidSortGroups_, mValidSortNum_) = g;
    // Insertion sort: stable, in place, no scratch buffer.
    for (size_t i = 1; i < mValidSortNum_; ++i)
        for (size_t k = i; k > 0 && GetGroupWeight(mValidSortGroups_[k]) > GetGroupWeight(mValidSortGroups_[k - 1]); --k)
            std::swap(mValidSortGroups_[k], mValidSortGroups_[k - 1]);
    return {mValidSortGroups_.data(), mValidSortNum_};
}

}  // namespace poke

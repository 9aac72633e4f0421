#include "client/cards/GinPokeGroups.h"

#include <algorithm>
#include <string>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeGroups::GinPokeGroups(bool normalGin, int32_t sucValue) : mSucValue_(sucValue), mNormalGin(normalGin) {
    ENGINE_PATCH_CTOR("GinPokeGroups.ctor(bool,int32_t)", *this, normalGin, sucValue);
    mGroups_.reserve(14);
    mValidSortGroups_.reserve(14);
    mScratch_.reserve(14);
}

GinPokeGroups::GinPokeGroups(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker,
                             bool escape)
    : GinPokeGroups(false, 0) {
    ENGINE_PATCH_CTOR("GinPokeGroups.ctor(RepeatedPtrField<CardGroup>,int32_t,bool)", *this, groups,
                      wildJoker, escape);
    SetGroupData(groups, wildJoker, escape);
}

GinPokeGroup& GinPokeGroups::NextGroup(std::vector<GinPokeGroup>& store, size_t& num) {
    ENGINE_PATCH("GinPokeGroups.NextGroup",
                 ([](poke::GinPokeGroups& s_, std::vector<GinPokeGroup>& a0_, size_t& a1_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::NextGroup(a0_, a1_);
                 }),
                 *this, store, num);
    if (num == store.size()) store.emplace_back();
    return store[num++];
}

void GinPokeGroups::BeginGroups() {
    ENGINE_PATCH("GinPokeGroups.BeginGroups", ([](poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::BeginGroups();
                 }),
                 *this);
    mTotalCardNum = 0;
    mGroupNum_ = 0;
}

void GinPokeGroups::SetGroupData(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker,
                                 bool escape) {
    ENGINE_PATCH("GinPokeGroups.SetGroupData(RepeatedPtrField<CardGroup>,int32_t,bool)",
                 ([](poke::GinPokeGroups& s_, const google::protobuf::RepeatedPtrField<game::CardGroup>& a0_,
                     int32_t a1_, bool a2_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::SetGroupData(a0_, a1_, a2_);
                 }),
                 *this, groups, wildJoker, escape);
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
    ENGINE_PATCH(
        "GinPokeGroups.SetGroupData(CardGroupList,int32_t,bool)",
        ([](poke::GinPokeGroups& s_, const GinPokeRuleBase::CardGroupList& a0_, int32_t a1_,
            bool a2_) -> decltype(auto) { return s_.poke::GinPokeGroups::SetGroupData(a0_, a1_, a2_); }),
        *this, groups, wildJoker, escape);
    BeginGroups();
    for (const auto& msg : groups) {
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
    ENGINE_PATCH("GinPokeGroups.SetGroupData(vector<GinPokeList>,span<int32_t>,int32_t,bool)",
                 ([](poke::GinPokeGroups& s_, const std::vector<GinPokeList>& a0_,
                     std::span<const int32_t> a1_, int32_t a2_, bool a3_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::SetGroupData(a0_, std::move(a1_), a2_, a3_);
                 }),
                 *this, groupsData, seqTypes, p2_, escape);
    BeginGroups();
    for (size_t i = 0; i < groupsData.size(); ++i) {
        const int32_t type = i < seqTypes.size() ? seqTypes[i] : 0;
        NextGroup(mGroups_, mGroupNum_).Reset(groupsData[i], type);
        mTotalCardNum += static_cast<int32_t>(groupsData[i].size());
    }
    RunConditions(escape);
}

void GinPokeGroups::SetGroupData(std::span<const GinPokeData> pokes, std::span<const NGroupData> groupInfo,
                                 int32_t p2_, bool escape) {
    ENGINE_PATCH("GinPokeGroups.SetGroupData(span<GinPokeData>,span<NGroupData>,int32_t,bool)",
                 ([](poke::GinPokeGroups& s_, std::span<const GinPokeData> a0_,
                     std::span<const NGroupData> a1_, int32_t a2_, bool a3_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::SetGroupData(std::move(a0_), std::move(a1_), a2_, a3_);
                 }),
                 *this, pokes, groupInfo, p2_, escape);
    BeginGroups();
    mTotalCardNum = static_cast<int32_t>(pokes.size());
    const int32_t n = mTotalCardNum;
    for (const auto& span : groupInfo) {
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
    ENGINE_PATCH("GinPokeGroups.RunConditions", ([](poke::GinPokeGroups& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::RunConditions(a0_);
                 }),
                 *this, escape);
    const auto groups = GetGroups();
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
    ENGINE_PATCH("GinPokeGroups.CanCalcDeclare", ([](const poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::CanCalcDeclare();
                 }),
                 *this);
    if (mNormalGin) return mHasPure && mHas4Group && mHas2Runs && mHasValidNotGroup;
    return mHasPure && mHas2Runs;
}

int32_t GinPokeGroups::GetInvalidNum() const {
    ENGINE_PATCH("GinPokeGroups.GetInvalidNum", ([](const poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::GetInvalidNum();
                 }),
                 *this);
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
    ENGINE_PATCH("GinPokeGroups.CalcResult", ([](poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::CalcResult();
                 }),
                 *this);
    mInvalidNum = GetInvalidNum();
    CalcGenOrKike();
}

void GinPokeGroups::CalcGenOrKike() {
    ENGINE_PATCH("GinPokeGroups.CalcGenOrKike", ([](poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::CalcGenOrKike();
                 }),
                 *this);
    mCanKike = false;
    mCanGin = false;
    mDeclareDiscardCard = -1;
    if (!CanCalcDeclare()) return;
    if (mTotalCardNum == 14) {
        mDeclareDiscardCard = GetMaxNoGroupCard();
        if (mDeclareDiscardCard == -1) mDeclareDiscardCard = Get4CardGroupCard();
        if (mDeclareDiscardCard == -1) {
            CustomDebug::LogError("在现在牌组中没有找到可以declare丢弃的牌,13张是必须能够找到的！");
            return;
        }
    }
    const int32_t p = mDeclareDiscardCard >= 0 ? GinPokeData(mDeclareDiscardCard, -1).GetPoint() : 0;
    const int32_t rest = std::max(0, mInvalidNum - p);
    mCanGin = rest == 0;
    mCanKike = mInvalidNum <= mSucValue_;
    if (mCanGin || mCanKike) mInvalidNum = rest;
}

int32_t GinPokeGroups::GetMaxNoGroupCard() const {
    ENGINE_PATCH("GinPokeGroups.GetMaxNoGroupCard", ([](const poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::GetMaxNoGroupCard();
                 }),
                 *this);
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

int32_t GinPokeGroups::Get4CardGroupCard() const {
    ENGINE_PATCH("GinPokeGroups.Get4CardGroupCard", ([](const poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::Get4CardGroupCard();
                 }),
                 *this);
    int32_t card = -1;
    for (const auto& g : GetGroups())
        if (g.mPokeNum() > 3) card = g.InvalidCard();
    return card;
}

int32_t GinPokeGroups::GetWillThrowCard() const {
    ENGINE_PATCH("GinPokeGroups.GetWillThrowCard", ([](const poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::GetWillThrowCard();
                 }),
                 *this);
    if (mTotalCardNum != 14) return -1;
    const auto groups = GetGroups();
    for (size_t i = groups.size(); i-- > 0;)
        if (!groups[i].isValid() && groups[i].mPokeNum() > 0) return groups[i].Pokes().back().mValue;
    return -1;
}

int32_t GinPokeGroups::GetGroupWeight(const GinPokeGroup& group) {
    ENGINE_PATCH("GinPokeGroups.GetGroupWeight", ([](const poke::GinPokeGroup& a0_) -> decltype(auto) {
                     return poke::GinPokeGroups::GetGroupWeight(a0_);
                 }),
                 group);
    return (group.isPure() ? 32 : 0) + (group.isRun() ? 16 : 0) + (group.isSet() ? 8 : 0) + (group.isJoker() ? 4 : 0);
}

std::span<const GinPokeGroup> GinPokeGroups::GetSortGroups() {
    ENGINE_PATCH("GinPokeGroups.GetSortGroups", ([](poke::GinPokeGroups& s_) -> decltype(auto) {
                     return s_.poke::GinPokeGroups::GetSortGroups();
                 }),
                 *this);
    mValidSortNum_ = 0;
    for (const auto& g : GetGroups()) NextGroup(mValidSortGroups_, mValidSortNum_) = g;
    // Insertion sort: stable, in place, no scratch buffer.
    for (size_t i = 1; i < mValidSortNum_; ++i)
        for (size_t k = i; k > 0 && GetGroupWeight(mValidSortGroups_[k]) > GetGroupWeight(mValidSortGroups_[k - 1]); --k)
            std::swap(mValidSortGroups_[k], mValidSortGroups_[k - 1]);
    return {mValidSortGroups_.data(), mValidSortNum_};
}

}  // namespace poke

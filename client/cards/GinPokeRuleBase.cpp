#include "client/cards/GinPokeRuleBase.h"

#include "client/cards/IGin13Game.h"
#include "client/cards/NGroup.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeRuleBase::GinPokeRuleBase() {
    ENGINE_PATCH_CTOR("GinPokeRuleBase.ctor", *this);
    mNoJokers_.reserve(14);
    mNoJokers2_.reserve(14);
    mJokers_.reserve(14);
    mGroupsRes.reserve(14);
    mMsgPool_.reserve(14);
    mGroupInfo.reserve(14);
    tmpCards_.reserve(14);
}

void GinPokeRuleBase::Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure) {
    ENGINE_PATCH("GinPokeRuleBase.Calc",
                 ([](poke::GinPokeRuleBase& s_, std::span<const GinPokeData> a0_, bool& a1_, bool& a2_,
                     bool& a3_, bool& a4_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::Calc(std::move(a0_), a1_, a2_, a3_, a4_);
                 }),
                 *this, datas, isSet, isJoker, isRun, isPure);
    int32_t invalidCard = -1;
    Calc(datas, isSet, isJoker, isRun, isPure, invalidCard);
}

std::optional<std::vector<GinPokeList>> GinPokeRuleBase::CombineCards(const GinPokeList& p0_,
                                                                      const std::vector<GinPokeList>& p1_) {
    ENGINE_PATCH("GinPokeRuleBase.CombineCards",
                 ([](poke::GinPokeRuleBase& s_, const poke::GinPokeList& a0_,
                     const std::vector<GinPokeList>& a1_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::CombineCards(a0_, a1_);
                 }),
                 *this, p0_, p1_);
    return std::nullopt;
}

std::optional<std::vector<GinPokeList>> GinPokeRuleBase::NewRuleCombine(const GinPokeList& p0_,
                                                                        const std::vector<GinPokeList>& p1_) {
    ENGINE_PATCH("GinPokeRuleBase.NewRuleCombine",
                 ([](poke::GinPokeRuleBase& s_, const poke::GinPokeList& a0_,
                     const std::vector<GinPokeList>& a1_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::NewRuleCombine(a0_, a1_);
                 }),
                 *this, p0_, p1_);
    return std::nullopt;
}

std::optional<GinPokeList> GinPokeRuleBase::GroupCalc(const GinPokeList& p0_, bool& _isInvalid) {
    ENGINE_PATCH("GinPokeRuleBase.GroupCalc",
                 ([](poke::GinPokeRuleBase& s_, const poke::GinPokeList& a0_, bool& a1_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::GroupCalc(a0_, a1_);
                 }),
                 *this, p0_, _isInvalid);
    _isInvalid = false;
    return std::nullopt;
}

const GinPokeRuleBase::CardGroupList& GinPokeRuleBase::GetCardsGroups() {
    ENGINE_PATCH("GinPokeRuleBase.GetCardsGroups", ([](poke::GinPokeRuleBase& s_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::GetCardsGroups();
                 }),
                 *this);
    IGin13Game* game = IGin13Game::Current();
    return GetCardsGroupsOf(game ? game->Cards() : std::span<const GinPokeData>{});
}

const GinPokeRuleBase::CardGroupList& GinPokeRuleBase::GetCardsGroupsOf(std::span<const GinPokeData> hand) {
    ENGINE_PATCH("GinPokeRuleBase.GetCardsGroupsOf",
                 ([](poke::GinPokeRuleBase& s_, std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::GetCardsGroupsOf(std::move(a0_));
                 }),
                 *this, hand);
    tmpCards_.clear();
    for (const auto& c : hand) tmpCards_.push_back(c.mValue);
    NGroup::Instance().NewSrategyWithSplit(tmpCards_, mGroupInfo);

    for (auto& msg : mGroupsRes)
        if (msg.use_count() == 1) mMsgPool_.push_back(std::move(msg));
    mGroupsRes.clear();
    for (const auto& span : mGroupInfo) {
        std::shared_ptr<game::CardGroup> msg;
        if (!mMsgPool_.empty()) {
            msg = std::move(mMsgPool_.back());
            mMsgPool_.pop_back();
            msg->Clear();
        } else {
            msg = std::make_shared<game::CardGroup>();
        }
        for (int32_t i = span.lIdx; i <= span.rIdx; ++i) msg->add_cards(tmpCards_[i]);
        mGroupsRes.push_back(std::move(msg));
    }
    return mGroupsRes;
}

bool GinPokeRuleBase::isSameSuit(std::span<const GinPokeData> datas) const {
    ENGINE_PATCH("GinPokeRuleBase.isSameSuit",
                 ([](const poke::GinPokeRuleBase& s_, std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::isSameSuit(std::move(a0_));
                 }),
                 *this, datas);
    for (const auto& c : datas)
        if (c.mSuit != datas.front().mSuit) return false;
    return true;
}

bool GinPokeRuleBase::isSameRank(std::span<const GinPokeData> datas) const {
    ENGINE_PATCH("GinPokeRuleBase.isSameRank",
                 ([](const poke::GinPokeRuleBase& s_, std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::isSameRank(std::move(a0_));
                 }),
                 *this, datas);
    for (const auto& c : datas)
        if (c.mRank != datas.front().mRank) return false;
    return true;
}

bool GinPokeRuleBase::isUniqueSuit(std::span<const GinPokeData> datas) {
    ENGINE_PATCH("GinPokeRuleBase.isUniqueSuit", ([](std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return poke::GinPokeRuleBase::isUniqueSuit(std::move(a0_));
                 }),
                 datas);
    uint32_t seen = 0;
    for (const auto& c : datas) {
        const uint32_t bit = 1u << (c.mSuit & 7);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool GinPokeRuleBase::isUniqueRank(std::span<const GinPokeData> datas) {
    ENGINE_PATCH("GinPokeRuleBase.isUniqueRank", ([](std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return poke::GinPokeRuleBase::isUniqueRank(std::move(a0_));
                 }),
                 datas);
    uint32_t seen = 0;
    for (const auto& c : datas) {
        const uint32_t bit = 1u << (c.mRank & 15);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool GinPokeRuleBase::isAllPureJokers(std::span<const GinPokeData> datas) {
    ENGINE_PATCH("GinPokeRuleBase.isAllPureJokers", ([](std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return poke::GinPokeRuleBase::isAllPureJokers(std::move(a0_));
                 }),
                 datas);
    for (const auto& c : datas)
        if (!c.mIsPureJoker()) return false;
    return true;
}

bool GinPokeRuleBase::Split2Jokers(std::span<const GinPokeData> datas) {
    ENGINE_PATCH("GinPokeRuleBase.Split2Jokers",
                 ([](poke::GinPokeRuleBase& s_, std::span<const GinPokeData> a0_) -> decltype(auto) {
                     return s_.poke::GinPokeRuleBase::Split2Jokers(std::move(a0_));
                 }),
                 *this, datas);
    mNoJokers_.clear();
    mNoJokers2_.clear();
    mJokers_.clear();
    for (const auto& c : datas) {
        if (c.mIsJoker()) {
            mJokers_.push_back(c);
        } else {
            mNoJokers2_.push_back(c);
            mNoJokers_.push_back(c);
        }
    }
    return true;
}

GinPokeList& GinPokeRuleBase::RemoveA(GinPokeList& datas) {
    ENGINE_PATCH("GinPokeRuleBase.RemoveA", ([](poke::GinPokeList& a0_) -> decltype(auto) {
                     return poke::GinPokeRuleBase::RemoveA(a0_);
                 }),
                 datas);
    for (auto it = datas.begin(); it != datas.end(); ++it)
        if (it->mRank == 1) {
            datas.erase(it);
            break;
        }
    return datas;
}

}  // namespace poke

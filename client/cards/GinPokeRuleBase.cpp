/*
 * Supplies what the 13-card rule sets share: simple tests over a group's cards, the split into
 * jokers and other cards, and the automatic grouping of a hand. For the grouping, card values go
 * to NGroup, which answers with index spans, and each span becomes one CardGroup message. Messages
 * and card lists are members reused from call to call, so results handed out by reference change
 * with the next call.
 */
#include "client/cards/GinPokeRuleBase.h"

#include "client/cards/IGin13Game.h"
#include "client/cards/NGroup.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeRuleBase::GinPokeRuleBase() {
    ENGINE_SLOT_CTOR(GinPokeRuleBase);
    mNoJokers_.reserve(14);
    mNoJokers2_.reserve(14);
    mJokers_.reserve(14);
    mGroupsRes.reserve(14);
    mMsgPool_.reserve(14);
    mGroupInfo.reserve(14);
    tmpCards_.reserve(14);
}

// Forwards to the full overload and drops the removable card, for callers that need just the
// flags.
void GinPokeRuleBase::Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure) {
    ENGINE_SLOT(GinPokeRuleBase, Calc, datas, isSet, isJoker, isRun, isPure);
    int32_t invalidCard = -1;
    Calc(datas, isSet, isJoker, isRun, isPure, invalidCard);
}

std::optional<std::vector<GinPokeList>> GinPokeRuleBase::CombineCards(const GinPokeList& p0_,
                                                                      const std::vector<GinPokeList>& p1_) {
    ENGINE_SLOT(GinPokeRuleBase, CombineCards, p0_, p1_);
    return std::nullopt;
}

std::optional<std::vector<GinPokeList>> GinPokeRuleBase::NewRuleCombine(const GinPokeList& p0_,
                                                                        const std::vector<GinPokeList>& p1_) {
    ENGINE_SLOT(GinPokeRuleBase, NewRuleCombine, p0_, p1_);
    return std::nullopt;
}

std::optional<GinPokeList> GinPokeRuleBase::GroupCalc(const GinPokeList& p0_, bool& _isInvalid) {
    ENGINE_SLOT(GinPokeRuleBase, GroupCalc, p0_, _isInvalid);
    // Written even though no order is returned, so the caller's flag never keeps an earlier value.
    _isInvalid = false;
    return std::nullopt;
}

const GinPokeRuleBase::CardGroupList& GinPokeRuleBase::GetCardsGroups() {
    ENGINE_SLOT(GinPokeRuleBase, GetCardsGroups);
    IGin13Game* game = IGin13Game::Current();
    // With no live game an empty hand takes the same path, which also replaces the groups left
    // from an earlier call.
    return GetCardsGroupsOf(game ? game->Cards() : std::span<const GinPokeData>{});
}

const GinPokeRuleBase::CardGroupList& GinPokeRuleBase::GetCardsGroupsOf(std::span<const GinPokeData> hand) {
    ENGINE_SLOT(GinPokeRuleBase, GetCardsGroupsOf, hand);
    tmpCards_.clear();
    for (const auto& c : hand) tmpCards_.push_back(c.mValue);
    NGroup::Instance().NewSrategyWithSplit(tmpCards_, mGroupInfo);

    // A use count of 1 means this list is the sole owner, so the message can be recycled. One that
    // is still held elsewhere is just released by the clear below and keeps its cards for its
    // holder.
    for (auto& msg : mGroupsRes)
        if (msg.use_count() == 1) mMsgPool_.push_back(std::move(msg));
    mGroupsRes.clear();
    for (const auto& span : mGroupInfo) {
        std::shared_ptr<game::CardGroup> msg;
        if (!mMsgPool_.empty()) {
            msg = std::move(mMsgPool_.back());
            mMsgPool_.pop_back();
            // A pooled message still contains its former cards, and add_cards would append to
            // them.
            msg->Clear();
        } else {
            msg = std::make_shared<game::CardGroup>();
        }
        // Spans index tmpCards_, the list given to NGroup, and include both ends: 0..2 adds three
        // cards.
        for (int32_t i = span.lIdx; i <= span.rIdx; ++i) msg->add_cards(tmpCards_[i]);
        mGroupsRes.push_back(std::move(msg));
    }
    return mGroupsRes;
}

// An empty span counts as same suit, because the loop body that reads front() never runs.
bool GinPokeRuleBase::isSameSuit(std::span<const GinPokeData> datas) const {
    ENGINE_SLOT(GinPokeRuleBase, isSameSuit, datas);
    for (const auto& c : datas)
        if (c.mSuit != datas.front().mSuit) return false;
    return true;
}

bool GinPokeRuleBase::isSameRank(std::span<const GinPokeData> datas) const {
    ENGINE_SLOT(GinPokeRuleBase, isSameRank, datas);
    for (const auto& c : datas)
        if (c.mRank != datas.front().mRank) return false;
    return true;
}

bool GinPokeRuleBase::isUniqueSuit(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinPokeRuleBase, isUniqueSuit, datas);
    uint32_t seen = 0;
    for (const auto& c : datas) {
        // Each suit sets one bit, so suits 0, 1, 1 fail on the third card. The mask keeps the
        // shift in range but makes suits that differ by 8 share a bit.
        const uint32_t bit = 1u << (c.mSuit & 7);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool GinPokeRuleBase::isUniqueRank(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinPokeRuleBase, isUniqueRank, datas);
    uint32_t seen = 0;
    for (const auto& c : datas) {
        // Ranks 0 to 15 each get a bit of their own here.
        const uint32_t bit = 1u << (c.mRank & 15);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool GinPokeRuleBase::isAllPureJokers(std::span<const GinPokeData> datas) {
    ENGINE_SLOT_STATIC(GinPokeRuleBase, isAllPureJokers, datas);
    for (const auto& c : datas)
        if (!c.mIsPureJoker()) return false;
    return true;
}

// Keeps hand order within each list and always returns true. The three lists are emptied first, so
// datas must not view any of them.
bool GinPokeRuleBase::Split2Jokers(std::span<const GinPokeData> datas) {
    ENGINE_SLOT(GinPokeRuleBase, Split2Jokers, datas);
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

// Drops the first card of rank 1 only, in the caller's own list. The loop must stop after erase,
// which invalidates the iterator.
GinPokeList& GinPokeRuleBase::RemoveA(GinPokeList& datas) {
    ENGINE_SLOT_STATIC(GinPokeRuleBase, RemoveA, datas);
    for (auto it = datas.begin(); it != datas.end(); ++it)
        if (it->mRank == 1) {
            datas.erase(it);
            break;
        }
    return datas;
}

}  // namespace poke

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "client/cards/GinPokeGroup.h"
#include "client/cards/NGroupData.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// A 13-card hand split into consecutive groups: the declare conditions, the
// deadwood points, gin, knock, the declare discard and the card to throw.
// Group objects are kept and reused between regroupings.
class GinPokeGroups {
public:
    GinPokeGroups(bool normalGin, int32_t sucValue);
    // Settlement form: the server's groups, normal gin off, knock limit 0.
    GinPokeGroups(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker, bool escape);

    // Groups from server messages, classified by the live rule engine; the
    // records carry joker rank wildJoker.
    void SetGroupData(const google::protobuf::RepeatedPtrField<game::CardGroup>& groups, int32_t wildJoker, bool escape);
    void SetGroupData(const GinPokeRuleBase::CardGroupList& groups, int32_t wildJoker, bool escape);
    // Groups from lists of records with the grouping search's type flags.
    void SetGroupData(const std::vector<GinPokeList>& groupsData, std::span<const int32_t> seqTypes, int32_t wildJoker,
                      bool escape);
    // Groups from the hand and the spans of the grouping search. A span
    // outside the hand is refused (logged) and left out.
    void SetGroupData(std::span<const GinPokeData> pokes, std::span<const NGroupData> groupInfo, int32_t wildJoker,
                      bool escape);

    void CalcResult();
    std::span<const GinPokeGroup> GetGroups() const {
        ENGINE_SLOT(GinPokeGroups, GetGroups);
        return {mGroups_.data(), mGroupNum_};
    }
    // By weight, highest first; equal weights keep hand order.
    std::span<const GinPokeGroup> GetSortGroups();

    int32_t GetInvalidNum() const;
    void CalcGenOrKike();
    bool CanCalcInvalidNum() const {
        ENGINE_SLOT(GinPokeGroups, CanCalcInvalidNum);
        return mHasPure && mHas2Runs && !mEscape;
    }
    bool CanCalcDeclare() const;
    int32_t GetWillThrowCard() const;
    int32_t GetMaxNoGroupCard() const;
    int32_t Get4CardGroupCard() const;
    static int32_t GetGroupWeight(const GinPokeGroup& group) {
        ENGINE_SLOT_STATIC(GinPokeGroups, GetGroupWeight, group);
        return (group.isPure() ? 32 : 0) + (group.isRun() ? 16 : 0) + (group.isSet() ? 8 : 0) + (group.isJoker() ? 4 : 0);
    }

    bool HasPure() const {
        ENGINE_SLOT(GinPokeGroups, HasPure);
        return mHasPure;
    }
    bool Has2Runs() const {
        ENGINE_SLOT(GinPokeGroups, Has2Runs);
        return mHas2Runs;
    }
    int32_t mSucValue() const {
        ENGINE_SLOT(GinPokeGroups, mSucValue);
        return mSucValue_;
    }
    bool mIsNormalGen() const {
        ENGINE_SLOT(GinPokeGroups, mIsNormalGen);
        return mNormalGin;
    }

    bool mCanGin = false;
    bool mCanKike = false;
    int32_t mInvalidNum = 0;
    int32_t mDeclareDiscardCard = -1;
    int32_t mTotalCardNum = 0;

    static constexpr GinPokeColor mTranseColor{1, 1, 1, 0};
    static constexpr GinPokeColor mCanNotCalcCol{0.6f, 0.6f, 0.6f, 1};
    static constexpr GinPokeColor mGray{0.7f, 0.7f, 0.7f, 1};
    static constexpr std::array<GinPokeColor, 3> mCircleColors{
        GinPokeColor{1, 0.83137256f, 0, 1}, GinPokeColor{0, 0.6901961f, 1, 1}, GinPokeColor{0, 0.8627451f, 0.101960786f, 1}};
    static constexpr std::array<GinPokeColor, 3> mGroupColors{GinPokeColor{1, 0.9607843f, 0.654902f, 1},
                                                              GinPokeColor{0.75686276f, 0.9607843f, 1, 1},
                                                              GinPokeColor{0.6039216f, 1, 0.7607843f, 1}};

private:
    GinPokeGroup& NextGroup(std::vector<GinPokeGroup>& store, size_t& num) {
        ENGINE_SLOT(GinPokeGroups, NextGroup, store, num);
        if (num == store.size()) store.emplace_back();
        return store[num++];
    }
    void BeginGroups();
    void RunConditions(bool escape);

    // Storage is kept between calls; only the first mGroupNum_ entries are live.
    std::vector<GinPokeGroup> mGroups_;
    size_t mGroupNum_ = 0;
    std::vector<GinPokeGroup> mValidSortGroups_;
    size_t mValidSortNum_ = 0;
    GinPokeList mScratch_;

    bool mHasPure = false;
    bool mHas4Group = false;
    bool mHas2Runs = false;
    bool mEscape = false;
    bool mHasValidNotGroup = false;
    int32_t mSucValue_ = 0;
    bool mNormalGin = false;
};

}  // namespace poke

/*
 * Classifies the cards of a table meld by counting their distinct suits and ranks, then fills a
 * run node or a set node with them. The tables are static and shared by all calls, so two calls
 * must not overlap.
 */
#include "client/cards/GroupLinkedFactor.h"

#include "client/cards/GinPokeData.h"
#include "client/cards/RummyRunLinked.h"
#include "client/cards/RummySetLinked.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::map<int32_t, int32_t> GroupLinkedFactor::mSuitCount_;
std::map<int32_t, int32_t> GroupLinkedFactor::mRankCount_;
RankRow GroupLinkedFactor::mRanks_ = [] {
    RankRow r;
    r.fill(-1);
    return r;
}();

void GroupLinkedFactor::ClearInfo() {
    ENGINE_SLOT_STATIC(GroupLinkedFactor, ClearInfo);
    mSuitCount_.clear();
    mRankCount_.clear();
    mRanks_.fill(-1);
}

LinkedHandle GroupLinkedFactor::CalcInfo(const std::vector<int32_t>& groupLis) {
    ENGINE_SLOT_STATIC(GroupLinkedFactor, CalcInfo, groupLis);
    // Entries left from the last group would add a second suit or rank and defeat the size tests
    // below.
    ClearInfo();
    std::string listed;
    for (int32_t v : groupLis) {
        if (!listed.empty()) {
            listed += "   ";
        }
        listed += CompositeFormatArgs("{0}:{1}", GinPokeData(v, -1).ToString(), v);
    }
    CustomDebug::Log(CompositeFormatArgs("当前构造的Group：{0}", listed));
    for (int32_t v : groupLis) {
        int32_t rank = strategyUtil::GetRealRank(v);
        int32_t suit = strategyUtil::GetRealSuit(v);
        if (rank < 1 || rank > 13) {
            CustomDebug::LogError(CompositeFormatArgs("failed to build a table meld: {0} has no rank", v));
            return LinkedHandle();
        }
        // A second card of the same rank replaces the first here; groupLis still carries both to
        // the node.
        mRanks_[static_cast<size_t>(rank)] = v;
        mSuitCount_[suit] = suit;
        mRankCount_[rank] = rank;
    }
    // Suit is tested before rank, so a single card, which passes both tests, becomes a run.
    if (mSuitCount_.size() == 1) {
        LinkedHandle node = TakeLinked<RummyRunLinked>();
        static_cast<RummyRunLinked*>(node.get())->SetData(mSuitCount_.begin()->first, mRanks_, groupLis);
        return node;
    }
    if (mRankCount_.size() == 1) {
        LinkedHandle node = TakeLinked<RummySetLinked>();
        static_cast<RummySetLinked*>(node.get())->SetData(groupLis, mRankCount_.begin()->first);
        return node;
    }
    // An empty group also ends here, since both maps then have size 0.
    CustomDebug::LogError(CompositeFormatArgs("{0},is not set or run", listed));
    return LinkedHandle();
}

}  // namespace poke

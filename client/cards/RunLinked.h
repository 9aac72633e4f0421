/*
 * Holds the state that the steps of building a run share. Connect fills the gaps and end ranks,
 * and Select and Confire use them to place jokers. Derived classes supply the suit.
 */
#pragma once

#include "client/cards/IRummyLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Common run arithmetic of a table run and of a new run: rank clashes, inner
// gaps filled by jokers, and the places left-over jokers may take at the ends.
class RunLinked : public IRummyLinked {
public:
    RunLinked();

    eLinkedType GetType() const override {
        ENGINE_SLOT(RunLinked, GetType);
        return eLinkedType::eRun;
    }
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_SLOT(RunLinked, GetInfo);
        // The base keeps no card list, so a run without its own override has none to show.
        return nullptr;
    }
    virtual void SetData(const RankRow& rankArr, const std::vector<int32_t>& data);
    void CacheInit() override;
    void Select(RummySeleData& data) override;
    void Confire(RummySeleData& data, int32_t idx) override;
    // Combined with a rank as suit * 16 + rank to form the card a joker stands for; suit 2 and
    // rank 9 give 41.
    virtual int32_t mSuit() const = 0;
    void eatCard(const SuitRankTable& p0_, const RankCards& p1_, const std::vector<int32_t>& p2_, int32_t p3_,
                 CardLists& p4_) override {
        ENGINE_SLOT(RunLinked, eatCard, p0_, p1_, p2_, p3_, p4_);
    }

    void SetJokerReplace(int32_t remainJoker, RummySeleData& data);
    static bool IsSucRank(int32_t i) {
        ENGINE_SLOT_STATIC(RunLinked, IsSucRank, i);
        return i >= 1 && i <= 13;
    }
    static int32_t getRank(int32_t v);

    const RankRow& mRankArr() const {
        ENGINE_SLOT(RunLinked, mRankArr);
        return mRankArr_;
    }
    const std::vector<int32_t>& mEmpty() const {
        ENGINE_SLOT(RunLinked, mEmpty);
        return mEmpty_;
    }
    int32_t mMin() const {
        ENGINE_SLOT(RunLinked, mMin);
        return mMin_;
    }
    int32_t mMax() const {
        ENGINE_SLOT(RunLinked, mMax);
        return mMax_;
    }

protected:
    RankRow mRankArr_;
    // Ranks missing inside the run as of the last gap check, each to be filled by one joker.
    std::vector<int32_t> mEmpty_;
    // End ranks from the last Connect; SetJokerReplace counts outward from them.
    int32_t mMin_ = 0;
    int32_t mMax_ = 0;
};

}  // namespace poke

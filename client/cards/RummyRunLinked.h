/*
 * Adds to the shared run logic the cards lying on the table, their suit and their end ranks. An
 * instance is reset by CacheInit and then filled by SetData.
 */
#pragma once

#include "client/cards/RunLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A run on the table.
class RummyRunLinked : public RunLinked {
public:
    RummyRunLinked();

    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_SLOT_OVERRIDE(RummyRunLinked, poke::RunLinked, GetInfo);
        // Points at the member list, whose contents change with SetData, CacheInit and
        // CacheDispose.
        return &mOri_;
    }
    void CacheInit() override;
    void CacheDispose() override;
    int32_t mSuit() const override {
        ENGINE_SLOT(RummyRunLinked, mSuit);
        return mSuit_;
    }
    void eatCard(const SuitRankTable& suitRank, const RankCards& rankCount,
                 const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) override;
    virtual void SetData(int32_t suit, const RankRow& rankArr, const std::vector<int32_t>& data);

    static int32_t getRank(int32_t v) {
        ENGINE_SLOT_STATIC(RummyRunLinked, getRank, v);
        return RunLinked::getRank(v);
    }
    // By real rank, ascending.
    static void Sort(std::vector<int32_t>& data);

    // End ranks of the run, 0 after CacheInit; eatCard starts one step outside them.
    int32_t mLinkMin = 0;
    int32_t mLinkMax = 0;

private:
    using RunLinked::SetData;
    std::vector<int32_t> mOri_;
    int32_t mSuit_ = 0;
};

}  // namespace poke

/*
 * Adds to the shared set logic the rank and cards of a set on the table, both supplied by SetData.
 */
#pragma once

#include "client/cards/SetLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A set on the table.
class RummySetLinked : public SetLinked {
public:
    RummySetLinked();

    int32_t mRank() const override {
        ENGINE_SLOT(RummySetLinked, mRank);
        return mRank_;
    }
    void CacheDispose() override {
        ENGINE_SLOT_OVERRIDE(RummySetLinked, poke::ICustomCache, CacheDispose);
        // Only the cards go; mRank_ keeps its value until the next SetData.
        mOri_.clear();
    }
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_SLOT_OVERRIDE(RummySetLinked, poke::SetLinked, GetInfo);
        return &mOri_;
    }
    void eatCard(const SuitRankTable& suitRank, const RankCards& rankCount,
                 const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) override;
    void SetData(const std::vector<int32_t>& ori, int32_t rank);

private:
    // 0 until SetData is called, which makes eatCard offer nothing.
    int32_t mRank_ = 0;
    std::vector<int32_t> mOri_;
};

}  // namespace poke

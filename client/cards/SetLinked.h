#pragma once

#include "client/cards/IRummyLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Common part of a table set and a new set: one rank, jokers stand for its clubs card.
class SetLinked : public IRummyLinked {
public:
    eLinkedType GetType() const override {
        ENGINE_SLOT(SetLinked, GetType);
        return eLinkedType::eSet;
    }
    void Select(RummySeleData& data) override;
    void CacheInit() override {
        ENGINE_SLOT(SetLinked, CacheInit);
    }
    void Confire(RummySeleData& data, int32_t idx) override;
    virtual int32_t mRank() const = 0;
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_SLOT(SetLinked, GetInfo);
        return nullptr;
    }
    void eatCard(const SuitRankTable& p0_, const RankCards& p1_, const std::vector<int32_t>& p2_, int32_t p3_,
                 CardLists& p4_) override {
        ENGINE_SLOT(SetLinked, eatCard, p0_, p1_, p2_, p3_, p4_);
    }
};

}  // namespace poke

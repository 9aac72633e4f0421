#pragma once

#include "client/cards/IRummyLinked.h"

namespace poke {

// Common part of a table set and a new set: one rank, jokers stand for its clubs card.
class SetLinked : public IRummyLinked {
public:
    eLinkedType GetType() const override { return eLinkedType::eSet; }
    void Select(RummySeleData& data) override;
    void CacheInit() override {}
    void Confire(RummySeleData& data, int32_t idx) override;
    virtual int32_t mRank() const = 0;
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override { return nullptr; }
    void eatCard(const SuitRankTable&, const RankCards&, const std::vector<int32_t>&, int32_t,
                 CardLists&) override {}
};

}  // namespace poke

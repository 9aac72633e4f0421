#pragma once

#include "client/cards/IRummyLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Common part of a table set and a new set: one rank, jokers stand for its clubs card.
class SetLinked : public IRummyLinked {
public:
    eLinkedType GetType() const override {
        ENGINE_PATCH("SetLinked.GetType", ([](const poke::SetLinked& s_) -> decltype(auto) {
                         return s_.poke::SetLinked::GetType();
                     }),
                     *this);
        return eLinkedType::eSet;
    }
    void Select(RummySeleData& data) override;
    void CacheInit() override {
        ENGINE_PATCH("SetLinked.CacheInit",
                     ([](poke::SetLinked& s_) -> decltype(auto) { return s_.poke::SetLinked::CacheInit(); }),
                     *this);
    }
    void Confire(RummySeleData& data, int32_t idx) override;
    virtual int32_t mRank() const = 0;
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_PATCH("SetLinked.GetInfo", ([](const poke::SetLinked& s_) -> decltype(auto) {
                         return s_.poke::SetLinked::GetInfo();
                     }),
                     *this);
        return nullptr;
    }
    void eatCard(const SuitRankTable& p0_, const RankCards& p1_, const std::vector<int32_t>& p2_, int32_t p3_,
                 CardLists& p4_) override {
        ENGINE_PATCH(
            "SetLinked.eatCard",
            ([](poke::SetLinked& s_, const poke::SuitRankTable& a0_, const poke::RankCards& a1_,
                const std::vector<int32_t>& a2_, int32_t a3_, poke::CardLists& a4_) -> decltype(auto) {
                return s_.poke::SetLinked::eatCard(a0_, a1_, a2_, a3_, a4_);
            }),
            *this, p0_, p1_, p2_, p3_, p4_);
    }
};

}  // namespace poke

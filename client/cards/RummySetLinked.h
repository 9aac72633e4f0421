#pragma once

#include "client/cards/SetLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A set on the table.
class RummySetLinked : public SetLinked {
public:
    RummySetLinked();

    int32_t mRank() const override {
        ENGINE_PATCH("RummySetLinked.mRank", ([](const poke::RummySetLinked& s_) -> decltype(auto) {
                         return s_.poke::RummySetLinked::mRank();
                     }),
                     *this);
        return mRank_;
    }
    void CacheDispose() override {
        ENGINE_PATCH_OVERRIDE("RummySetLinked.CacheDispose", ([](poke::RummySetLinked& s_) -> decltype(auto) {
                                  return s_.poke::RummySetLinked::CacheDispose();
                              }),
                              ([](poke::RummySetLinked& s_) -> decltype(auto) {
                                  return s_.poke::ICustomCache::CacheDispose();
                              }),
                              *this);
        mOri_.clear();
    }
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_PATCH_OVERRIDE(
            "RummySetLinked.GetInfo", ([](const poke::RummySetLinked& s_) -> decltype(auto) {
                return s_.poke::RummySetLinked::GetInfo();
            }),
            ([](const poke::RummySetLinked& s_) -> decltype(auto) { return s_.poke::SetLinked::GetInfo(); }),
            *this);
        return &mOri_;
    }
    void eatCard(const SuitRankTable& suitRank, const RankCards& rankCount,
                 const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) override;
    void SetData(const std::vector<int32_t>& ori, int32_t rank);

private:
    int32_t mRank_ = 0;
    std::vector<int32_t> mOri_;
};

}  // namespace poke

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
        ENGINE_PATCH_OVERRIDE(
            "RummyRunLinked.GetInfo", ([](const poke::RummyRunLinked& s_) -> decltype(auto) {
                return s_.poke::RummyRunLinked::GetInfo();
            }),
            ([](const poke::RummyRunLinked& s_) -> decltype(auto) { return s_.poke::RunLinked::GetInfo(); }),
            *this);
        return &mOri_;
    }
    void CacheInit() override;
    void CacheDispose() override;
    int32_t mSuit() const override {
        ENGINE_PATCH("RummyRunLinked.mSuit", ([](const poke::RummyRunLinked& s_) -> decltype(auto) {
                         return s_.poke::RummyRunLinked::mSuit();
                     }),
                     *this);
        return mSuit_;
    }
    void eatCard(const SuitRankTable& suitRank, const RankCards& rankCount,
                 const std::vector<int32_t>& jokers, int32_t jokerCount, CardLists& list) override;
    virtual void SetData(int32_t suit, const RankRow& rankArr, const std::vector<int32_t>& data);

    static int32_t getRank(int32_t v) {
        ENGINE_PATCH("RummyRunLinked.getRank",
                     ([](int32_t a0_) -> decltype(auto) { return poke::RummyRunLinked::getRank(a0_); }), v);
        return RunLinked::getRank(v);
    }
    // By real rank, ascending.
    static void Sort(std::vector<int32_t>& data);

    int32_t mLinkMin = 0;
    int32_t mLinkMax = 0;

private:
    using RunLinked::SetData;
    std::vector<int32_t> mOri_;
    int32_t mSuit_ = 0;
};

}  // namespace poke

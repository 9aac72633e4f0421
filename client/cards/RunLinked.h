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
        ENGINE_PATCH("RunLinked.GetType", ([](const poke::RunLinked& s_) -> decltype(auto) {
                         return s_.poke::RunLinked::GetType();
                     }),
                     *this);
        return eLinkedType::eRun;
    }
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override {
        ENGINE_PATCH("RunLinked.GetInfo", ([](const poke::RunLinked& s_) -> decltype(auto) {
                         return s_.poke::RunLinked::GetInfo();
                     }),
                     *this);
        return nullptr;
    }
    virtual void SetData(const RankRow& rankArr, const std::vector<int32_t>& data);
    void CacheInit() override;
    void Select(RummySeleData& data) override;
    void Confire(RummySeleData& data, int32_t idx) override;
    virtual int32_t mSuit() const = 0;
    void eatCard(const SuitRankTable& p0_, const RankCards& p1_, const std::vector<int32_t>& p2_, int32_t p3_,
                 CardLists& p4_) override {
        ENGINE_PATCH(
            "RunLinked.eatCard",
            ([](poke::RunLinked& s_, const poke::SuitRankTable& a0_, const poke::RankCards& a1_,
                const std::vector<int32_t>& a2_, int32_t a3_, poke::CardLists& a4_) -> decltype(auto) {
                return s_.poke::RunLinked::eatCard(a0_, a1_, a2_, a3_, a4_);
            }),
            *this, p0_, p1_, p2_, p3_, p4_);
    }

    void SetJokerReplace(int32_t remainJoker, RummySeleData& data);
    static bool IsSucRank(int32_t i) {
        ENGINE_PATCH("RunLinked.IsSucRank",
                     ([](int32_t a0_) -> decltype(auto) { return poke::RunLinked::IsSucRank(a0_); }), i);
        return i >= 1 && i <= 13;
    }
    static int32_t getRank(int32_t v);

    const RankRow& mRankArr() const {
        ENGINE_PATCH("RunLinked.mRankArr", ([](const poke::RunLinked& s_) -> decltype(auto) {
                         return s_.poke::RunLinked::mRankArr();
                     }),
                     *this);
        return mRankArr_;
    }
    const std::vector<int32_t>& mEmpty() const {
        ENGINE_PATCH("RunLinked.mEmpty", ([](const poke::RunLinked& s_) -> decltype(auto) {
                         return s_.poke::RunLinked::mEmpty();
                     }),
                     *this);
        return mEmpty_;
    }
    int32_t mMin() const {
        ENGINE_PATCH("RunLinked.mMin",
                     ([](const poke::RunLinked& s_) -> decltype(auto) { return s_.poke::RunLinked::mMin(); }),
                     *this);
        return mMin_;
    }
    int32_t mMax() const {
        ENGINE_PATCH("RunLinked.mMax",
                     ([](const poke::RunLinked& s_) -> decltype(auto) { return s_.poke::RunLinked::mMax(); }),
                     *this);
        return mMax_;
    }

protected:
    RankRow mRankArr_;
    std::vector<int32_t> mEmpty_;
    int32_t mMin_ = 0;
    int32_t mMax_ = 0;
};

}  // namespace poke

#pragma once

#include "client/cards/IRummyLinked.h"

namespace poke {

// Common run arithmetic of a table run and of a new run: rank clashes, inner
// gaps filled by jokers, and the places left-over jokers may take at the ends.
class RunLinked : public IRummyLinked {
public:
    RunLinked();

    eLinkedType GetType() const override { return eLinkedType::eRun; }
    bool Connect(RummySeleData& data) override;
    const std::vector<int32_t>* GetInfo() const override { return nullptr; }
    virtual void SetData(const RankRow& rankArr, const std::vector<int32_t>& data);
    void CacheInit() override;
    void Select(RummySeleData& data) override;
    void Confire(RummySeleData& data, int32_t idx) override;
    virtual int32_t mSuit() const = 0;
    void eatCard(const SuitRankTable&, const RankCards&, const std::vector<int32_t>&, int32_t,
                 CardLists&) override {}

    void SetJokerReplace(int32_t remainJoker, RummySeleData& data);
    static bool IsSucRank(int32_t i) { return i >= 1 && i <= 13; }
    static int32_t getRank(int32_t v);

    const RankRow& mRankArr() const { return mRankArr_; }
    const std::vector<int32_t>& mEmpty() const { return mEmpty_; }
    int32_t mMin() const { return mMin_; }
    int32_t mMax() const { return mMax_; }

protected:
    RankRow mRankArr_;
    std::vector<int32_t> mEmpty_;
    int32_t mMin_ = 0;
    int32_t mMax_ = 0;
};

}  // namespace poke

#pragma once

#include "client/cards/RunLinked.h"
#include "client/cards/SetLinked.h"

namespace poke {

// The undecided new meld: a run when the selection makes one, else a set.
class RummyEmptyLinked : public IRummyLinked {
public:
    enum class eConnectType : int32_t { eNone = 0, eRun = 1, eSet = 2 };

    // A new run: no table cards, the suit of the selection's first natural card.
    class selfRun : public RunLinked {
    public:
        int32_t mSuit() const override { return mSuit_; }
        void CacheDispose() override { mSuit_ = -1; }
        bool Connect(RummySeleData& data) override;

    private:
        int32_t mSuit_ = -1;
    };

    // A new set of the rank of the selection's first natural card.
    class SelfSet : public SetLinked {
    public:
        int32_t mRank() const override { return mRank_; }
        void CacheDispose() override { mRank_ = 0; }
        bool Connect(RummySeleData& data) override;

    private:
        int32_t mRank_ = 0;
    };

    const std::vector<int32_t>* GetInfo() const override;
    eLinkedType GetType() const override { return eLinkedType::eNone; }
    bool Connect(RummySeleData& data) override;
    void Select(RummySeleData& data) override;
    void Confire(RummySeleData& data, int32_t idx) override;
    void eatCard(const SuitRankTable&, const RankCards&, const std::vector<int32_t>&, int32_t,
                 CardLists&) override {}
    void CacheInit() override;
    void CacheDispose() override;

    eConnectType mConnect() const { return mConnect_; }

private:
    IRummyLinked* Chosen() const;

    LinkedHandle mRun_;
    LinkedHandle mSet_;
    eConnectType mConnect_ = eConnectType::eNone;
};

}  // namespace poke

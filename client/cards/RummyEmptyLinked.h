#pragma once

#include "client/cards/RunLinked.h"
#include "client/cards/SetLinked.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The undecided new meld: a run when the selection makes one, else a set.
class RummyEmptyLinked : public IRummyLinked {
public:
    enum class eConnectType : int32_t { eNone = 0, eRun = 1, eSet = 2 };

    // A new run: no table cards, the suit of the selection's first natural card.
    class selfRun : public RunLinked {
    public:
        int32_t mSuit() const override {
            ENGINE_SLOT(RummyEmptyLinked::selfRun, mSuit);
            return mSuit_;
        }
        void CacheDispose() override {
            ENGINE_SLOT_OVERRIDE(RummyEmptyLinked::selfRun, poke::ICustomCache, CacheDispose);
            mSuit_ = -1;
        }
        bool Connect(RummySeleData& data) override;

    private:
        int32_t mSuit_ = -1;
    };

    // A new set of the rank of the selection's first natural card.
    class SelfSet : public SetLinked {
    public:
        int32_t mRank() const override {
            ENGINE_SLOT(RummyEmptyLinked::SelfSet, mRank);
            return mRank_;
        }
        void CacheDispose() override {
            ENGINE_SLOT_OVERRIDE(RummyEmptyLinked::SelfSet, poke::ICustomCache, CacheDispose);
            mRank_ = 0;
        }
        bool Connect(RummySeleData& data) override;

    private:
        int32_t mRank_ = 0;
    };

    const std::vector<int32_t>* GetInfo() const override;
    eLinkedType GetType() const override {
        ENGINE_SLOT(RummyEmptyLinked, GetType);
        return eLinkedType::eNone;
    }
    bool Connect(RummySeleData& data) override;
    void Select(RummySeleData& data) override;
    void Confire(RummySeleData& data, int32_t idx) override;
    void eatCard(const SuitRankTable& p0_, const RankCards& p1_, const std::vector<int32_t>& p2_, int32_t p3_,
                 CardLists& p4_) override {
        ENGINE_SLOT(RummyEmptyLinked, eatCard, p0_, p1_, p2_, p3_, p4_);
    }
    void CacheInit() override;
    void CacheDispose() override;

    eConnectType mConnect() const {
        ENGINE_SLOT(RummyEmptyLinked, mConnect);
        return mConnect_;
    }

private:
    IRummyLinked* Chosen() const;

    LinkedHandle mRun_;
    LinkedHandle mSet_;
    eConnectType mConnect_ = eConnectType::eNone;
};

}  // namespace poke

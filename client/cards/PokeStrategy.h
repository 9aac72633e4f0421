#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/cards/CalcResult.h"
#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The 10-card gin analysis: melds by tag, deadwood, gin, knock and the card to
// throw. Between Begin and End the strategy works on the caller's list, writes
// the tags into its objects and may reorder it. Main thread only; the tag
// counter is shared by all strategies.
class PokeStrategy {
public:
    explicit PokeStrategy(int32_t canKikeVal);
    virtual ~PokeStrategy();
    PokeStrategy(const PokeStrategy&) = delete;
    PokeStrategy& operator=(const PokeStrategy&) = delete;

    virtual void Sort(bool moveToLeft) = 0;
    virtual void Begin(PokeList& data);
    virtual bool isGen();
    virtual bool isKike(int32_t& kikeNum, int32_t& noTagMaxCard);
    virtual void End();

    GinPokeData GetGinOrKikeDiscardCard();

    // The winning pass of the last Sort, or none before the first.
    const CalcResult* mBestResult() const {
        ENGINE_SLOT(PokeStrategy, mBestResult);
        return mBestResult_;
    }

    int32_t mCanKikeVal;

    static void SortValue(PokeList& list);
    static void SortRank(PokeList& list);

    static bool isSameValue(const PokeData& p1, const PokeData& p2) {
        ENGINE_SLOT_STATIC(PokeStrategy, isSameValue, p1, p2);
        return p1.mRank() == p2.mRank();
    }
    static void BeginMark();
    static void EndMark();
    // Runs of exactly three neighbouring cards, then joins of runs that continue each other.
    static void MarkTHS(PokeList& poke, CalcResult& info);
    // Sets of exactly three neighbouring cards.
    static void MarkSame(PokeList& poke, CalcResult& info);
    static void ClearTag(PokeList& data);

protected:
    // Refills the list with pooled copies of the hand (tag 0); its previous
    // copies go back to the pool.
    void CopyOri(PokeList& ori);
    void SetTag(PokeList& data, bool moveToLeft);

    PokeList* mData_ = nullptr;
    CalcResult* mBestResult_ = nullptr;
    static int32_t mTag_;

private:
    std::vector<PokeData*> mOrder_;
    std::vector<bool> mTaken_;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/cards/IHintCal.h"
#include "client/cards/SingleHintCalc.h"
#include "client/cards/strategyUtil.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The discard pile's hints: for every pile card, the melds that taking it
// (and so every card above it) would allow. Searched at the start of the own
// turn before the draw; the taken card's hints become the current ones.
// Kept across tables; released at logout.
class RummyThrowCardData : public Singleton<RummyThrowCardData> {
    friend class Singleton<RummyThrowCardData>;

public:
    // The pile search, from the top card down, one engine step a frame: a
    // suit card runs the pile-card search with it as the target, a printed
    // joker the hand search, keeping only melds that use the joker.
    class HintThrowCard : public IHintCal {
    public:
        HintThrowCard();
        HintSteps Calc(const std::vector<int32_t>& skin, CardLists& res, std::weak_ptr<LinkSlots> links,
                       const std::vector<int32_t>& obs) override;

    private:
        // Adds the pile card to the working hand and starts its search.
        void BeginCard(int32_t card, const std::weak_ptr<LinkSlots>& links);
        // Stores the finished card's unique results, when it has any.
        void EndCard();

        SingleHintCalc mSingleCalc_;
        std::vector<int32_t> mHandCard_;
        std::unique_ptr<IHintCal> mNormalThrow_;
        std::unique_ptr<IHintCal> mHandleCalc_;
        CardLists mCalcTmp_;
        HintSteps mCardSteps_;
        int32_t mCard_ = 0;
        RummyThrowCardData* mData_ = nullptr;
    };

    void Init() override;

    void SetThrowCards(const std::vector<int32_t>& list);
    void SetSelelctCard(int32_t card);
    // Whether the search found a meld for the plain card (value & 511).
    bool ContainCard(int32_t card) const;
    // The stored hints of a plain card; none when it has no entry.
    const CardLists* HintsOf(int32_t card) const;
    // Returns every stored hint list to the pool.
    void ClearHints();

    int32_t mSelectCard = 0;
    // Bottom first.
    std::vector<int32_t> mThrowCards;
    // Plain card -> its hints; only cards with a hint have an entry.
    std::map<int32_t, CardLists> mHints_;

private:
    RummyThrowCardData();
};

}  // namespace poke

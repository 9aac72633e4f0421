#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/cards/PokeData.h"
#include "client/cards/PokeInnerData.h"

namespace poke {

// The outcome of one analysis pass: the melds found, the pass's own copy of
// the hand with the pass's tags, and the melds by tag. A result slot is reused
// pass after pass, so its copies and melds go back to their pools instead of
// being dropped.
class CalcResult {
public:
    CalcResult();
    ~CalcResult();
    CalcResult(const CalcResult&) = delete;
    CalcResult& operator=(const CalcResult&) = delete;

    std::vector<std::unique_ptr<PokeInnerData>> mLis;
    PokeList mMarkedData;

    // The meld of a tag, or none.
    PokeInnerData* mDic(int32_t tag) const;
    // Rebuilds the tag map from mLis.
    void BuildDic();

    // A meld of three values with no tag, taken from this result's spares.
    PokeInnerData& NewMeld(int32_t a, int32_t b, int32_t c);
    // Takes the meld at `index` out of mLis; it is kept for reuse.
    void RemoveMeld(size_t index);

    // Deadwood: the untagged cards' ranks clamped to 1..10.
    int32_t GetMax() const;
    bool isGen(int32_t value) const;
    bool isKike(int32_t& nowValue, int32_t& noTagMaxValue) const;
    bool ThrowCard(int32_t& value, bool removeFromInner);
    static bool ThrowCard(std::vector<std::unique_ptr<PokeInnerData>>& innerL, const PokeList& markedArg,
                          int32_t& value, bool removeFromInner);

    // Returns the copied cards to their pool and keeps the melds for reuse.
    void Dispose();
    // Keeps the copied cards (the next pass refills them) and the melds for reuse.
    void ClearMelds();

private:
    std::vector<PokeInnerData*> mDic_;
    std::vector<std::unique_ptr<PokeInnerData>> mSpare_;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <unordered_map>

#include "client/cards/strategyUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Keeps the hints of one search unique by their card set.
class SingleHintCalc {
public:
    SingleHintCalc() {
        ENGINE_SLOT_CTOR(SingleHintCalc);
        mSingleDic_.reserve(10);
    }

    // Moves the new card sets of res to outer, returns the repeats to the
    // pool, and empties res. The map lives until Clear, so a card set is kept
    // once per search whatever the step.
    void CalcSingle(CardLists& res, CardLists& outer);
    const std::unordered_map<uint64_t, int32_t>& GetSingleDic() const {
        ENGINE_SLOT(SingleHintCalc, GetSingleDic);
        return mSingleDic_;
    }
    void Clear() {
        ENGINE_SLOT(SingleHintCalc, Clear);
        mSingleDic_.clear();
    }

private:
    std::unordered_map<uint64_t, int32_t> mSingleDic_;
};

}  // namespace poke

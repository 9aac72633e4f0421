#pragma once

#include <map>
#include <vector>

#include "client/cards/IRummyLinked.h"

namespace poke {

// Builds the link node of a table meld from its cards.
class GroupLinkedFactor {
public:
    // A run node for one suit, a set node for one rank, otherwise none (logged).
    static LinkedHandle CalcInfo(const std::vector<int32_t>& groupLis);
    static void ClearInfo();

private:
    static std::map<int32_t, int32_t> mSuitCount_;
    static std::map<int32_t, int32_t> mRankCount_;
    static RankRow mRanks_;
};

}  // namespace poke

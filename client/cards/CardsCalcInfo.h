#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/cards/IRummyLinked.h"

namespace poke {

// The index of a hand that the hint searches read: cards by suit and rank,
// natural cards by rank, and the printed jokers.
class CardsCalcInfo {
public:
    CardsCalcInfo();

    void ClearInfo();
    // Cards whose suit or rank is outside the deck are left out (logged).
    void CalcInfo(const std::vector<int32_t>& skin);

    SuitRankTable mSuit2Cards_;
    RankCards mRank2Cards_;
    std::vector<int32_t> mJoker_;
};

}  // namespace poke

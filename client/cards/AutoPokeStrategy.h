#pragma once

#include <array>
#include <vector>

#include "client/cards/PokeStrategy.h"

namespace poke {

// The offline prototype's strategy: sorts the hand itself, lets melds take
// loose cards wherever they lie and moves the melds to the front.
class AutoPokeStrategy : public PokeStrategy {
public:
    explicit AutoPokeStrategy(int32_t canKikeVal);

    // moveToLeft is not used: this strategy always moves the melds to the front.
    void Sort(bool moveToLeft) override;

    CalcResult& ConnectSame(bool reverse, CalcResult& ori);
    // reverse is not used.
    CalcResult& SameConnect(bool reverse, CalcResult& ori);
    // Tagged cards first in their order, then the untagged ones by rank (bySame) or by value.
    void SortNoTag(PokeList& poke, bool bySame);
    void Union(PokeList& l, CalcResult& info);
    static void UnionNoConnectPoke(const std::vector<PokeData*>& noConnectPoke, CalcResult& info);
    void MoveTagedFront(PokeList& l, const CalcResult& info);

private:
    std::vector<PokeData*> mTmp;
    PokeList mTmp1;
    std::array<CalcResult, 3> mPasses_;
};

}  // namespace poke

#pragma once

#include <array>
#include <string>

#include "client/cards/PokeStrategy.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The live game's strategy: melds only among cards that lie next to each
// other in the hand's current order, so the player's arrangement decides.
class PosPokeStrategy : public PokeStrategy {
public:
    explicit PosPokeStrategy(int32_t cankikeVal) : PokeStrategy(cankikeVal) {
        ENGINE_SLOT_CTOR(PosPokeStrategy, cankikeVal);
    }

    void Sort(bool moveToLeft) override;

    // One pass each into the given result slot: runs first, or sets first.
    CalcResult& ConnectSame(bool reverse, CalcResult& ori);
    CalcResult& SameConnect(bool reverse, CalcResult& ori);
    // Lets each meld take the untagged cards that directly follow it.
    static void Union(PokeList& l, const CalcResult& info);
    static std::string DebugRes(const PokeList& l);

private:
    CalcResult& Pass(bool setsFirst, bool reverse, CalcResult& ori);
    // tmp0 .. tmp3: the four passes' slots, reused analysis after analysis.
    std::array<CalcResult, 4> mTmp_;
};

}  // namespace poke

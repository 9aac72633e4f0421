#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "client/cards/GinPokeData.h"
#include "client/core/Singleton.h"
#include "client/texas/TexasConstData.h"

namespace poke {

// The chances of finishing the own hand with each hand type: every way the
// known cards (two hole cards and three or four desk cards) complete to seven
// cards is classified and counted. The other players' hidden cards stay in
// the deck. The enumeration never recognises a royal flush: type 9 holds it.
class TexasProbablity : public Singleton<TexasProbablity> {
    friend class Singleton<TexasProbablity>;

public:
    // 5 or 6 distinct cards; anything else is logged and leaves every share 0.
    void ToCalc(std::span<const GinPokeData> cards);
    // The share in percent of the last calculation's completions that end in
    // `type`; before the first calculation (or for a type outside 1..10) the
    // error is logged and 0 returned.
    float GetProbability(eTexasEnum type);
    // The type of the cards themselves (5 to 7), royal flush recognised.
    eTexasEnum GetAffirmCardsEnum(std::span<const GinPokeData> cards);
    // Classifies card indices; an index outside 0..51 is logged and left out.
    static eTexasEnum GetCardsResultEnum(std::span<const int32_t> cards, bool hasRoyal);

    // The number of completions of the last calculation (2162 or 46), -1
    // before the first.
    int32_t _all = -1;
    int32_t _outloop = 52;
    int32_t _innerloop = 52;
    // Completions by type number (entry 0 unused).
    std::array<int32_t, 11> _texasProbabilitys{};
    // Shares in percent by type number.
    std::array<float, 11> _texasProbabilitysResult{};

private:
    TexasProbablity() = default;
    bool mHasResult_ = false;
};

}  // namespace poke

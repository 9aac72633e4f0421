#pragma once

#include <cstdint>
#include <vector>

#include "client/rummy500/Rummy500Interfaces.h"

namespace poke {

// After a stock draw, a meld or during a replay every selection counts: the
// table shows where it fits and the discard tip is refreshed.
class Ry500NorCalcMidder : public ICalcMidder {
public:
    Ry500NorCalcMidder();
    void CalcAndSend(const std::vector<int32_t>& selected) override;
};

}  // namespace poke

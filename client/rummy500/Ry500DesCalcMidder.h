#pragma once

#include <cstdint>
#include <vector>

#include "client/rummy500/Rummy500Interfaces.h"

namespace poke {

// Right after the own take from the discard pile: the taken card must go
// into a meld, so only selections holding it are shown on the table; any
// other selection clears the table's marks. No discard tip while current.
class Ry500DesCalcMidder : public ICalcMidder {
public:
    explicit Ry500DesCalcMidder(int32_t discard);
    void CalcAndSend(const std::vector<int32_t>& selected) override;

    // The taken card's value.
    int32_t mDiscard;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"

namespace poke {

// One head of the table: its slot id and its scene object.
class IRY500HeadUi {
public:
    virtual ~IRY500HeadUi() = default;
    virtual int32_t UiId() const = 0;
    virtual engine::ObjectRef UiOb() const = 0;
};

// What a selection in the hand asks of the table; which step is current
// depends on how the player drew this turn.
class ICalcMidder {
public:
    virtual ~ICalcMidder() = default;
    // `selected` is the fan's own list, read during the call only.
    virtual void CalcAndSend(const std::vector<int32_t>& selected) = 0;
};

}  // namespace poke

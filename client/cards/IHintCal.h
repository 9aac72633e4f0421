#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/cards/IRummyLinked.h"

namespace poke {

// One search, step by step: each call runs one step into the result list and
// answers true, or answers false when no step is left.
using HintSteps = std::function<bool()>;

// A hint search algorithm. skin: the cards to search (copied); res: where each
// step puts its results; links: the table's link slots (may be gone or null);
// obs: extra arguments.
class IHintCal {
public:
    virtual ~IHintCal() = default;
    virtual HintSteps Calc(const std::vector<int32_t>& skin, CardLists& res, std::weak_ptr<LinkSlots> links,
                           const std::vector<int32_t>& obs) = 0;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <vector>

namespace poke {

// One play method's table settings.
struct SetInfo {
    int32_t gameType = 0;  // a PlayMethodType value
    int32_t point = -1;    // stake index 0 to 3, -1 for none
    int32_t allowJoker = 0;
    int32_t knockAndGin = 0;
    int32_t settleCondition = 0;

    bool operator==(const SetInfo&) const = default;
};

struct SetInfosList {
    std::vector<SetInfo> setInfos;
};

}  // namespace poke

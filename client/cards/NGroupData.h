#pragma once

#include <cstdint>

namespace poke {

// One span of the automatic 13-card grouping: its eNGroupType flags (0 for
// ungrouped cards) and its first and last hand index, both inclusive.
struct NGroupData {
    int32_t mSeqType = 0;
    int32_t lIdx = 0;
    int32_t rIdx = 0;

    bool operator==(const NGroupData&) const = default;
};

}  // namespace poke

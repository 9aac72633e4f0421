#pragma once

#include <cstdint>

namespace poke {

// The hand's sort modes and the sort button's faces; eGray is the inactive
// look, never a sort mode.
enum class eRy500SortEnum : int32_t { eSuit = 0, eRank = 1, eGray = 2 };

}  // namespace poke

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

class lua_table_interface;

// The six lucky-spin tasks of `spin_condition` (rows 1-3 the outer ring,
// 4-6 the inner ring) against the progress the lobby keeps: entry i is the
// progress of row i + 1. An absent row or entry reads as 0.
class SpinTasks {
public:
    static constexpr int kRows = 6;
    static constexpr int kOuterRows = 3;

    static std::shared_ptr<lua_table_interface> Table();
    // The lobby's progress list; empty without a session.
    static std::vector<int32_t> Progress();
    // Entry `index` of the lobby's progress list; 0 when it has none.
    static int32_t TaskFinishCount(int index);
    static int32_t Count(int row);
    static std::string Icon(int row);
    static bool IsDone(int row, int32_t progress);
    // Every entry of `progress` reaches the count of its row, compared in
    // order up to the first that does not; an empty list counts as done.
    static bool AllDone(const std::vector<int32_t>& progress);
    // The row's text with its count, and "SHARED_24" with progress and count.
    static std::string TaskText(int row);
    static std::string ProgressText(int row, int32_t progress);
    // Sprite path of a task icon name.
    static std::string IconPath(const std::string& name);
};

}  // namespace poke

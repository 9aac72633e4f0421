/*
 * Answers what each lucky-spin task requires, how far the player is and how to word it, by joining
 * the spin_condition Lua table with the lobby's spinTaskStateList. The class keeps no state: each
 * call fetches the table or list again, and a missing manager or row becomes 0 or an empty string.
 */
#include "client/activity/SpinTasks.h"

#include <charconv>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"

namespace poke {

namespace {

bool HasRow(const std::shared_ptr<lua_table_interface>& table, int row) {
    bool has = false;
    if (table) GuardedCall(CaughtAs::Error, "read the spin tasks", [&] { has = table->ContainKey_int(row); });
    return has;
}

std::string Number(int64_t n) { return NumberShow::GetShowNumber(n, true, false); }

}  // namespace

std::shared_ptr<lua_table_interface> SpinTasks::Table() {
    ENGINE_SLOT_STATIC(SpinTasks, Table);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().spin_condition() : nullptr;
}

std::vector<int32_t> SpinTasks::Progress() {
    ENGINE_SLOT_STATIC(SpinTasks, Progress);
    return GameLobby::HasInstance() ? GameLobby::Instance().spinTaskStateList : std::vector<int32_t>{};
}

int32_t SpinTasks::TaskFinishCount(int index) {
    ENGINE_SLOT_STATIC(SpinTasks, TaskFinishCount, index);
    if (!GameLobby::HasInstance()) return 0;
    const auto& list = GameLobby::Instance().spinTaskStateList;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

int32_t SpinTasks::Count(int row) {
    ENGINE_SLOT_STATIC(SpinTasks, Count, row);
    const auto table = Table();
    if (!HasRow(table, row)) return 0;
    return table->GetInt(row, "count");
}

std::string SpinTasks::Icon(int row) {
    ENGINE_SLOT_STATIC(SpinTasks, Icon, row);
    const auto table = Table();
    return HasRow(table, row) ? table->GetStr(row, "icon") : std::string();
}

bool SpinTasks::IsDone(int row, int32_t progress) {
    ENGINE_SLOT_STATIC(SpinTasks, IsDone, row, progress);
    // Count gives 0 for an absent row, so such a task is done at a progress of 0 or more.
    return progress >= Count(row);
}

bool SpinTasks::AllDone(const std::vector<int32_t>& progress) {
    ENGINE_SLOT_STATIC(SpinTasks, AllDone, progress);
    // Entries count from 0 and rows from 1: for {5, 3}, 5 is held against row 1 and 3 against row
    // 2.
    for (size_t i = 0; i < progress.size(); ++i)
        if (!IsDone(static_cast<int>(i) + 1, progress[i])) return false;
    return true;
}

std::string SpinTasks::TaskText(int row) {
    ENGINE_SLOT_STATIC(SpinTasks, TaskText, row);
    const auto table = Table();
    if (!HasRow(table, row)) {
        CustomDebug::LogWarning("failed to show spin task " + std::to_string(row) + ": no such row in spin_condition");
        return {};
    }
    // The count cell read as text and parsed, as the table writes it.
    const std::string cell = table->GetStr(row, "count");
    // from_chars leaves the 0 in place when the cell does not begin with a number or the number
    // does not fit, and stops at the first other character: "50000" gives 50000, an empty cell 0.
    int64_t count = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), count);
    return CompositeFormat(Localization::GetStr(table->GetStr(row, "chars")), {Number(count)});
}

std::string SpinTasks::ProgressText(int row, int32_t progress) {
    ENGINE_SLOT_STATIC(SpinTasks, ProgressText, row, progress);
    return CompositeFormat(Localization::GetStr("SHARED_24"), {Number(progress), Number(Count(row))});
}

std::string SpinTasks::IconPath(const std::string& name) {
    ENGINE_SLOT_STATIC(SpinTasks, IconPath, name);
    return "Assets/client_res/ui_atlas/activity/" + name + ".asset";
}

}  // namespace poke

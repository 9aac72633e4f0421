#pragma once

#include <functional>

#include "client/table/game_view.h"

namespace poke {

// What the 13-card table reaches above its own layers, installed by the app:
// the controller's unread chat, wallet and season rank update, the end
// stage's pending rank check, and the hand fan's sounds. The tutorial hooks
// stay unset (no tutorial runs) until the tutorials install theirs.
void InstallGin13TableHooks();

// The table view's reads of the lobby session and the configuration: the
// private-table state, the unread chat, the lucky-spin tasks, the panels
// over the table and the view effects. Fills those fields of `hooks` only.
void FillGin13TableViewHooks(game_view::Hooks& hooks);

// The in-game lucky-spin task page lives above this layer: its owner installs
// how the table's dial button toggles it and how the table removes it. Unset,
// the button logs that the page is missing and the removal does nothing.
struct Gin13TaskPage {
    std::function<void()> displayShow;
    std::function<void()> close;
    static Gin13TaskPage Get();
    static void Set(Gin13TaskPage page);
};

}  // namespace poke

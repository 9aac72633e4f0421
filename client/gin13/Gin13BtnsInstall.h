#pragma once

#include <functional>

namespace poke {

// A switch as the settings own it (above this layer).
struct Gin13SettingSwitch {
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// Installs what the 13-card table's buttons reach around them: the shared
// table buttons' hooks (click reports to the lobby, the sound and vibration
// switches, the task dial, the gold store, the dropped-cards list), the drop
// confirmation view and the play stage's enabling of the running-only
// buttons. Views that are not in this client are opened by name and logged.
void InstallGin13Buttons(Gin13SettingSwitch sound, Gin13SettingSwitch vibration);

}  // namespace poke

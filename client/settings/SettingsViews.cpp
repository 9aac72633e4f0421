#include "client/settings/SettingsViews.h"

#include "client/core/CustomDebug.h"
#include "client/settings/setting_view.h"
#include "client/ui/UIManager.h"
// profile includes
#include "client/settings/roleinfo_view_v2.h"
// end profile includes
// season includes
// end season includes
// help includes
// end help includes
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterSettingsViews() {
    ENGINE_SLOT_STATIC(poke, RegisterSettingsViews);
    UIManager::RegisterView<setting_view>(setting_view::kName);
    // profile
    UIManager::RegisterView<roleinfo_view_v2>(roleinfo_view_v2::kName);
    // end profile
    // season
    // end season
    // help
    // end help
}

void ShowSettingsSample() {
    ENGINE_SLOT_STATIC(poke, ShowSettingsSample);
    auto opened = UIManager::Instance().OpenView(setting_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke

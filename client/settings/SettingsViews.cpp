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
#include "client/settings/feedback_view.h"
#include "client/settings/help_view.h"
#include "client/settings/lobby_notice_view.h"
#include "client/settings/notify_view.h"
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
    UIManager::RegisterView<help_view>(help_view::kName);
    UIManager::RegisterView<feedback_view>(feedback_view::kName);
    UIManager::RegisterView<notify_view>(notify_view::kName);
    UIManager::RegisterView<lobby_notice_view>(lobby_notice_view::kName);
    // end help
}

void ShowSettingsSample() {
    ENGINE_SLOT_STATIC(poke, ShowSettingsSample);
    auto opened = UIManager::Instance().OpenView(setting_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke

#include "client/settings/SettingsViews.h"

#include "client/settings/setting_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterSettingsViews() {
    ENGINE_SLOT_STATIC(poke, RegisterSettingsViews);
    UIManager::RegisterView<setting_view>(setting_view::kName);
}

}  // namespace poke

/*
 * Ties three view classes to their template names; RegisterView adds the "poke." prefix, so
 * top_view is registered as "poke.top_view".
 */
#include "client/ui/UiViews.h"

#include "client/ui/UIManager.h"
#include "client/ui/comPopWindow_view.h"
#include "client/ui/horseLamp_view.h"
#include "client/ui/top_view.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterUiViews() {
    ENGINE_SLOT_STATIC(poke, RegisterUiViews);
    UIManager::RegisterView<top_view>("top_view");
    UIManager::RegisterView<comPopWindow_view>("comPopWindow_view");
    UIManager::RegisterView<horseLamp_view>(UIManager::mHorseViewName);
}

}  // namespace poke

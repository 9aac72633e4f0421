/*
 * Ties the three settlement views to their names in UIManager and then installs the
 * controller-backed host that their buttons and countdown call, so that one call prepares them
 * all.
 */
#include "client/gin13/SettleViews.h"

#include "client/gin13/Gin13SettleHost.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/gin13/jiesuan_view.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterSettleViews() {
    ENGINE_SLOT_STATIC(poke, RegisterSettleViews);
    UIManager::RegisterView<jiesuan_view>(jiesuan_view::kName);
    UIManager::RegisterView<jiesuan_prix_view>(jiesuan_prix_view::kName);
    UIManager::RegisterView<poolJiesuanResult_view>(poolJiesuanResult_view::kName);
    InstallControllerSettleHost();
}

}  // namespace poke

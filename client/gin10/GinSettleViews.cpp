/*
 * Registers the result view's class under its name, which has to happen before UIManager can open
 * it by that name.
 */
#include "client/gin10/GinSettleViews.h"

#include "client/gin10/GinJiesuanResult_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterGinSettleViews() {
    ENGINE_SLOT_STATIC(poke, RegisterGinSettleViews);
    UIManager::RegisterView<GinJiesuanResult_view>(GinJiesuanResult_view::kName);
}

}  // namespace poke

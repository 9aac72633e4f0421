#include "client/activity/ActivityViews.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
// spin includes
#include "client/activity/dial_view.h"
#include "client/activity/innerDial_view.h"
#include "client/activity/luckSpin_view.h"
#include "client/gin13/Gin13TableHooks.h"
// end spin includes
// award includes
// end award includes
// rank includes
// end rank includes
// signin includes
// end signin includes
// offer includes
// end offer includes
// prix includes
#include "client/activity/dailyPrix_view1.h"
// end prix includes

namespace poke {

void RegisterActivityViews() {
    ENGINE_SLOT_STATIC(poke, RegisterActivityViews);
    // spin
    UIManager::RegisterView<dial_view>(dial_view::kName);
    UIManager::RegisterView<luckSpin_view>(luckSpin_view::kName);
    // The 13-card table's dial button toggles the task page; clearing its panels removes it.
    Gin13TaskPage::Set({[] { innerDial_view::Instance().DisplayShow(); },
                        [] {
                            if (innerDial_view* page = innerDial_view::Live()) page->Close();
                        }});
    // end spin
    // award
    // end award
    // rank
    // end rank
    // signin
    // end signin
    // offer
    // end offer
    // prix
    UIManager::RegisterView<dailyPrix_view1>(dailyPrix_view1::kName);
    // end prix
}

}  // namespace poke

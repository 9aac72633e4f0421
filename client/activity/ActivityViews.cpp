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
#include "client/activity/newseasontip_view.h"
#include "client/activity/rankUpdate_view.h"
#include "client/gin13/Gin13Stages.h"
// end rank includes
// signin includes
// end signin includes
// offer includes
// end offer includes
// prix includes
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
    UIManager::RegisterView<rankUpdate_view>(rankUpdate_view::kName);
    UIManager::RegisterView<newseasontip_view>(newseasontip_view::kName);
    // The 13-card table opens the rank-up when the pop-up says there is a change to show.
    Gin13StageHooks stages = Gin13StageHooks::Get();
    stages.rankUpdatePending = &rankUpdate_view::IsOpenRankUpdateView;
    Gin13StageHooks::Set(stages);
    // end rank
    // signin
    // end signin
    // offer
    // end offer
    // prix
    // end prix
}

}  // namespace poke

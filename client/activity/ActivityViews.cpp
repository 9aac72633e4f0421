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
#include "client/activity/rewardsFromAds_view.h"
#include "client/activity/sevenDayDaily_view.h"
#include "client/activity/winning_goals_view.h"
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
    // end rank
    // signin
    UIManager::RegisterView<sevenDayDaily_view>(sevenDayDaily_view::kName);
    UIManager::RegisterView<rewardsFromAds_view>(rewardsFromAds_view::kName);
    UIManager::RegisterView<winning_goals_view>(winning_goals_view::kName);
    // end signin
    // offer
    // end offer
    // prix
    // end prix
}

}  // namespace poke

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
#include "client/activity/broke_help_view.h"
#include "client/activity/fbreward_view.h"
#include "client/activity/lvup_view.h"
// end award includes
// rank includes
#include "client/activity/newseasontip_view.h"
#include "client/activity/rankUpdate_view.h"
#include "client/gin13/Gin13Stages.h"
// end rank includes
// signin includes
#include "client/activity/rewardsFromAds_view.h"
#include "client/activity/sevenDayDaily_view.h"
#include "client/activity/winning_goals_view.h"
// end signin includes
// offer includes
#include "client/activity/allActive_view.h"
#include "client/activity/promotion_view.h"
// end offer includes
// prix includes
#include "client/activity/OnlineReward.h"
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
    UIManager::RegisterView<broke_help_view>(broke_help_view::kName);
    UIManager::RegisterView<lvup_view>(lvup_view::kName);
    UIManager::RegisterView<fbreward_view>(fbreward_view::kName);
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
    UIManager::RegisterView<sevenDayDaily_view>(sevenDayDaily_view::kName);
    UIManager::RegisterView<rewardsFromAds_view>(rewardsFromAds_view::kName);
    UIManager::RegisterView<winning_goals_view>(winning_goals_view::kName);
    // end signin
    // offer
    UIManager::RegisterView<promotion_view>(promotion_view::kName);
    UIManager::RegisterView<allActive_view>(allActive_view::kName);
    // end offer
    // prix
    UIManager::RegisterView<dailyPrix_view1>(dailyPrix_view1::kName);
    // The activity list's online row counts the ladder's steps.
    allActive_view::SetOnlineCounters({&OnlineReward::GetRewardsNum, &OnlineReward::GetIsRewardsCanGet});
    // end prix
}

}  // namespace poke

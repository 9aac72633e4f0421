/*
 * Shows and hides the online-reward window, writing the schedule text into a label that belongs to
 * the table view given to Init.
 */
#include "client/malay/OnlineRewardMalayRy.h"

#include "client/malay/MalayRyButtonHosts.h"
#include "client/malay/malayRy_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void OnlineRewardMalayRy::Init(malayRy_view* view) {
    ENGINE_SLOT(OnlineRewardMalayRy, Init, view);
     mView = engine::Handle<malayRy_view>(view); }

void OnlineRewardMalayRy::Show() {
    ENGINE_SLOT(OnlineRewardMalayRy, Show);
    gameObject()->SetActive(true);
    malayRy_view* view = mView.Get();
    // The window is already active here; with the view gone, only the label and the gift-box
    // update are skipped.
    if (!view) return;
    if (view->Ol_rewards_schedule_txt) view->Ol_rewards_schedule_txt->SetText(MalayRyButtonHosts::RewardsSchedule());
    view->RefGiftBagAmin();
}

void OnlineRewardMalayRy::Hide() {
    ENGINE_SLOT(OnlineRewardMalayRy, Hide);
     gameObject()->SetActive(false); }

}  // namespace poke

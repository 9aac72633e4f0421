/*
 * Opens three reward screens with sample data and clears their entrance animations, so the
 * finished layout can be looked at. All three go through OpenSample, which logs a failed opening
 * and returns a null that the later steps accept.
 */
#include "client/activity/AwardSceneSamples.h"

#include "client/activity/broke_help_view.h"
#include "client/activity/fbreward_view.h"
#include "client/activity/lvup_view.h"
#include "client/core/CustomDebug.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace poke {

namespace {

UIBase* OpenSample(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return *opened;
}

// Takes null, so the result of OpenSample can be passed straight in.
void EndPopIn(UIBase* view) {
    if (engine::GameObject* body = view ? view->gameObject()->Find("ViewNode_tr") : nullptr)
        SingleAnimation::Get(body).ClearAni(true);
}

}  // namespace

void AwardSceneSamples::ShowBrokeHelp() {
    ENGINE_SLOT_STATIC(AwardSceneSamples, ShowBrokeHelp);
    EndPopIn(OpenSample(broke_help_view::kName));
}

void AwardSceneSamples::ShowLevelUp() {
    ENGINE_SLOT_STATIC(AwardSceneSamples, ShowLevelUp);
    // Set before the view opens, so code that runs during the opening already sees level 5.
    lvup_view::level = 5;
    // The cast of a null pointer is null, so one check covers a failed opening and a view of
    // another type.
    auto* view = dynamic_cast<lvup_view*>(OpenSample(lvup_view::kName));
    if (!view) return;
    // The pop ended and the rewards faded in; the automatic close is 5 s away.
    if (view->viewNode_tr) SingleAnimation::Get(view->viewNode_tr).ClearAni(true);
    if (view->rewardNode_tr) SingleAnimation::Get(view->rewardNode_tr).ClearAni(true);
    if (view->startsEffect_tr)
        if (auto* g = view->startsEffect_tr->GetComponent<engine::CanvasGroup>()) g->alpha = 1.f;
}

void AwardSceneSamples::ShowGroupReward() {
    ENGINE_SLOT_STATIC(AwardSceneSamples, ShowGroupReward);
    EndPopIn(OpenSample(fbreward_view::kName));
}

}  // namespace poke

/*
 * Plugs the tutorial's views, mask template and hint maker into the registries that look them up
 * later, so it has to run before the first of them is needed.
 */
#include "client/tutorial/TutorialViews.h"

#include "client/gin13/Gin13GuidModel.h"
#include "client/tutorial/GuidNodes.h"
#include "client/tutorial/firstGuide_view.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialMaskController.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallTutorialViews() {
    ENGINE_SLOT_STATIC(poke, InstallTutorialViews);
    tutorialMaskController::RegisterTemplateType();
    RegisterFirstGuideView();
    RegisterNoviceGuideView();
    Gin13GuidModel::SetNodeMaker(&MakeGuidNodes);
}

}  // namespace poke

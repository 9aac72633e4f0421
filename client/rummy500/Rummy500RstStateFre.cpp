#include "client/rummy500/Rummy500RstStateFre.h"

#include "client/rummy500/Rummy500DeskCardsGroupsFre.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void Rummy500RstStateFre::Fresh() {
    ENGINE_SLOT(Rummy500RstStateFre, Fresh);
    rummy500_view* view = Rummy500FreshUtil::View("reset the table");
    if (view == nullptr) return;
    view->UiAdapt();
    // Every slot the table melds can reach, or a meld in 16 or 17 would stay into the next deal.
    for (int32_t slot = 0; slot < Rummy500FreshUtil::kMeldNodes; ++slot)
        if (IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(Rummy500FreshUtil::MeldNode(slot)))
            group->Dispose();
    if (engine::RectTransform* area = view->melds_tr) {
        // A running shrink or grow would undo the reset.
        SingleAnimation::Get(area->gameObject()).ClearAni(false);
        area->localScale = glm::vec3(Rummy500DeskCardsGroupsFre::kNormalScale);
    }
    if (const auto& rst = Rummy500FreshHooks::Get().rstFan) rst();
    view->ResetDisCardData();
}

void Rummy500RstStateFre::ForceFresh() {
    ENGINE_SLOT(Rummy500RstStateFre, ForceFresh);
}

void Rummy500RstStateFre::Dispose() {
    ENGINE_SLOT(Rummy500RstStateFre, Dispose);
}

}  // namespace poke

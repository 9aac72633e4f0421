/*
 * Walks up from a rect's parent to the first object carrying an ICustomLayoutGroup and runs its
 * horizontal pass before its vertical one; a null or detached rect, or one with no such ancestor,
 * does nothing.
 */
#include "client/ui/widgets/CustomLayout.h"

#include "client/ui/widgets/ICustomLayoutGroup.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void CustomLayout::MsParentLayout(engine::RectTransform* rt) {
    ENGINE_SLOT_STATIC(CustomLayout, MsParentLayout, rt);
    if (!rt || !rt->gameObject()) return;
    for (auto* o = rt->gameObject()->parent(); o; o = o->parent()) {
        if (auto* group = o->GetComponent<ICustomLayoutGroup>()) {
            group->LayoutHori();
            group->LayoutVerti();
            return;
        }
    }
}

}  // namespace poke

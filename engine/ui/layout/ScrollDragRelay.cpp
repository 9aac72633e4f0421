/*
 * Forwards drag events from a row to the nearest active ScrollRect above it, which is looked up
 * anew for each event, and drops them when there is none.
 */
#include "engine/ui/layout/ScrollDragRelay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/layout/ScrollRect.h"

namespace engine {

ScrollRect* ScrollDragRelay::target() const {
    // Starts at the parent, so a ScrollRect on the row itself is passed over, as are disabled ones
    // further up.
    for (auto* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void ScrollDragRelay::OnInitializePotentialDrag(PointerEventData& data) {
    if (auto* s = target()) s->OnInitializePotentialDrag(data);
}
void ScrollDragRelay::OnBeginDrag(PointerEventData& data) {
    // The row handles the press and the drag: a drag that scrolls is no click.
    data.eligibleForClick = false;
    if (auto* s = target()) s->OnBeginDrag(data);
}
void ScrollDragRelay::OnDrag(PointerEventData& data) {
    if (auto* s = target()) s->OnDrag(data);
}
void ScrollDragRelay::OnEndDrag(PointerEventData& data) {
    if (auto* s = target()) s->OnEndDrag(data);
}

}  // namespace engine

#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect;

// Put on a row inside a scroll view whose own handlers would otherwise take
// the drag: it hands initialise-potential-drag, drag begin, drag and drag
// end to the nearest enclosing ScrollRect, so the row scrolls the list
// while its clicks stay its own. A press that turns into a drag through it
// no longer counts as a click.
class ScrollDragRelay : public UIBehaviour,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    ScrollRect* target() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace poke {

// Swallows drags so that an enclosing scroll view does not move.
class MaskDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace poke

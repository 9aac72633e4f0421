#pragma once

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace poke {

// Swallows drags so that an enclosing scroll view does not move.
class MaskDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "MaskDrag";
    // "MaskDrag" for templates: screens carry it, no code adds it.
    static void RegisterTemplateType();

    void OnBeginDrag(engine::PointerEventData& p0_) override {
        ENGINE_SLOT(MaskDrag, OnBeginDrag, p0_);
    }
    void OnDrag(engine::PointerEventData& p0_) override {
        ENGINE_SLOT(MaskDrag, OnDrag, p0_);
    }
    void OnEndDrag(engine::PointerEventData& p0_) override {
        ENGINE_SLOT(MaskDrag, OnEndDrag, p0_);
    }
};

}  // namespace poke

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
    void OnBeginDrag(engine::PointerEventData& p0_) override {
        ENGINE_PATCH("MaskDrag.OnBeginDrag",
                     ([](poke::MaskDrag& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                         return s_.poke::MaskDrag::OnBeginDrag(a0_);
                     }),
                     *this, p0_);
    }
    void OnDrag(engine::PointerEventData& p0_) override {
        ENGINE_PATCH("MaskDrag.OnDrag",
                     ([](poke::MaskDrag& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                         return s_.poke::MaskDrag::OnDrag(a0_);
                     }),
                     *this, p0_);
    }
    void OnEndDrag(engine::PointerEventData& p0_) override {
        ENGINE_PATCH("MaskDrag.OnEndDrag",
                     ([](poke::MaskDrag& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                         return s_.poke::MaskDrag::OnEndDrag(a0_);
                     }),
                     *this, p0_);
    }
};

}  // namespace poke

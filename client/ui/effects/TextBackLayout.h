#pragma once

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// Sizes its own rectangle to the width of its child text plus padding.
class TextBackLayout : public engine::Component {
public:
    struct Padding {
        float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    };
    Padding mPading;

    void LayoutHori();
    void LayoutVerti() {
        ENGINE_PATCH("TextBackLayout.LayoutVerti", ([](poke::TextBackLayout& s_) -> decltype(auto) {
                         return s_.poke::TextBackLayout::LayoutVerti();
                     }),
                     *this);
    }
    void OnEnable() override {
        ENGINE_PATCH_OVERRIDE(
            "TextBackLayout.OnEnable",
            ([](poke::TextBackLayout& s_) -> decltype(auto) { return s_.poke::TextBackLayout::OnEnable(); }),
            ([](poke::TextBackLayout& s_) -> decltype(auto) { return s_.engine::Component::OnEnable(); }),
            *this);
        LayoutHori();
    }
};

}  // namespace poke

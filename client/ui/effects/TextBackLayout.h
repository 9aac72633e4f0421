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
        ENGINE_SLOT(TextBackLayout, LayoutVerti);
    }
    void OnEnable() override {
        ENGINE_SLOT_OVERRIDE(TextBackLayout, engine::Component, OnEnable);
        LayoutHori();
    }
};

}  // namespace poke

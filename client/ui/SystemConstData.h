#pragma once

#include <cstdint>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Layers.h"

namespace poke {

// Constants the views share.
class SystemConstData {
public:
    // The render layer named "UI", on which every view is put; looked up once.
    static int32_t UILayer() {
        ENGINE_SLOT_STATIC(SystemConstData, UILayer);
        static const int32_t layer = engine::Layers::NameToLayer("UI");
        return layer;
    }
};

}  // namespace poke

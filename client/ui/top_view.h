#pragma once

#include <functional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class RectTransform;
}

namespace poke {

// The one view of the top layer; overlays (the toast bar, in-game panels)
// hang on children it makes.
class top_view : public UIBase {
public:
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(top_view, poke::UIBase, GetViewType);
        return ViewType::Top;
    }
    void OnRelease() override;

    // A new empty child covering the whole view.
    engine::RectTransform* GetNewChildRoot(const std::string& name);

    // What else the release closes (the in-game store and lucky-spin pages
    // hand theirs in when they are built); none by default.
    static void SetPanelCloser(std::function<void()> closer);
};

}  // namespace poke

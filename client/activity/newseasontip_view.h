#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The new season's greeting, opened by the lobby when the server announces a
// season. Its close button, its mask and its confirm button all dismiss it:
// the panel shrinks into the marked spot, then the view closes. Its texts
// are the template's own.
class newseasontip_view : public UIBase {
public:
    static constexpr const char* kName = "newseasontip_view";
    static constexpr int kCloseSound = 40;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(newseasontip_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(newseasontip_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    // A second press restarts the shrinking from where the panel stands.
    void OnClickClose();

    double _closeTime = 0.5;
    engine::Sequence _tween;
    engine::GameObject *maskBg_tr = nullptr, *headPos_tr = nullptr, *ViewNode_tr = nullptr, *btnConfirm_tr = nullptr,
                       *btnClose_tr = nullptr;
    engine::Text* title_txt = nullptr;
};

}  // namespace poke

#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The pop-up telling the player that the bankruptcy subsidy was granted. The
// lobby opens it on a granted answer; it shows the configured subsidy, sends
// nothing, and its button and its mask close it with the pop-up fade.
class broke_help_view : public UIBase {
public:
    static constexpr const char* kName = "broke_help_view";
    static constexpr int kClickSound = 2;
    static constexpr double kLightSeconds = 3.0;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(broke_help_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(broke_help_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }

    void OnClickClose();

    engine::GameObject *mask_tr = nullptr, *ViewNode_tr = nullptr, *yellowlight_tr = nullptr, *btn_send_tr = nullptr;
    engine::Text *content_txt = nullptr, *btn_send_txt = nullptr;

private:
    bool mClosing = false;
};

}  // namespace poke

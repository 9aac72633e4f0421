#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The confirmation before a drop on points and tournament tables: what the
// drop costs, with a tick that stops the question for good (stored setting
// "DonTipsDrop"). A fresh view at each opening; notice layer.
class dropTipsWindow_view : public UIBase {
public:
    static constexpr const char* kViewName = "dropTipsWindow_view";
    static constexpr int kCloseSound = 40;

    void OnCreate() override;
    void OnShow(const ViewArgs& args) override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(dropTipsWindow_view, poke::UIBase, GetViewType);
        return ViewType::Notice;
    }
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(dropTipsWindow_view, poke::UIBase, IsFullScreenView);
        return false;
    }

    void InitData();
    void OnClickSure();
    void OnClickClose();
    void OnClickSetSel();

    bool isSetSel = false;

    engine::GameObject* bgmask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* btnCancel_tr = nullptr;
    engine::Text* cancelLabel_txt = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* btnSure_tr = nullptr;
    engine::Text* sureLabel_txt = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* toggle_img = nullptr;
    engine::GameObject* toggleicon_img = nullptr;

private:
    bool mClosing_ = false;
};

// Registers the drop confirmation by its template name.
void RegisterDropTipsView();

}  // namespace poke

#pragma once

#include <functional>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The common message box: title, text, confirm, optional cancel and close,
// each with an optional action. One fresh box per open on the notice layer.
// It takes only its first click, so a double tap never runs an action twice.
class comPopWindow_view : public UIBase {
public:
    using Action = std::function<void()>;
    using BoxAction = std::function<void(comPopWindow_view*)>;

    static constexpr float oneBtnPos_x = 0.f;
    static constexpr float twoBtnPos_x = 181.f;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(comPopWindow_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(comPopWindow_view, poke::UIBase, GetViewType);
        return ViewType::Notice;
    }
    void OnRelease() override;

    void Init();
    void InitData(const ViewArgs& objs);
    void OnClickSure();
    void OnClickCancel();
    void OnClickClose();

    engine::GameObject* bgmask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* btnCancel_tr = nullptr;
    engine::Text* cancelLabel_txt = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* btnSure_tr = nullptr;
    engine::Text* sureLabel_txt = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;

    Action sureAction;
    Action cancelAction;
    Action closeAction;
    BoxAction mShowAc_;
    BoxAction mCloseAc_;

private:
    // Plays the close animation, at whose end the box closes itself.
    void CloseAnimated();
    bool mClicked = false;
};

}  // namespace poke

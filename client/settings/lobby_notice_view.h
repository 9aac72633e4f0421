#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class RegexHypertext;

// A notice pop-up whose text is its template's: web addresses in it are
// cyan and open in the browser when tapped (http and https only), hash tags
// green and only logged. Main thread.
class lobby_notice_view : public UIBase {
public:
    static constexpr const char* kName = "lobby_notice_view";
    static constexpr int kCloseSound = 40;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(lobby_notice_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(lobby_notice_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    void OnClickClose();

    engine::GameObject* bgmask_tr = nullptr;
    engine::GameObject* icon_close_tr = nullptr;
    RegexHypertext* text_txt = nullptr;
    // Looked up; no behaviour of their own.
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* sv_tr = nullptr;
    engine::GameObject* btnGuide_Ry500_tr = nullptr;

private:
    bool mClosing = false;
};

}  // namespace poke

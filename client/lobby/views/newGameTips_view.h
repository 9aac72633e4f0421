#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The pop-up that greets the player and offers the new game, Rummy 500. One
// of the queued pop-ups: however it closes, it leaves the queue so that the
// next one can open.
class newGameTips_view : public UIBase {
public:
    static constexpr const char* kName = "newGameTips_view";
    // The stored setting, "1" once the offer was shown.
    static constexpr const char* kShownKey = "newGameTips_view";
    static constexpr int kButtonSound = 2;

    // The offer is due while it has never been shown.
    static bool IsDue();

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(newGameTips_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(newGameTips_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    void Init();
    void InitData();
    void GotoRummy500();
    void Closewin();

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* username_txt = nullptr;
    engine::GameObject* btn_policy_tr = nullptr;
    engine::GameObject* act1_close_tr = nullptr;

private:
    void CloseAndLeaveQueue();
    bool mClosing = false;
};

}  // namespace poke

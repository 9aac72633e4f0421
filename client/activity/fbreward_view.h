#pragma once

#include <functional>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

struct S2CMsgData;

// The invitation to join the game's Facebook group for gold: its button opens
// the group's page and asks for the reward, and a granted reward is shown in
// the award pop-up before the invitation closes. Its answer handler lives as
// long as the view: an answer after the close is not handled.
class fbreward_view : public UIBase {
public:
    static constexpr const char* kName = "fbreward_view";
    static constexpr const char* kAnswerHandler = "fbreward_view.AddGroupReward";
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr double kLightSeconds = 3.0;
    // Whether a window is up to hand the address to; tests swap it.
    using WindowCheck = std::function<bool()>;
    static void SetWindowCheck(WindowCheck check);

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(fbreward_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(fbreward_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }

    void OnClickJoin();
    void AddGroupRewardBack(const S2CMsgData& data);
    void ClosePanel();

    engine::GameObject *mask_tr = nullptr, *ViewNode_tr = nullptr, *yellowlight_tr = nullptr, *btn_send_tr = nullptr;
    engine::Text* content_txt = nullptr;

private:
    bool mRegistered = false;
    bool mClosing = false;
};

}  // namespace poke

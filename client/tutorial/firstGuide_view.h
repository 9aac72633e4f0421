#pragma once

#include <cstdint>
#include <string>

#include "client/core/role/PlayMethodType.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The offer of the tutorial game before the first 13-card, gin or Rummy 500
// game: enter it or skip it. Either way the play method's stored key is
// written, so it is offered once per device; on close it posts
// eReCallPlayNow, true unless the tutorial was entered, so the lobby tile
// goes on to its stakes.
class firstGuide_view : public UIBase {
public:
    static constexpr const char* kViewName = "firstGuide_view";
    static constexpr int kClickSound = 2;
    static constexpr int kSkipSound = 40;
    // The click report's kinds.
    static constexpr int32_t kPopTutorialEnter = 4;
    static constexpr int32_t kPopTutorialSkip = 5;

    void OnCreate() override;
    void OnShow(const ViewArgs& args) override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(firstGuide_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(firstGuide_view, poke::UIBase, IsFullScreenView);
        return false;
    }

    // The enter button: it enters the tutorial (the name is the lobby's).
    void OnClickSkipTutorial();
    // The skip control.
    void OnClickClose();
    void ReleaseData();

    // The single_value key of the reward for finishing the play method's
    // tutorial; empty for a method without one.
    static std::string RewardKey(PlayMethodType method);

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* btn_tr = nullptr;
    engine::GameObject* skip_tr = nullptr;
    PlayMethodType mCurMethodType = Play_13;
    bool _isReCall = true;

private:
    void SendClick(int32_t kind);
    // One close: a second press while the panel shrinks changes nothing.
    bool mClosing_ = false;
};

void RegisterFirstGuideView();

}  // namespace poke

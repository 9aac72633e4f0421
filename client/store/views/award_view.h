#pragma once

#include "client/lobby/GameLobby.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The one pop-up that shows a granted reward: its text, its amount on the
// collect button with a gold or a gem icon, and a short entrance. Each open
// makes a new pop-up on the notice layer that copies the lobby's award record
// as it stands, so rewards granted in a row stack, each with its own. The
// collect button and the mask close it at once; it sends nothing.
class award_view : public UIBase {
public:
    using eRewardType = AwardBox::eRewardType;
    using innerD = AwardBox;

    static constexpr const char* kName = "award_view";
    static constexpr int kClickSound = 2;
    // The background effect's half turn, started over endlessly.
    static constexpr float kEffectDegrees = 180.f;
    static constexpr double kEffectSeconds = 3.0;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, GetViewType);
        return ViewType::Notice;
    }

    void InitData();
    void PlayEntrance();
    void OnClickClose();

    // The reward this pop-up shows, copied when it was made.
    innerD mCurrentData_;

    engine::GameObject *maskUI_tr = nullptr, *viewNode_tr = nullptr, *effectBg_tr = nullptr,
                       *startsEffect_img = nullptr, *stars_tr = nullptr, *lvUpWord_tr = nullptr, *btnOk_tr = nullptr,
                       *gold_tr = nullptr, *gem_tr = nullptr;
    engine::Text *describe_txt = nullptr, *coin_txt = nullptr;
};

}  // namespace poke

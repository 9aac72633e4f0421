#pragma once

#include <vector>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The level-up celebration: the new level pops up in its lights, the level's
// rewards (gold, and a private-table and a chat item when the level grants
// them) fade in one after the other, and after 5 s, or a tap once they are
// all in, the rewards fly into the lobby's mail button and the view closes.
// The opener sets `level` first; it sends nothing.
class lvup_view : public UIBase {
public:
    static constexpr const char* kName = "lvup_view";
    static constexpr int kShowSound = 7;
    static constexpr int kFlySound = 8;
    static constexpr int kCloseSound = 40;
    static constexpr float kRewardY = -11.3f;
    static constexpr double kAutoCloseSeconds = 5.0;

    // The level to show; -1 until an opener sets it, kept after the close.
    static inline int level = -1;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(lvup_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;

    void InitData();
    // The listed nodes at their places for their count; false (logged) for any other count.
    bool PlaceRewards();
    void ShowRewards();
    void StartClose(double delay);
    void FlyRewards();
    void OnClickClose();

    bool canBeClose = false;
    std::vector<engine::GameObject*> showRewardNodes;

    engine::GameObject *maskUI_tr = nullptr, *viewNode_tr = nullptr, *effectBg_tr = nullptr,
                       *startsEffect_tr = nullptr, *stars_tr = nullptr, *lvUpWord_tr = nullptr,
                       *rewardNode_tr = nullptr, *coinNode_tr = nullptr, *chatNode_tr = nullptr,
                       *privateNode_tr = nullptr, *btnClose_tr = nullptr;
    engine::Text *level_txt = nullptr, *coin_txt = nullptr, *chat_txt = nullptr, *private_txt = nullptr;

private:
    bool mTapClosed = false;
    bool mClosed = false;
};

}  // namespace poke

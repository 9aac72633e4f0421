#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The reward pop-up: a gold or gem icon, the reward's text and its amount,
// read from the record the lobby keeps for it when the view opens. It pops
// over whatever is shown and closes on its button or its mask.
class award_view : public UIBase {
public:
    static constexpr const char* kName = "award_view";
    static constexpr const char* kGoldIcon = "Assets/client_res/ui_atlas/award/award_gold.asset";
    static constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/award/award_gem.asset";
    static constexpr int kClickSound = 2;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, GetViewType);
        return ViewType::Notice;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    void InitData();
    void OnClickClose();

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Image* icon_img = nullptr;
    engine::Text* describe_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::GameObject* btnSure_tr = nullptr;

private:
    bool mClosing = false;
};

}  // namespace poke

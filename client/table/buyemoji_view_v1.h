#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The warning before a paid animated emoji is sent, with a tick that turns
// the warning off for good (stored setting "emojiCostWarn" = 1). The opener
// sets the inputs first; the action runs only on OK. Pop layer.
class buyemoji_view_v1 : public UIBase {
public:
    static constexpr const char* kViewName = "buyemoji_view_v1";
    static constexpr const char* WARNEMOJICOST = "emojiCostWarn";
    static constexpr int kClickSound = 2;

    // True unless the warning was turned off.
    static bool IsShowEmojiCost();

    static inline int32_t mSelectEmoji = 0;
    static inline std::string mWarnMsg;
    static inline std::function<void()> mOkConfirmAction;

    void OnCreate() override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(buyemoji_view_v1, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(buyemoji_view_v1, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnRelease() override;

    void Show();
    void OnToggle();
    void OnOk();
    void OnClose();

    bool mDonotWarnNextTime_ = false;

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* Root_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* ok_img = nullptr;
    engine::Text* warnMsg_txt = nullptr;
    engine::GameObject* toggle_img = nullptr;
    engine::GameObject* toggleicon_img = nullptr;

private:
    void ShowTick();
};

// Registers the table's views by template name.
void RegisterTableEmojiViews();

}  // namespace poke

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class FrameAnimation;

// The purchase of an animated emoji at the table: plays the preselected
// emoji, shows its gem price or, with the buy-all switch, the total of every
// animated emoji not owned, and on confirm asks the lobby server or, short of
// gems, leads to the in-game store. Closes after any confirm. Pop layer; a
// new view on each open. Main thread.
class buyemoji_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "buyemoji_view";
    static constexpr int kClickSound = 2;
    static constexpr double kShowWait = 0.1;
    static constexpr double kGrowTime = 0.3;
    // Prices are whole gems; the balance holds thousandths.
    static constexpr int64_t kGemScale = 1000;

    // One row of the animated emoji table.
    struct EmojiRow {
        int32_t begin = 0;
        int32_t end = 0;
        std::string formation;
        float playTime = 1.f;
        int64_t gem = 0;  // whole gems
    };

    // The emoji the panel picked, set before it opens the view; kept between opens.
    static inline int32_t mSelectEmoji = 0;
    // Sets the preselected emoji and opens the view: the table's emoji panel's opener.
    static void OpenWith(int32_t id);
    // The row of `id`; none when the table or the row is missing.
    static std::optional<EmojiRow> ReadRow(int32_t id);

    void OnCreate() override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(buyemoji_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(buyemoji_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void GetAllNumber();
    void InitToggleInfo();
    void Show();
    void InitEmoji();
    void OkBtnClick();
    void CloseBtnClick();
    void ToggleBtnClick();

    bool mToggleSelect_ = false;
    int64_t mAllNumber_ = 0;  // whole gems

    engine::GameObject* Root_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* emoji_tr = nullptr;
    engine::GameObject* close_img = nullptr;
    engine::GameObject* ok_img = nullptr;
    engine::Text* number_txt = nullptr;
    engine::GameObject* number_img = nullptr;
    engine::GameObject* toggle_img = nullptr;
    engine::GameObject* toggleicon_img = nullptr;

private:
    FrameAnimation* Animation();
    bool mSubscribed = false;
};

}  // namespace poke

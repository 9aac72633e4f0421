#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;

// The rating pop-up: one to five stars and a comment, sent to the lobby
// server once per opening (12434); the session answers its reward (12435).
// The send button stays disabled until the first star. Main thread.
class feedback_view : public UIBase {
public:
    static constexpr const char* kName = "feedback_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr int kStars = 5;
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kOpenSeconds = 0.3f;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(feedback_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(feedback_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;

    void OnClickStar(int32_t star);
    void OnClickSend();
    void OnClickClose();
    // Lights stars 1 to `count`.
    void LightStars(int32_t count);

    int32_t mStar = 0;
    std::array<engine::GameObject*, kStars + 1> mStarIdx_{};
    std::array<engine::Image*, kStars + 1> mStarTop_{};
    static constexpr engine::Color mTranseCol_{1.f, 1.f, 1.f, 0.f};
    engine::InputField* mInput_ = nullptr;
    std::shared_ptr<ButtonWarp> mOkBtn_;
    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* root_tr = nullptr;
    engine::Text* award_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;

private:
    void PlayEntrance();
};

}  // namespace poke

#pragma once

#include <functional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The chat rules a player agrees to once per role on a device before any
// chat opens. Every chat button passes through `ShowChatWarm`.
class chat_warm_view : public UIBase {
public:
    static constexpr const char* kName = "chat_warm_view";
    static constexpr int kClickSound = 2;
    static constexpr const char* kKeySuffix = "chatWarm";
    static constexpr float kShownX = 0.f;
    static constexpr float kHiddenX = -414.f;
    static constexpr double kSlideDelay = 0.05;
    static constexpr double kSlideSeconds = 0.2;

    // The stored key of the local player's agreement: role id + "chatWarm".
    static std::string GetChatWarmID();
    // The agreement is stored as the integer 0; its presence alone counts.
    static void SaveHadShowWarm();
    // Keeps `agreeDown` as the agree action (a later call replaces it). When
    // the player agreed before it runs at once (false); otherwise the
    // warning opens (true) and agreeing runs the action kept then.
    static bool ShowChatWarm(std::function<void()> agreeDown);

    bool IsFullScreenView() override;
    void OnCreate() override;
    void OnRelease() override;
    // The panel slides in (to 0) or out (to -414) after a short pause.
    void Show(bool show);
    void OnAgree();
    void OnBack();

    engine::GameObject* backTouch_tr = nullptr;
    engine::GameObject* content_tr = nullptr;
    engine::GameObject* Gree_tr = nullptr;

    static inline std::function<void()> mAgreeClickDown;
};

}  // namespace poke

#pragma once

#include <any>
#include <cstdint>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The waiting spinner the older per-platform logins show while they run. It
// closes on the login's "hide" message or a request time-out, and takes both
// messages while it is open.
class login_hide_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "login_hide_view";
    static constexpr double kShowDelay = 0.2;
    static constexpr double kTurnSeconds = 1.5;

    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(login_hide_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void Init();
    void RegistEvent();
    void ShowAni();

    engine::GameObject* circle_tr = nullptr;

private:
    void UnRegistEvent();
    bool mRegistered = false;
};

}  // namespace poke

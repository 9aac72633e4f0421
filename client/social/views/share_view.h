#pragma once

#include <string>

#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The share window: the player's invitation code, asked on every show, the
// sharing and inviting rewards, and three ways to pass the share link on
// (Facebook, WhatsApp, the clipboard), each through a message box that
// stays after the window has closed. A pop-up. Main thread.
class share_view : public UIBase {
public:
    static constexpr const char* kName = "share_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;

    ~share_view() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    // "FRIEND_SHARE_LINK_1" with the own role id and the code last received
    // in this login session (empty before one came).
    static std::string ShareLink();
    void OnClickFacebook();
    void OnClickWhatsApp();
    void OnClickCopyLink();
    void OnClickClose();
    void OnInvitationCode(const S2CMsgData& data);

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* nameLabel_txt = nullptr;
    engine::GameObject* shareFbBtn_tr = nullptr;
    engine::GameObject* shareWhatsAppBtn_tr = nullptr;
    engine::GameObject* shareLocalBtn_tr = nullptr;
    engine::Text* shareResuleDes_txt = nullptr;
    engine::Text* friendResultDes_txt = nullptr;
    engine::GameObject* BtnClose_tr = nullptr;

private:
    // Logs out (every view released, this one too), then starts a Facebook login.
    static void LoginWithFacebook();
    void Register(bool on);

    bool mRegistered = false;
    bool mClosing = false;
};

}  // namespace poke

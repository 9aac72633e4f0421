#pragma once

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The prompt that asks a guest to sign in with an account before the daily
// tournament window opens. Closing goes on to the tournament window; an
// account button logs out and logs in with that account instead.
class joinLogin_view : public UIBase {
public:
    static constexpr const char* kName = "joinLogin_view";
    static constexpr const char* kTournamentView = "dailyPrix_view1";
    static constexpr int kCloseSound = 40;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(joinLogin_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(joinLogin_view, poke::UIBase, GetViewType);
        return ViewType::Notice;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    void Init();
    void InitData();
    void OnClickClose();
    void OnClickSetGoogle();
    void OnClickSetFaceBook();
    void OnClickSetIos();

    engine::GameObject* bgmask_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* btnFacebookConnect_tr = nullptr;
    engine::Text* btnFbLabel_txt = nullptr;
    engine::Text* faceAward_txt = nullptr;
    engine::GameObject* btnGoogleConnect_tr = nullptr;
    engine::Text* btnGlLabel_txt = nullptr;
    engine::GameObject* btnIosConnect_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;

private:
    // One ending per prompt: a second tap during the close animation is ignored.
    bool mClosing = false;
};

}  // namespace poke

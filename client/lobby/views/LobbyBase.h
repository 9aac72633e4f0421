#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The template paths of a real-money lobby: all variants alike except where
// they keep the head picture and the head red point.
struct LobbyRealPaths {
    const char* headImage;
    const char* roleInfoRedPoint;
};

// A real-money lobby screen: the 13-card, Teen Patti and pool buttons, the
// head, the buy button and the menu. Its logic is its LobbyBase.
class lobby_view_real : public UIBase {
public:
    explicit lobby_view_real(LobbyRealPaths paths);
    ~lobby_view_real() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void BackBefore() override;

    const LobbyRealPaths& Paths() const {
        ENGINE_SLOT(lobby_view_real, Paths);
        return mPaths;
    }
    class LobbyBase* Base() const {
        ENGINE_SLOT(lobby_view_real, Base);
        return _lobbyBase.get();
    }

    engine::GameObject* AlphaEvent_tr = nullptr;
    engine::GameObject* dim_tr = nullptr;
    engine::GameObject* buychip_tr = nullptr;
    engine::Text* headGemLabel_txt = nullptr;
    engine::Text* headCoinLabel_txt = nullptr;
    engine::Text* headName_txt = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::GameObject* roleInfoRedPoint_tr = nullptr;
    engine::Text* headLv_txt = nullptr;
    engine::GameObject* ItemsContainer_tr = nullptr;
    engine::GameObject* _13card_tr = nullptr;
    engine::GameObject* _3Patti_tr = nullptr;
    engine::GameObject* _Pool_tr = nullptr;
    engine::GameObject* btnFriends_tr = nullptr;
    engine::GameObject* btnMail_tr = nullptr;
    engine::GameObject* mailRedPoint_tr = nullptr;
    engine::Text* mailNum_txt = nullptr;
    engine::GameObject* btnHelp_tr = nullptr;
    engine::GameObject* btnSetting_tr = nullptr;

private:
    void FindChildren();

    LobbyRealPaths mPaths;
    std::unique_ptr<class LobbyBase> _lobbyBase;
};

// The five variants, named after their templates.
class lobby_view_real1 : public lobby_view_real {
public:
    lobby_view_real1();
};
class lobby_view_real2 : public lobby_view_real {
public:
    lobby_view_real2();
};
class lobby_view_real3 : public lobby_view_real {
public:
    lobby_view_real3();
};
class lobby_view_real4 : public lobby_view_real {
public:
    lobby_view_real4();
};
class lobby_view_real5 : public lobby_view_real {
public:
    lobby_view_real5();
};

// The logic of a real-money lobby, hosted by its view. Main thread.
class LobbyBase : public IMsg {
public:
    static constexpr int kButtonSound = 2;
    static constexpr const char* kAuditSprite = "Assets/client_res/ui_atlas/lobby/coin_image.asset";

    explicit LobbyBase(lobby_view_real* view);
    ~LobbyBase() override;

    void OnCreate();
    void OnShow();
    void OnHide();
    void OnRelease();
    void OnBackBefore();

    void BindCom();
    void RegistEvent();
    void RegistMsg();
    void RefreshHeadInfo();
    void RefreshRedPoints();
    void ApplyAudit();
    void OnClickBuy();

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    engine::CanvasGroup* ContentGroup() const {
        ENGINE_SLOT(LobbyBase, ContentGroup);
        return _totalAlpCom;
    }

private:
    lobby_view_real* mView;
    engine::CanvasGroup* _totalAlpCom = nullptr;
    engine::TweenBase _uiShowAni;
    bool mSubscribed = false;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <string>

#include "client/ui/UIBase.h"
#include "game.pb.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The round's result pop-up: the winner's picture on a ribbon ("WINNER" for
// another player, "YOU GAME" for the own one), closing itself after 4 s; or,
// after the own Out, "YOU OUT" on a grey ribbon with leave and stay buttons.
class malayRyJiesuanResult_view : public UIBase {
public:
    static constexpr const char* kViewName = "malayRyJiesuanResult_view";
    static constexpr const char* kRedRibbon = "Assets/client_res/ui_atlas/common/ribbon_red.asset";
    static constexpr const char* kGreyRibbon = "Assets/client_res/ui_atlas/common/ribbon_grey.asset";
    static constexpr const char* kWinnerText = "WINNER";
    static constexpr const char* kOwnWinText = "YOU GAME";
    static constexpr const char* kOutText = "YOU OUT";
    static constexpr int32_t kButtonSound = 2;
    static constexpr int32_t kOtherWinSound = 45;
    static constexpr int32_t kOwnWinSound = 18;
    static constexpr int32_t kPressSound = 40;
    static constexpr int32_t kBack2LobbyStage = 5;
    static constexpr double kSelfCloseTime = 4.0;

    void OnCreate() override;
    void OnShow(const ViewArgs& args) override;
    void OnRelease() override;
    void OnDestroy() override;
    ViewType GetViewType() override;

    void InitData();
    void InitShow(const std::string& role, game::S2CPlayerSettleInfo::winStates winState);
    void InitEffect(const std::string& role, game::S2CPlayerSettleInfo::winStates winState);
    void WinEffect(bool show);
    // The node's alpha group, added when missing.
    engine::CanvasGroup* GetCanvasGroup(engine::GameObject* node);
    // Closes with the pop-up animation, once.
    void CloseView();
    void ReleaseTween();
    void OnClickStay();
    void OnClickLeave();

    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* stars_tr = nullptr;
    engine::GameObject* light_tr = nullptr;
    engine::Image* headImage_img = nullptr;
    engine::Image* ribbon_img = nullptr;
    engine::Text* ribbon_txt = nullptr;
    engine::GameObject* btnBack_tr = nullptr;
    engine::GameObject* btnStay_tr = nullptr;

    // The self-closing timer, 0 for none.
    uint64_t _tween = 0;

private:
    void RegistEvent();
    bool mClosing_ = false;
};

}  // namespace poke

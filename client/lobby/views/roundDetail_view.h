#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/IMsg.h"
#include "client/core/role/PlayMethodType.h"
#include "client/ui/UIBase.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;

// The panel before a game starts: the table's rules in four rows, the own
// profile, ready and leave under a short countdown. For 13-card, pool,
// Rummy 500 and Teen Patti it confirms the match request; for 10-card gin it
// is the waiting room of the entered gin table, reached through the lobby's
// gin-table host. Hidden (kept cached) by its own steps. Main thread.
class roundDetail_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "roundDetail_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kConfirmSeconds = 5;
    static constexpr int kGinSeconds = 10;
    static constexpr int32_t kClickLeave = 11;
    static constexpr int32_t kClickReady = 12;
    static constexpr double kWaitStepSeconds = 0.5;

    ~roundDetail_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void InitData();
    void InitGinRummy();
    void RivalEnterCallBack(const common::PlayerInfo& info);
    void PlayerLeave();
    void OnClickReady();
    void OnClickLeave();
    void MarryGin10Confirm();
    void SaveFirebaseAnalytic(PlayMethodType type);
    // The waiting text with 0 to 3 dots, one more every half second, endlessly.
    void SetAmin(const std::string& text, engine::Text* label);
    // Whether the play method (private type for private tables) is gin.
    static bool IsGin(PlayMethodType type, PlayMethodType privateType);

    float mul_time = 0.f;
    int _targetTime = kConfirmSeconds;
    bool time_over = false;
    bool isGin10Type = false;
    bool isMatc = false;
    bool isAffirm = false;
    std::shared_ptr<ButtonWarp> btnReady_BW;

    engine::GameObject* maskBg_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* titles[4] = {};
    engine::Text* values[4] = {};
    engine::Text* palyerName_txt = nullptr;
    engine::Text* mulCoin_txt = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::Text* lv_txt = nullptr;
    engine::GameObject* btnReady_tr = nullptr;
    engine::Text* ready_txt = nullptr;
    engine::GameObject* btnLeave_tr = nullptr;
    engine::Text* surplusTime_txt = nullptr;
    engine::GameObject* otherPlayersNode_tr = nullptr;
    engine::GameObject* emptyPlayersNode_tr = nullptr;
    engine::Text* emptyRound_txt = nullptr;
    engine::Text* privateRound_txt = nullptr;
    engine::GameObject* gin10InfoNode_tr = nullptr;
    engine::Text* palyerName2_txt = nullptr;
    engine::Text* mulCoin2_txt = nullptr;
    engine::GameObject* headImage2_img = nullptr;
    engine::Text* lv2_txt = nullptr;

private:
    void Subscribe(bool on);
    void ShowCount();
    void SetReadyEnabled(bool on);
    void RestoreLayout();
    bool mSubscribed = false;
};

}  // namespace poke

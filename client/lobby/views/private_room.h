#pragma once

#include <any>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "client/core/IMsg.h"
#include "client/lobby/GameDetailBase.h"
#include "client/ui/UIBase.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class lobby_view_v2;

// The invited player's answer to a private-table invitation: both players
// side by side, the table's game and settings, a decline button counting
// down five seconds and an accept button that checks level and money and
// joins the host's table. One prompt at a time; the main lobby shows the
// next waiting invitation when this one is declined. Main thread.
class private_room : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "private_room";
    static constexpr float kCountDownSeconds = 5.f;
    static constexpr float x_move_distance = 400.f;
    static constexpr float y_move_distance = 450.f;
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kLevelToastSeconds = 5.f;

    ~private_room() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(private_room, poke::UIBase, IsFullScreenView);
        return true;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(private_room, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void InitData(const role::PrivateGameInviteNotify& invite);
    void ChipsDataInit();
    void SetGamepoint(int32_t level);
    void InitTeenPatti();
    void InitGin13();
    void InitGinRummy();
    void InitRummy500();
    // (floor, ceiling, ante) of `level`; untouched outside 0..3.
    void GetGameExtent(int32_t level, int32_t& floor, int32_t& ceiling, int32_t& ante) const;
    bool JudgeMoney();
    // True when the balance fits the invitation's stake level.
    bool IsGoldLess();
    bool IsGemsLess();
    void OpenTipsWhenMoneyLess(eMoneyEnum kind, const std::string& textKey, bool isShortage);
    void OnClickAccept();
    void OnClickClose();
    void SetEnterGameGlobalData();
    void IntoAnim();
    void OutAnim(std::function<void()> callback);
    void initTimeInfo();

    role::PrivateGameInviteNotify PrivateGameInfo;
    engine::Handle<lobby_view_v2> lv;
    std::optional<role::GameChipsControl> _gameColInfo;
    eMoneyEnum _moneyType = eMoneyEnum::eGold;
    float countDownTime = kCountDownSeconds;
    float _timeBuffer = 0.f;

    engine::GameObject* left_tr = nullptr;
    engine::GameObject* right_tr = nullptr;
    engine::GameObject* middle_tr = nullptr;
    engine::GameObject* btngroup_tr = nullptr;
    engine::GameObject* title_tr = nullptr;
    engine::GameObject* levelupClose_tr = nullptr;
    engine::GameObject* btnPolicy_tr = nullptr;
    engine::Text* countDown_txt = nullptr;
    engine::Text* titles[4] = {};
    engine::Text* values[4] = {};

private:
    void FillCard(bool own, const common::PlayerInfo& info);
    void Subscribe(bool on);
    void CloseOnce();
    glm::vec2 mBase[4] = {};
    bool mSubscribed = false;
    bool mClosed = false;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poke

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "client/ui/UIBase.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITypes.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The round's score board: one row per player of the settlement in its
// order, the cards left rising into the row, the round's figures and the
// gold, and a ten-step countdown after which it waits for the next round by
// itself (not in a tutorial).
class malayRyJiesuan_view : public UIBase {
public:
    static constexpr const char* kViewName = "malayRyJiesuan_view";
    static constexpr const char* kTimeKey = "RUMMY_500_JIESUAN_TIME";
    static constexpr const char* kRankSprite = "Assets/client_res/ui_atlas/malay/flag_";
    static constexpr const char* kWinnerSprite = "Assets/client_res/ui_atlas/cards/sign_winner.asset";
    static constexpr const char* kWinSprite = "Assets/client_res/ui_atlas/malay/sign_win.asset";
    static constexpr const char* kLostSprite = "Assets/client_res/ui_atlas/teenpatti/copy00_sign_lost.asset";
    static constexpr const char* kGainColor = "#56f561";
    static constexpr const char* kLossColor = "#fc414d";
    static constexpr int32_t kRows = 4;
    static constexpr int32_t kSteps = 10;
    static constexpr int32_t kButtonSound = 2;
    static constexpr int32_t kShowSound = 19;
    static constexpr int32_t kBack2LobbyStage = 5;

    void OnCreate() override;
    void OnShow(const ViewArgs& args) override;
    void OnRelease() override;

    void InitData(const std::optional<game::S2CGameSettle>& message);
    void SetSingleItemInfo(engine::GameObject* row, const game::S2CPlayerSettleInfo& player, int32_t boom,
                           bool isMost);
    void DoCardsAni(engine::RectTransform* pointNode, engine::RectTransform* cardArea,
                    const google::protobuf::RepeatedField<int32_t>& cards, int32_t point, bool isMost);
    // In a tutorial the row of the player with most cards left (the later of
    // equals); none (-1) outside one.
    static int32_t GetMarkedRow(const game::S2CGameSettle& message, bool inTutorial);
    float GetInitPosX(int32_t index, int32_t count) const;
    float GetPointInitPosX(int32_t count) const;
    // "#rrggbb" (or with alpha) to a colour; white when it does not parse.
    static engine::Color GetColorBy16(const std::string& text);
    void InitSurTime();
    void OnClickExit();
    // Waits for the next round: the banner goes, the heads reset, the board closes.
    void OnClickPlayAgain();

    std::array<engine::GameObject*, kRows> _playerItems{};
    float _initPosY = -80.f;
    float _offest = 5.f;
    glm::vec3 _initScale{0.45f, 0.45f, 0.f};
    double _singleFlyTime = 0.5;
    double _singleIntervalTime = 0.1;
    float _areaWidth = 0.f;
    float _cardWidth = 0.f;
    float mSurTime = 0.f;

    engine::GameObject* btnPlayAgain_tr = nullptr;
    engine::GameObject* btnExit_tr = nullptr;
    engine::GameObject* surplusTime_tr = nullptr;
    engine::Text* surplusTimeValue_txt = nullptr;

private:
    void RegistEvent();
    // Stops every card rise, badge and the countdown.
    void StopAnimations();
    float Step(int32_t count) const;

    engine::Sequence mCountdown_;
    bool mClosed_ = false;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/gin13/SettleBoardBase.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The tournament's settlement board: the rows as on the points board with
// full-size cards, the player's tournament rank in a banner, and either
// another tournament game or the way back to the tournament window. Every
// tournament game is a match of its own, so the board closes the game
// connection as soon as it shows and never moves to a next deal itself.
class jiesuan_prix_view : public SettleBoardBase {
public:
    static constexpr const char* kName = "jiesuan_prix_view";
    static constexpr const char* kPrixWindow = "dailyPrix_view1";
    static constexpr int32_t kDetailRow = 100;
    static constexpr const char* kLeastMoneyColumn = "min_judge_value_1";
    // Continuing is offered while more than this many seconds are left ...
    static constexpr int64_t kOfferSeconds = 179;
    // ... and the click continues only past this many.
    static constexpr int64_t kContinueSeconds = 180;
    static constexpr int64_t kLateSeconds = 359;

    static void OpenView(JieSuanData data);
    static void CloseView();
    static jiesuan_prix_view* mIns();

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void SetJieSuanMode() override;
    void SetPara(const JieSuanData& data) override;
    void ShowNewRoundTitle() override;
    void RegistEvent() override;
    void InitOpMode();
    // The own settle row (plain id equality), or none.
    const game::PlayerSettle* GetPlayerSTInfo() const;
    void ReRankData(const S2CMsgData& data);
    void AniBegin();
    void OnContinue();
    void OnLeave();

    // No further game: too little money, the tournament not running, or too
    // little time left. A board without the own row has nothing to go on.
    bool IsNoGameMode() const;

    engine::GameObject* willBegin_tr = nullptr;
    engine::Image* willBeginTop_img = nullptr;
    engine::Image* willBeginDown_img = nullptr;
    engine::Text* willBeginLabel_txt = nullptr;
    engine::GameObject* opPlanBtn1_tr = nullptr;
    engine::GameObject* opPlanBtn2_tr = nullptr;
    engine::Text* opPlanBtn2_txt = nullptr;
    engine::GameObject* noGame_tr = nullptr;
    engine::Text* noGame_txt = nullptr;

protected:
    PlayerItem* AddRowComponent(engine::GameObject* row) override;

private:
    struct PrixFacts {
        int32_t leastMoney = 0;
        std::optional<int32_t> ownMoney;
        int32_t state = 0;
        int64_t secondsLeft = 0;
    };
    PrixFacts ReadFacts() const;

    engine::Sequence mBeginTween;
    bool mHasBeginTween_ = false;
};

}  // namespace poke

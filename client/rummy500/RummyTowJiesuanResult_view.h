#pragma once

#include <cstdint>
#include <optional>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The end of a two-player Rummy 500 match: the winner's panel (own head, a
// turning light, blinking stars, the gold won rolling up) or the loser's
// panel with its tip, each with a leave button counting down.
class RummyTowJiesuanResult_view : public UIBase {
public:
    static constexpr const char* kName = "RummyTowJiesuanResult_view";
    static constexpr const char* kSettleTimeKey = "Ry500Two_Settle_Time";
    static constexpr int kButtonSound = 2;

    // Showing; openers open this view only while it is false.
    static inline bool isOpen = false;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    void ShowView();
    void InitSurplusTime();
    void InitData();
    void OnClickBack();
    void OnClickNewGame();
    void OnClickLeave();
    void ClosePage();

    // The own row of the match result, none when the player has none.
    static std::optional<int32_t> GetWinPlayerByRoleId();
    static bool GetRummy500TowIsWin();

    int32_t SurplusValue() const {
        ENGINE_SLOT(RummyTowJiesuanResult_view, SurplusValue);
        return mSurplus_;
    }

    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* normalWinNode_tr = nullptr;
    engine::GameObject* stars_tr = nullptr;
    engine::GameObject* light_tr = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::Text* normalWinCoins_txt = nullptr;
    engine::GameObject* btnLeaveNormalWin_tr = nullptr;
    engine::GameObject* btnBackNormalWin_tr = nullptr;
    engine::GameObject* normalLostAndSpWinNode_tr = nullptr;
    engine::GameObject* btnNewGame_tr = nullptr;
    engine::GameObject* btnLeave_tr = nullptr;
    engine::Text* contentDesLabel_txt = nullptr;
    engine::Text* lose_tip_txt = nullptr;
    engine::Text* titleLabel_txt = nullptr;

private:
    engine::Routine ShowWinCoinCor(int32_t coins);
    void StopSurplus();
    void TurnTrusteeshipOff();

    engine::Sequence surplusTween;
    bool mHasSurplus_ = false;
    int32_t mSurplus_ = 0;
    int32_t coinTemp = 0;
    bool mClosing_ = false;
    bool mLeft_ = false;
};

}  // namespace poke

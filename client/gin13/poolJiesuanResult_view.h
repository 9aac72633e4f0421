#pragma once

#include <optional>
#include <string>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The end of a pool game: the winner's panel with the amount won, or the
// loser's panel with the points that put the player out; a leave countdown,
// and a new pool game at the same stake.
class poolJiesuanResult_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "poolJiesuanResult_view";
    static constexpr const char* kSettleTimeKey = "PoolRummy_Settle_Time";
    static constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/common/icon_chip.asset";
    static constexpr const char* kCoinIcon = "Assets/client_res/ui_atlas/cards/coin_small.asset";
    static constexpr int kButtonSound = 2;

    // Set while the view shows; the game over and the settlement board's
    // pool branch clear it.
    static inline bool IsOpen = false;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void BackBefore() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void ShowView();
    void InitData();
    void InitSurplusTime();
    engine::Routine ShowCoinCor();
    void Leave();
    void NewGame();
    void Back();
    void PoolNewTableBack(const S2CMsgData& data);
    void ClosePage();

    // The floor of `level` in the stake table; 0 without a table or for a
    // level outside 0..3.
    static int32_t StakeFloor(const std::optional<role::GameChipsControl>& table, int32_t level);

    const std::optional<role::GameChipsControl>& GameColInfo() const {
        ENGINE_SLOT(poolJiesuanResult_view, GameColInfo);
        return _gameColInfo;
    }
    Decimal coinTemp() const {
        ENGINE_SLOT(poolJiesuanResult_view, coinTemp);
        return coinTemp_;
    }

    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* normalWinNode_tr = nullptr;
    engine::GameObject* stars_tr = nullptr;
    engine::GameObject* light_tr = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::Text* normalWinCoins_txt = nullptr;
    engine::Image* icon_coin_tr = nullptr;
    engine::GameObject* btnLeaveNormalWin_tr = nullptr;
    engine::GameObject* btnBackNormalWin_tr = nullptr;
    engine::GameObject* normalLostAndSpWinNode_tr = nullptr;
    engine::GameObject* btnNewGame_tr = nullptr;
    engine::Text* lose_tip_txt = nullptr;
    engine::GameObject* btnLeave_tr = nullptr;

private:
    static bool IsGemPool();

    engine::Sequence surplusTween;
    bool mHasSurplus_ = false;
    Decimal coinTemp_;
    std::optional<role::GameChipsControl> _gameColInfo;
    bool mClosing_ = false;
};

}  // namespace poke

#pragma once

#include <string>

#include "client/core/IMsg.h"
#include "client/gin10/GinJiesuanData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The end of a 10-card gin game: the won face (head, light, stars, the coins
// won) or the lost / opponent-left face (both players' points, gold, names,
// heads, levels, winner mark and the game's amounts), a leave countdown, a
// new game against the same table, and leaving. Opened hidden by the game
// over and shown by the round settlement's hand-over.
class GinJiesuanResult_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "GinJiesuanResult_view";
    static constexpr const char* kSettleTimeKey = "GinRummy_Settle_Time";
    static constexpr const char* kTutorialWin = "10,000";
    static constexpr int kButtonSound = 2;
    static constexpr int kWinSound = 18;

    // The face the next showing takes; back to End once a showing read it.
    static inline eGinJiesuanResultType mJiesuanType = eGinJiesuanResultType::End;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void InitData(eGinJiesuanResultType type);
    void SetNormalLoseAndSpWinViewData(bool isNormalLose);
    void ShowView();
    void InitSurplusTime(eGinJiesuanResultType type);
    void InNewGame();
    void OnClickBack();
    void OnClickNewGame();
    void OnClickLeave();
    void ClosePage();
    static engine::CanvasGroup* GetCanvasGroup(engine::GameObject* node);

    eGinJiesuanResultType mCurJiesuanType() const {
        ENGINE_SLOT(GinJiesuanResult_view, mCurJiesuanType);
        return mCurJiesuanType_;
    }
    // The leave countdown's text of this face.
    engine::Text* SurplusLabel() const;

    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* normalWinNode_tr = nullptr;
    engine::GameObject* stars_tr = nullptr;
    engine::GameObject* light_tr = nullptr;
    engine::GameObject* headImage_img = nullptr;
    engine::Text* normalWinCoins_txt = nullptr;
    engine::GameObject* btnLeaveNormalWin_tr = nullptr;
    engine::GameObject* btnBackNormalWin_tr = nullptr;
    engine::GameObject* normalLostAndSpWinNode_tr = nullptr;
    engine::Text* titleLabel_txt = nullptr;
    engine::Text* contentDesLabel_txt = nullptr;
    engine::Text* selfChipLabel_txt = nullptr;
    engine::Text* selfCoinLabel_txt = nullptr;
    engine::Text* selfNameLabel_txt = nullptr;
    engine::GameObject* selfHeadImage_img = nullptr;
    engine::Text* selfLv_txt = nullptr;
    engine::GameObject* selfSignWinnerIcon_tr = nullptr;
    engine::Text* opChipLabel_txt = nullptr;
    engine::Text* opCoinLabel_txt = nullptr;
    engine::GameObject* opHeadImage_img = nullptr;
    engine::Text* opNameLabel_txt = nullptr;
    engine::Text* opLv_txt = nullptr;
    engine::GameObject* opSignWinnerIcon_tr = nullptr;
    engine::Text* gameLabel_txt = nullptr;
    engine::Text* jackpotLabel_txt = nullptr;
    engine::Text* totalwinLabel_txt = nullptr;
    engine::GameObject* btnNewGame_tr = nullptr;
    engine::GameObject* btnLeave_tr = nullptr;

private:
    engine::Routine ShowWinCoinCor(std::string text);
    engine::Routine OpenRankUpdateCor();
    void StopSurplus();

    eGinJiesuanResultType mCurJiesuanType_ = eGinJiesuanResultType::End;
    engine::Sequence surplusTween;
    bool mHasSurplus_ = false;
    bool mClosing_ = false;
    bool mLeft_ = false;
};

}  // namespace poke

#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroups.h"
#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"

namespace poke {

class Gin3DPosModel;

// Ties the 13-card controller to the table view: after each change of the
// own hand it re-evaluates and colours the groups, tells the other models,
// shows the gin/knock banner and uploads the groups when the player
// rearranged them; it also answers pile clicks, takes the declared card out
// of the own hand when the own declare is shown and opens the own declare
// panel. Main thread.
class Gin13ViewHandleModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr int kPickSound = 12;
    static constexpr float kTipSeconds = 5.f;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void FreshGroupRes(bool showGinLock);
    void ShowGin();
    void FreshGroupCol(const GinPokeGroups& groups);
    static void SetGroupColor(const GinPokeGroup& group, const GinPokeColor& colour);
    static void SetGroupTopColor(const GinPokeGroup& group, const GinPokeColor& colour);
    static void UploadCard();
    // True when the hand is as at the last evaluation; otherwise remembers it
    // and says in `uploadCard` whether the change calls for an upload.
    bool NowCardsIsTheSameWithPreSequence(bool& uploadCard);
    void CopyNowCard2Pre();
    void SelfPickCardClick(int32_t pile);
    void PrepareThrowCardEffect();
    void ShowFailDeclaring();

    game_view* mGameView = nullptr;
    IGameViewHead* mHead = nullptr;
    Gin3DPosModel* m3DPos = nullptr;
    std::vector<eMsg> mMsgEvents{eMsg::eThrowCardEffect, eMsg::eFreshCards, eMsg::ePickCardClick, eMsg::eDeclaringTime,
                                 eMsg::eFreshTurn};
    std::vector<GinPokeData> mPreCard;
};

}  // namespace poke

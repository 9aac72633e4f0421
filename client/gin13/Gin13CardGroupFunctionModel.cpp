/*
 * Turns the picks and discards reported to it into changes of CardGroupManager's groups, made only
 * while the controller's mIsNeedGroup answers true, and then into refresh messages. The groups
 * change before eFreshCards goes out, so its handlers find them up to date. Close releases the
 * shared manager itself, so the groups do not outlive this model's use.
 */
#include "client/gin13/Gin13CardGroupFunctionModel.h"

#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/CardGroupManager.h"

namespace poke {

void Gin13CardGroupFunctionModel::PickCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin13CardGroupFunctionModel, PickCard, card);
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (game.mIsNeedGroup()) CardGroupManager::Instance().AddCard(card);
    // A pick sends the controller's cached pick along, not the card argument; both discard paths
    // send eFreshCards without a payload.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards, game.mCachePickCard);
}

void Gin13CardGroupFunctionModel::ForceDiscardCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin13CardGroupFunctionModel, ForceDiscardCard, card);
    if (Gin13Rummy::Instance().mIsNeedGroup()) CardGroupManager::Instance().RemoveCard(card);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards);
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
}

void Gin13CardGroupFunctionModel::DiscardCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin13CardGroupFunctionModel, DiscardCard, card);
    // The hand fan has taken the card out of the groups already.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards);
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
}

void Gin13CardGroupFunctionModel::DestoryAll() {
    ENGINE_SLOT(Gin13CardGroupFunctionModel, DestoryAll);
    CardGroupManager::Instance().DestroyAll();
}

void Gin13CardGroupFunctionModel::Init(game_view* view) { ENGINE_SLOT(Gin13CardGroupFunctionModel, Init, view); }

void Gin13CardGroupFunctionModel::Close() {
    ENGINE_SLOT(Gin13CardGroupFunctionModel, Close);
    CardGroupManager::StaticRelease();
}

}  // namespace poke

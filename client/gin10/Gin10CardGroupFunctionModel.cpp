/*
 * Turns picks and discards into MsgMgr messages and keeps no state of its own. Both discard calls
 * send the fan refresh first and the end-of-refresh message second, so whoever acts on the second
 * can count on the first having been sent.
 */
#include "client/gin10/Gin10CardGroupFunctionModel.h"

#include "client/core/MsgMgr.h"
#include "client/gin10/Gin10Rummy.h"

namespace poke {

void Gin10CardGroupFunctionModel::ForceDiscardCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin10CardGroupFunctionModel, ForceDiscardCard, card);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards);
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
}

void Gin10CardGroupFunctionModel::PickCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin10CardGroupFunctionModel, PickCard, card);
    // The card sent along is the controller's cached pick, not the argument, so the cache must be
    // set before this call; without a controller -1 goes out.
    const int32_t picked = Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mCachePickCard : -1;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards, picked);
}

void Gin10CardGroupFunctionModel::DiscardCard(const GinPokeData& card) {
    ENGINE_SLOT(Gin10CardGroupFunctionModel, DiscardCard, card);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshCards);
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
}

void Gin10CardGroupFunctionModel::DestoryAll() { ENGINE_SLOT(Gin10CardGroupFunctionModel, DestoryAll); }

void Gin10CardGroupFunctionModel::Init(game_view* view) {
    ENGINE_SLOT(Gin10CardGroupFunctionModel, Init, view);
}

void Gin10CardGroupFunctionModel::Close() { ENGINE_SLOT(Gin10CardGroupFunctionModel, Close); }

}  // namespace poke

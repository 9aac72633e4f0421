/*
 * Drives the rolling number on the view's coin text from two messages, a head refresh and a gold
 * purchase. Init subscribes and sets the start and target numbers, HandleMsg moves the target to
 * the current wallet gold, and Close unsubscribes. The number widget is looked up anew on each
 * use, so a view without one just shows no change.
 */
#include "client/gin10/Gin10CoinModel.h"

#include "client/core/MsgMgr.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShowAni.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

NumberShowAni* Balance(game_view* view) {
    return view && view->Coin_txt ? NumberShowAni::Get(view->Coin_txt->gameObject()) : nullptr;
}

}  // namespace

// At shutdown the message manager may be gone already, and then there is nothing to unsubscribe
// from. An earlier Close leaves the list empty, so this one does nothing.
Gin10CoinModel::~Gin10CoinModel() {
    if (MsgMgr::HasInstance()) Close();
}

int32_t Gin10CoinModel::WalletGold() {
    ENGINE_SLOT_STATIC(Gin10CoinModel, WalletGold);
    common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    return player ? static_cast<int32_t>(player->gold()) : 0;
}

void Gin10CoinModel::Init(game_view* view) {
    ENGINE_SLOT(Gin10CoinModel, Init, view);
    mGameView_ = view;
    mMs_ = {eMsg::eRefreshHeadInfo, eMsg::eBuyGoldSuc};
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    if (NumberShowAni* roll = Balance(view)) {
        // With 500 coins at entry and 450 in the wallet, the number starts at 500 and aims at 450.
        roll->InitFromNum(Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mEnterGameCoinNum : 0);
        roll->SetToNum(WalletGold());
    }
}

void Gin10CoinModel::Close() {
    ENGINE_SLOT(Gin10CoinModel, Close);
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mMs_.clear();
}

bool Gin10CoinModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin10CoinModel, HandleMsg, sender, ms, extra);
    NumberShowAni* roll = Balance(mGameView_);
    if (!roll) return false;
    if (ms == eMsg::eBuyGoldSuc) {
        roll->SetToNum(WalletGold());
        roll->ShowAni(false);
    } else if (ms == eMsg::eRefreshHeadInfo) {
        roll->SetToNum(WalletGold());
    }
    return false;
}

}  // namespace poke

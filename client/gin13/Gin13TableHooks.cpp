#include "client/gin13/Gin13TableHooks.h"

#include <optional>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/jiesuan_view.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/SeasonManager.h"
#include "client/lobby/ShopHost.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/CardOperator.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallGin13TableHooks() {
    ENGINE_SLOT_STATIC(poke, InstallGin13TableHooks);
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    hooks.addGameChat = [] { ChatRedPoint::Instance().AddGameChat(); };
    // The wallet turns the screen before it opens.
    hooks.openWallet = [] {
        if (ILobbyShop* shop = ShopHost::Shop("open the wallet")) shop->OpenWallet();
    };
    hooks.seasonRankUpdate = [](const game::SeasonInfoUpdateData& update) {
        SeasonManager::Instance().mRankUpdateInfo = update;
    };
    Gin13Rummy::SetHooks(std::move(hooks));

    Gin13StageHooks stages = Gin13StageHooks::Get();
    stages.rankUpdatePending = [] {
        return SeasonManager::HasInstance() && SeasonManager::Instance().RankChangePending();
    };
    Gin13StageHooks::Set(std::move(stages));

    HandHooks hand = CardOperator::Hooks();
    hand.playSound = [](int id) {
        AudioMgr::Instance().PlayOneShot(id);
    };
    CardOperator::SetHooks(std::move(hand));
}

void FillGin13TableViewHooks(game_view::Hooks& hooks) {
    ENGINE_SLOT_STATIC(poke, FillGin13TableViewHooks, hooks);
    hooks.privateState = [] {
        using State = game_view::ePrivateGameState;
        if (!GameLobby::HasInstance()) return State::NoPrivate;
        switch (GameLobby::Instance().mPrivateGameState) {
            case ePrivateGameState::PrivateMaster: return State::PrivateMaster;
            case ePrivateGameState::PrivateGuest: return State::PrivateGuest;
            default: return State::NoPrivate;
        }
    };
    hooks.unreadChat = [] { return ChatRedPoint::HasInstance() ? ChatRedPoint::Instance().Unread() : 0; };
    // The lobby keeps no per-task spin states yet: an open activity hides no dial mark.
    hooks.spinTaskStates = []() -> std::optional<std::vector<int32_t>> {
        if (!GameLobby::HasInstance() || !GameLobby::Instance().IsOpenSpinActivity()) return std::nullopt;
        return std::vector<int32_t>{};
    };
    hooks.spinCondition = [](int32_t row) {
        std::shared_ptr<lua_table_interface> table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().spin_condition() : nullptr;
        int32_t count = 0;
        if (table) GuardedCall(CaughtAs::Error, "read the spin conditions", [&] { count = table->GetInt(row, "count"); });
        return count;
    };
    // The in-game store closes with the board; the task dial is not in this client yet.
    hooks.closeTopPanels = [] {
        InnerStoreReach::Close();
        jiesuan_view::CloseView();
    };
    hooks.effects = []() -> std::shared_ptr<view_effect> {
        return XLuaMgr::HasInstance() ? XLuaMgr::Instance().mViewEffect() : nullptr;
    };
}

}  // namespace poke

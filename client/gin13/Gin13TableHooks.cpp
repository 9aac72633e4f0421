/*
 * Connects the 13-card table to the lobby, season, shop, chat, audio and Lua services through
 * callbacks. The install function copies each current hook set, changes a few members and sets it
 * back, so hooks put there by others survive; the fill function writes into the set its caller
 * passes. The callbacks capture nothing and look their services up when called, so a service may
 * appear or go after installation. The task page is a single shared value, read at the moment the
 * panels close.
 */
#include "client/gin13/Gin13TableHooks.h"

#include <optional>
#include <utility>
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

namespace {

Gin13TaskPage& TaskPage() {
    static Gin13TaskPage page;
    return page;
}

}  // namespace

// Returns a copy; editing it changes nothing until it is passed to Set.
Gin13TaskPage Gin13TaskPage::Get() {
    ENGINE_SLOT_STATIC(Gin13TaskPage, Get);
    return TaskPage();
}

void Gin13TaskPage::Set(Gin13TaskPage page) {
    ENGINE_SLOT_STATIC(Gin13TaskPage, Set, page);
    TaskPage() = std::move(page);
}

void InstallGin13TableHooks() {
    ENGINE_SLOT_STATIC(poke, InstallGin13TableHooks);
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    hooks.addGameChat = [] { ChatRedPoint::Instance().AddGameChat(); };
    // The wallet turns the screen before it opens.
    hooks.openWallet = [] {
        // With no shop available the request is dropped; the text tells ShopHost what was being
        // attempted.
        if (ILobbyShop* shop = ShopHost::Shop("open the wallet")) shop->OpenWallet();
    };
    hooks.seasonRankUpdate = [](const game::SeasonInfoUpdateData& update) {
        SeasonManager::Instance().mRankUpdateInfo = update;
    };
    Gin13Rummy::SetHooks(std::move(hooks));

    // The season's own answer until the activity screens put the rank-up pop-up's in its place.
    Gin13StageHooks stages = Gin13StageHooks::Get();
    // Testing for an instance first means a mere question does not touch a season manager that is
    // not there.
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
        // Without a lobby the table counts as not private, as does any state other than master or
        // guest below.
        if (!GameLobby::HasInstance()) return State::NoPrivate;
        switch (GameLobby::Instance().mPrivateGameState) {
            case ePrivateGameState::PrivateMaster: return State::PrivateMaster;
            case ePrivateGameState::PrivateGuest: return State::PrivateGuest;
            default: return State::NoPrivate;
        }
    };
    hooks.unreadChat = [] { return ChatRedPoint::HasInstance() ? ChatRedPoint::Instance().Unread() : 0; };
    // No open lucky spin, no dial mark; otherwise the tasks' progress as the lobby keeps it.
    hooks.spinTaskStates = []() -> std::optional<std::vector<int32_t>> {
        if (!GameLobby::HasInstance() || !GameLobby::Instance().IsOpenSpinActivity()) return std::nullopt;
        return GameLobby::Instance().spinTaskStateList;
    };
    hooks.spinCondition = [](int32_t row) {
        std::shared_ptr<lua_table_interface> table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().spin_condition() : nullptr;
        // The count stays 0 when there is no table or the guarded read fails.
        int32_t count = 0;
        if (table) GuardedCall(CaughtAs::Error, "read the spin conditions", [&] { count = table->GetInt(row, "count"); });
        return count;
    };
    // The in-game store and the task page close with the board.
    hooks.closeTopPanels = [] {
        InnerStoreReach::Close();
        // Fetched at closing time, so a page set after these hooks were filled is still closed.
        if (const auto& close = TaskPage().close) close();
        jiesuan_view::CloseView();
    };
    hooks.effects = []() -> std::shared_ptr<view_effect> {
        return XLuaMgr::HasInstance() ? XLuaMgr::Instance().mViewEffect() : nullptr;
    };
}

}  // namespace poke

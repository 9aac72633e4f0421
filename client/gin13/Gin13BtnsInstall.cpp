/*
 * Connects the table's buttons and play stage to the lobby, settings, task page, store and game
 * connection through callbacks. The lobby, game and view are looked up when a callback runs, not
 * when it is installed, so installation does not need them to exist. The button hooks are handed
 * over as one complete set, while the stage hook is added to those already set.
 */
#include "client/gin13/Gin13BtnsInstall.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13DropTips.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Gin13TableHooks.h"
#include "client/lobby/GameLobby.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/table/game_view.h"
#include "role.pb.h"

namespace poke {

void InstallGin13Buttons(Gin13SettingSwitch sound, Gin13SettingSwitch vibration) {
    ENGINE_SLOT_STATIC(poke, InstallGin13Buttons, sound, vibration);
    GinBtnsListenerBase::Hooks hooks;
    hooks.report = [](int32_t point) {
        // Without a lobby the click simply goes unreported.
        if (!GameLobby::HasInstance()) return;
        role::HallOnclick report;
        report.set_onclicktype(point);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    };
    hooks.getSound = std::move(sound.get);
    hooks.setSound = std::move(sound.set);
    hooks.getVibration = std::move(vibration.get);
    hooks.setVibration = std::move(vibration.set);
    hooks.toggleTaskDial = [] {
        // Read on each click, so a page installed after this call is still found.
        if (const auto toggle = Gin13TaskPage::Get().displayShow) toggle();
        else CustomDebug::LogError("failed to show the task page: innerDial_view is not installed");
    };
    hooks.openGoldStore = [] { InnerStoreReach::Open(InnerStoreReach::kGoldPage); };
    hooks.requestAllDropCards = [] {
        if (!Gin13Rummy::HasInstance()) return;
        game::GetAllDropCard ask;
        Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_GET_ALL_DROP_CARD, &ask);
    };
    GinBtnsListenerBase::SetHooks(std::move(hooks));

    RegisterDropTipsView();

    // Reads the current hooks, changes one and writes the set back; starting from an empty set
    // would drop the stage hooks installed before.
    Gin13StageHooks stage = Gin13StageHooks::Get();
    stage.enableOnlyRunningBtns = [](bool enable) {
        game_view* view = game_view::mIns();
        // Without a view, or a listener on it, the call does nothing.
        if (auto* btns = view ? view->GetFunctionModel<Gin13BtnsListener>() : nullptr) btns->EnableOnlyRunningBtns(enable);
    };
    Gin13StageHooks::Set(std::move(stage));
}

}  // namespace poke

#include "client/gin13/Gin13BtnsInstall.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13DropTips.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/lobby/GameLobby.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/table/game_view.h"
#include "client/ui/UIManager.h"
#include "role.pb.h"

namespace poke {

namespace {

void OpenByName(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

bool IsOpen(const std::string& name) {
    UIManager& ui = UIManager::Instance();
    for (const auto& list : {ui.PopViews(), ui.NormalStack(), ui.NoticeViews()})
        for (UIBase* view : list)
            if (view && view->ViewName() == name) return true;
    return false;
}

}  // namespace

void InstallGin13Buttons(Gin13SettingSwitch sound, Gin13SettingSwitch vibration) {
    ENGINE_SLOT_STATIC(poke, InstallGin13Buttons, sound, vibration);
    GinBtnsListenerBase::Hooks hooks;
    hooks.report = [](int32_t point) {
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
        constexpr const char* kDial = "innerDial_view";
        if (IsOpen(kDial))
            UIManager::Instance().CloseView(kDial);
        else
            OpenByName(kDial);
    };
    hooks.openGoldStore = [] { InnerStoreReach::Open(InnerStoreReach::kGoldPage); };
    hooks.requestAllDropCards = [] {
        if (!Gin13Rummy::HasInstance()) return;
        game::GetAllDropCard ask;
        Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_GET_ALL_DROP_CARD, &ask);
    };
    GinBtnsListenerBase::SetHooks(std::move(hooks));

    RegisterDropTipsView();

    Gin13StageHooks stage = Gin13StageHooks::Get();
    stage.enableOnlyRunningBtns = [](bool enable) {
        game_view* view = game_view::mIns();
        if (auto* btns = view ? view->GetFunctionModel<Gin13BtnsListener>() : nullptr) btns->EnableOnlyRunningBtns(enable);
    };
    Gin13StageHooks::Set(std::move(stage));
}

}  // namespace poke

#include "client/texas/TexasInstall.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/GameEntryBase.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/NewTexasStageSystem.h"
#include "client/texas/TexasAutoBuyInSystem.h"
#include "client/texas/TexasBetBtnSystem.h"
#include "client/texas/TexasBtnListenerSystem.h"
#include "client/texas/TexasConstData_lua.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEmojiShowSystem.h"
#include "client/texas/TexasPopShowSystem.h"
#include "client/texas/TexasStage_lua.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasPlayerSystem.h"
#include "client/texas/TexasLocalServer.h"
#include "client/texas/TexasWeb.h"
#include "client/texas/poker_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

poker_view* OpenTableView() {
    TexasData* data = TexasDataUtil::mData();
    return data ? dynamic_cast<poker_view*>(data->View()) : nullptr;
}

// The table view and the heads.
void InstallTableView() {
    poker_view::Register();
    TexasSystemMakers makers = TexasSystemMakers::Get();
    makers.players = [] { return SystemBase::Create<TexasPlayerSystem>(); };
    TexasSystemMakers::Set(std::move(makers));
    TexasNetSystem::Hooks net = TexasNetSystem::GetHooks();
    net.freshRequest = [](int32_t uiPos, int32_t mask) {
        TexasHeadFresh::freshUiPos = uiPos;
        TexasHeadFresh::freshType = mask;
    };
    TexasNetSystem::SetHooks(std::move(net));
    TexasHandTable table = TexasHandTable::Get();
    table.viewRoot = []() -> engine::GameObject* {
        poker_view* view = OpenTableView();
        return view ? view->gameObject() : nullptr;
    };
    table.pressCatcher = []() -> WarpTransePress* {
        poker_view* view = OpenTableView();
        GameCommonBtn* btn = view ? view->GetCommonBtn() : nullptr;
        return btn ? btn->GetTranseClick() : nullptr;
    };
    table.lightCards = [](const std::unordered_map<int32_t, int32_t>* cards) {
        if (!cards) {
            TexasHelper::HightLightCard(nullptr);
            return;
        }
        const std::map<int32_t, int32_t> lit(cards->begin(), cards->end());
        TexasHelper::HightLightCard(&lit);
    };
    TexasHandTable::Install(std::move(table));
}

}  // namespace

void InstallTexasTable() {
    ENGINE_SLOT_STATIC(poke, InstallTexasTable);
    enter::GameEntries::Install(
        enter::eGameEntry::Texas, [] { return std::make_unique<TexasEntry>(); }, &TexasWeb::MakeStarter);

    // The table buttons, the action bar, the bubbles, the emoji and the auto buy-in.
    {
        TexasSystemMakers makers = TexasSystemMakers::Get();
        makers.buttons = [] { return SystemBase::Create<TexasBtnListenerSystem>(); };
        makers.betBar = [] { return SystemBase::Create<TexasBetBtnSystem>(); };
        makers.popShow = [] { return SystemBase::Create<TexasPopShowSystem>(); };
        makers.emoji = [] { return SystemBase::Create<TexasEmojiShowSystem>(); };
        makers.autoBuyIn = [] { return SystemBase::Create<TexasAutoBuyInSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
    }

    {
        // Stages and their animations.
        TexasSystemMakers makers = TexasSystemMakers::Get();
        makers.stages = [] { return SystemBase::Create<NewTexasStageSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
        XLuaMgr::AddLibraryOpener(&OpenTexasTypeLua);
        XLuaMgr::AddLibraryOpener(&OpenTexasStageLua);
    }

    InstallTableView();
    // The in-process server ("localServer" above 0): each request goes to the instance current then, so a
    // hand after the one that released its server reaches a fresh one.
    TexasWeb::SetLocalServerSource([]() -> ILocalServer* { return &TexasLocalServer::Instance(); });
}

}  // namespace poke

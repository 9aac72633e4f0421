/*
 * Plugs hold'em into the client by filling hook tables: the game entry, the system makers, the
 * table accessors and the head parts. Where a table has a Get, the code copies the current one,
 * changes its own fields and puts it back, so fields filled elsewhere survive. The table accessors
 * look up the current table data when they are called, not when they are installed, so they keep
 * working from hand to hand and give null, empty or neutral values while there is no table.
 */
#include "client/texas/TexasInstall.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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
#include "client/texas/TexasFlameFrameAni.h"
#include "client/texas/TexasHeadCardShow.h"
#include "client/texas/TexasPopShowSystem.h"
#include "client/texas/TexasRatioSystem.h"
#include "client/texas/TexasSelfTypeSystem.h"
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
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Null covers three cases: no table data, no view, and a view of another class than poker_view.
poker_view* OpenTableView() {
    TexasData* data = TexasDataUtil::mData();
    return data ? dynamic_cast<poker_view*>(data->View()) : nullptr;
}

// The table view and the heads.
void InstallTableView() {
    poker_view::Register();
    // Must start from Get: a fresh TexasSystemMakers would drop the makers that InstallTexasTable
    // has set before this call.
    TexasSystemMakers makers = TexasSystemMakers::Get();
    makers.players = [] { return SystemBase::Create<TexasPlayerSystem>(); };
    TexasSystemMakers::Set(std::move(makers));
    TexasNetSystem::Hooks net = TexasNetSystem::GetHooks();
    // Only records the seat and the mask in two static fields. They hold one request, so a later
    // one overwrites it.
    net.freshRequest = [](int32_t uiPos, int32_t mask) {
        TexasHeadFresh::freshUiPos = uiPos;
        TexasHeadFresh::freshType = mask;
    };
    TexasNetSystem::SetHooks(std::move(net));
    TexasHandTable table = TexasHandTable::Get();
    // The pointer leads into the current table data, so a caller should ask again for each use and
    // not keep it past the hand.
    table.singleActions = []() -> SingleActionCalls* {
        TexasData* data = TexasDataUtil::mData();
        return data ? &data->mSingelAction : nullptr;
    };
    table.staticActions = []() -> SingleActionCalls* {
        TexasData* data = TexasDataUtil::mData();
        return data ? &data->mStaticSingleAction : nullptr;
    };
    // Handed out by value, so the caller's list stays as it was when more cards reach the table.
    table.deskCards = [] {
        TexasData* data = TexasDataUtil::mData();
        return data ? data->mCards : std::vector<int32_t>{};
    };
    table.selfCards = [] {
        TexasData* data = TexasDataUtil::mData();
        TexasPlayerRecord self = data ? data->GetSelfPlayer() : nullptr;
        // The cards are tested apart from the player: a seated player may have none yet, and that
        // gives an empty list too.
        if (!self || !self->mTurnCards) return std::vector<int32_t>{};
        return std::vector<int32_t>(self->mTurnCards->begin(), self->mTurnCards->end());
    };
    // Without a record of the own player the state reads as kNoSeat.
    table.selfState = [] {
        TexasData* data = TexasDataUtil::mData();
        TexasPlayerRecord self = data ? data->GetSelfPlayer() : nullptr;
        return self ? self->mPlayerGameState : TexasHandTable::kNoSeat;
    };
    table.selfTurn = [] {
        TexasData* data = TexasDataUtil::mData();
        // The test for an empty id matters while nobody is to act: an empty turn id would
        // otherwise equal an own id that is not set.
        return data && !data->mTurnId.empty() && data->mTurnId == data->mSelfId;
    };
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
        // HightLightCard takes an ordered map, hence the copy. A local one is enough, because that
        // method reads the map only during the call and files card handles for the undo, not the
        // map.
        const std::map<int32_t, int32_t> lit(cards->begin(), cards->end());
        TexasHelper::HightLightCard(&lit);
    };
    TexasHandTable::Install(std::move(table));
}

bool IsRobot(const TexasHeadFresh& head) {
    const TexasPlayerRecord& record = head.Data();
    return record && record->mIsRobot;
}

// The head parts the systems above the heads own: the hole cards, the bet label, the automatic-play mark and
// the all-in flame's frames. A part holds its head by reference: the head owns it.
void InstallHeadParts(std::function<bool()> vibration) {
    TexasHeadHooks hooks = TexasHeadHooks::Get();
    hooks.cards = [](TexasHeadFresh& head, bool selfHead) -> std::unique_ptr<IUIHeadBase> {
        // Evaluated when the part asks, so the part does not hold on to a node the head may have
        // replaced.
        auto pos = [&head] { return head.Pos(); };
        if (selfHead) return std::make_unique<SelfHeadTexasCardShow>(pos);
        return std::make_unique<OtherHeadTexasCardShow>(pos);
    };
    hooks.betState = [](TexasHeadFresh& head, bool) -> std::unique_ptr<IUIHeadBase> {
        return std::make_unique<TexasBetState>([&head] { return head.TurnStateTxt(); },
                                               [&head] { return head.TurnNumTxt(); },
                                               [&head] { return head.TurnState(); },
                                               [&head] { return head.TurnNum(); });
    };
    // The two kinds differ in the node they show: one mask on the table view for the own seat, a
    // mark in the head's own UI for the others. Either node may be missing, and then the getter
    // gives null.
    hooks.robot = [](TexasHeadFresh& head, bool selfHead) -> std::unique_ptr<IUIHeadBase> {
        auto isRobot = [&head] { return IsRobot(head); };
        if (selfHead) {
            // The own seat's mark is the table's trusteeship mask.
            return std::make_unique<SelfHeadShowRobot>(
                []() -> engine::GameObject* {
                    poker_view* view = OpenTableView();
                    return view && view->robot_tr ? view->robot_tr->gameObject() : nullptr;
                },
                isRobot);
        }
        return std::make_unique<OtherHeadShowRobot>(
            [&head]() -> engine::GameObject* {
                const poker_view::HeadUIData* ui = head.HeadUi();
                return ui && ui->mRobot ? ui->mRobot->gameObject() : nullptr;
            },
            isRobot);
    };
    // The returned closure is the flame's stop switch. It shares ownership of the animation, so
    // the animation lives at least as long as the caller keeps the closure.
    hooks.playFlame = [](engine::GameObject* flame, float seconds) -> std::function<void()> {
        std::shared_ptr<TexasFlameFrameAni> ani = TexasFlameFrameAni::GetAni(flame);
        ani->Play(seconds);
        return [ani] { ani->Kill(); };
    };
    hooks.vibration = std::move(vibration);
    TexasHeadHooks::Set(std::move(hooks));
}

}  // namespace

void InstallTexasConnection() {
    ENGINE_SLOT_STATIC(poke, InstallTexasConnection);
    // The lobby gets factories, not objects: each call of the first one makes a new TexasEntry.
    enter::GameEntries::Install(
        enter::eGameEntry::Texas, [] { return std::make_unique<TexasEntry>(); }, &TexasWeb::MakeStarter);
    // The in-process server ("localServer" above 0): each request goes to the instance current then, so a
    // hand after the one that released its server reaches a fresh one.
    TexasWeb::SetLocalServerSource([]() -> ILocalServer* { return &TexasLocalServer::Instance(); });
}

// The blocks below fill different fields of the same makers table, and each starts from the result
// of the one before. A new block must also call Get after the previous Set, or it would write back
// an old copy and lose makers.
void InstallTexasTable(std::function<bool()> vibration) {
    ENGINE_SLOT_STATIC(poke, InstallTexasTable, vibration);
    InstallTexasConnection();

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

    // The odds panel and the own hand type.
    {
        TexasSystemMakers makers = TexasSystemMakers::Get();
        makers.ratio = [] { return SystemBase::Create<TexasRatioSystem>(); };
        makers.selfType = [] { return SystemBase::Create<TexasSelfTypeSystem>(); };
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
    // The switch is moved away here, so this has to stay the last use of vibration.
    InstallHeadParts(std::move(vibration));
}

}  // namespace poke

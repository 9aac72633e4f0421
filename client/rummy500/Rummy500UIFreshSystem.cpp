/*
 * Turns bus messages into refreshes of the table's UI. eFreshUI and eForceFreshUI name a slot,
 * whose refresher is fetched from a lazily built module and run. Blink and meld messages first
 * queue a record in the table's UI data, then send eFreshUI so that the matching refresher picks
 * it up. The system also shows which players are in trusteeship, and disposes the refreshers when
 * a round or the game ends.
 */
#include "client/rummy500/Rummy500UIFreshSystem.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Read by both RegistMsg and UnRegistMsg, so a message added here is registered and removed alike.
constexpr eMsg kMsgs[] = {eMsg::eFreshUI,         eMsg::eForceFreshUI,        eMsg::eClearOldData,
                          eMsg::eTableHintBlink,  eMsg::eCheckJokerFixCard,   eMsg::eTableShowFresh,
                          eMsg::eRY500SingleGameEnd, eMsg::eRefTrusteeshipState, eMsg::eGameBegin};

// The slot of eFreshUI: the enum, or its number from a script.
std::optional<int> SlotOf(const std::any& extra) {
    // any_cast needs the exact type, so the enum and the plain number are tested separately;
    // another payload gives no slot.
    if (const auto* s = std::any_cast<eRummy500UI>(&extra)) return static_cast<int>(*s);
    if (const auto* i = std::any_cast<int>(&extra)) return *i;
    return std::nullopt;
}

// Accepts a pointer to const, a plain pointer or the list itself. The result points at the
// sender's list or into the message, so it may be used only while the message is handled. Null
// means no list came.
const std::vector<int32_t>* SlotListOf(const std::any& extra) {
    if (const auto* p = std::any_cast<const std::vector<int32_t>*>(&extra)) return *p;
    if (const auto* p = std::any_cast<std::vector<int32_t>*>(&extra)) return *p;
    return std::any_cast<std::vector<int32_t>>(&extra);
}

// The same three forms and the same lifetime as SlotListOf.
const TableGroupData::FreshData* FreshDataOf(const std::any& extra) {
    if (const auto* p = std::any_cast<const TableGroupData::FreshData*>(&extra)) return *p;
    if (const auto* p = std::any_cast<TableGroupData::FreshData*>(&extra)) return *p;
    return std::any_cast<TableGroupData::FreshData>(&extra);
}

const game::S2CChangeTrusteeShip* TrusteeshipOf(const std::any& extra) {
    if (const auto* p = std::any_cast<const game::S2CChangeTrusteeShip*>(&extra)) return *p;
    if (const auto* p = std::any_cast<game::S2CChangeTrusteeShip*>(&extra)) return *p;
    return std::any_cast<game::S2CChangeTrusteeShip>(&extra);
}

}  // namespace

Rummy500UIFreshSystem::Rummy500UIFreshSystem() {
    ENGINE_SLOT_CTOR(Rummy500UIFreshSystem);
}

Rummy500UIFreshSystem::~Rummy500UIFreshSystem() {
    // A virtual call in a destructor runs this class's own UnRegistMsg, which is the one wanted
    // here.
    if (mSubscribed && MsgMgr::HasInstance()) UnRegistMsg();
}

// Builds the module on first use and again after eClearOldData. That message destroys the old
// module, so the reference must not be kept between messages.
Rummy500FuncUi& Rummy500UIFreshSystem::mModual() {
    ENGINE_SLOT(Rummy500UIFreshSystem, mModual);
    if (!_module) _module = std::make_unique<Rummy500FuncUi>();
    return *_module;
}

void Rummy500UIFreshSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500UIFreshSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed = true;
}

void Rummy500UIFreshSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500UIFreshSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
    // Cleared so that the destructor does not unregister again after EndGame.
    mSubscribed = false;
}

void Rummy500UIFreshSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500UIFreshSystem, poke::SystemBase, EndGame);
    // Unregistered first, so that messages sent while the refreshers are disposed cannot start new
    // refreshes here.
    UnRegistMsg();
    DisposeAll();
}

bool Rummy500UIFreshSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500UIFreshSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshUI:
            FreshSlot(extra, false);
            break;
        case eMsg::eForceFreshUI:
            FreshSlot(extra, true);
            break;
        case eMsg::eClearOldData:
            // Forgotten, not disposed: the next use builds new refreshers.
            _module.reset();
            break;
        case eMsg::eTableHintBlink:
            QueueBlinks(extra);
            break;
        case eMsg::eCheckJokerFixCard:
            MsgMgr::Instance().SendMsg(0, eMsg::eOpenJokerSelectUi);
            break;
        case eMsg::eTableShowFresh:
            QueueMeldLayout(extra);
            break;
        case eMsg::eRY500SingleGameEnd:
            DisposeAll();
            break;
        case eMsg::eRefTrusteeshipState:
            if (const auto* change = TrusteeshipOf(extra)) RefTrusteeshipState(*change);
            break;
        case eMsg::eGameBegin:
            RefAllTrusteeshipState();
            break;
        default:
            break;
    }
    return false;
}

// A message without a readable slot, or a slot with no refresher, is dropped without a log.
void Rummy500UIFreshSystem::FreshSlot(const std::any& extra, bool force) {
    ENGINE_SLOT(Rummy500UIFreshSystem, FreshSlot, extra, force);
    const std::optional<int> slot = SlotOf(extra);
    IUIFre* fre = slot ? mModual().GetUiModule(*slot) : nullptr;
    if (fre == nullptr) return;
    if (force) {
        fre->ForceFresh();
    } else {
        fre->Fresh();
    }
}

void Rummy500UIFreshSystem::QueueBlinks(const std::any& extra) {
    ENGINE_SLOT(Rummy500UIFreshSystem, QueueBlinks, extra);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    if (const std::vector<int32_t>* slots = SlotListOf(extra)) {
        // Without group data the highest id counts as -1, which puts the placeholder at slot 0.
        // With a highest id of 4 it goes to slot 5.
        const int32_t maxIds = data->mTableGroupData ? data->mTableGroupData->mMaxIds : -1;
        for (int32_t slot : *slots) {
            // The new-meld placeholder blinks where the next meld would lie.
            const int32_t at = slot == data->mNewGroupFlag ? maxIds + 1 : slot;
            data->mUiData.AddTipsDeskGroupsDataList(std::make_shared<TipsDeskGroupsData>(TipsDeskGroupsData{at, -1.f}));
        }
    }
    // Sent even when no list was read: the refresh then stops the earlier blinks and starts none.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eTipsCardsGroups);
}

// Queues one meld for layout, and takes its cards out of the hand when the player can operate.
void Rummy500UIFreshSystem::QueueMeldLayout(const std::any& extra) {
    ENGINE_SLOT(Rummy500UIFreshSystem, QueueMeldLayout, extra);
    Rummy500Data* data = Rummy500DataUtil::mData();
    const TableGroupData::FreshData* fresh = FreshDataOf(extra);
    if (data == nullptr || fresh == nullptr || !data->mTableGroupData) return;
    const int32_t g = fresh->groupIdx;
    // g indexes mLinks below, so it must lie from 0 to kSlotCount - 1.
    if (g < 0 || g >= TableGroupData::kSlotCount) {
        CustomDebug::LogError(CompositeFormatArgs("failed to lay out meld {0}: no such slot", g));
        return;
    }
    // Stays unset when the slot holds no meld or the meld gives no cards; the record is queued all
    // the same. The cards are copied, so the record does not depend on the meld's own list.
    std::optional<std::vector<int32_t>> cards;
    if (const IRummyLinked* node = (*data->mTableGroupData->mLinks)[static_cast<size_t>(g)].get())
        if (const std::vector<int32_t>* info = node->GetInfo()) cards = *info;
    if (cards && data->IsCanBeOperator()) {
        // The own meld leaves the hand at once; the hints are searched again.
        data->mHandCardsData.RemoveLocalCards(&*cards);
        if (const auto& refresh = Rummy500FreshHooks::Get().refreshCardList) refresh();
        // Marked unfinished before the message goes out, so whoever handles it sees that the hints
        // are out of date.
        data->mExData.mHintActiveData()._isCalcFinish = false;
        MsgMgr::Instance().SendMsg(0, eMsg::eHintBtnActive);
    }
    // The cards are moved into the record, so the hand must have been updated from them before
    // this point.
    data->mUiData.AddDeskGroupsDataList(
        std::make_shared<DeskGroupData>(DeskGroupData{g, fresh->roleId, std::move(cards)}));
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eFreshCardsGroups);
}

// Goes through mModual, so a module dropped by eClearOldData is built anew here before its
// refreshers are disposed.
void Rummy500UIFreshSystem::DisposeAll() {
    ENGINE_SLOT(Rummy500UIFreshSystem, DisposeAll);
    for (int slot = 0; slot < Rummy500FuncUi::kSlots; ++slot)
        if (IUIFre* fre = mModual().GetUiModule(slot)) fre->Dispose();
}

// The player's own state shows as a node of the table view, another player's as the "robot" child
// of that player's head. A missing view, head or child is skipped.
void Rummy500UIFreshSystem::SetMark(const std::string& roleId, bool on) {
    ENGINE_SLOT(Rummy500UIFreshSystem, SetMark, roleId, on);
    if (RoleInfo::Instance().isSelfId(roleId)) {
        const Rummy500Data* data = Rummy500DataUtil::mData();
        rummy500_view* view = data ? data->mView : nullptr;
        if (view && view->trusteeship_tr) view->trusteeship_tr->gameObject()->SetActive(on);
        return;
    }
    const Rummy500Data* data = Rummy500DataUtil::mData();
    engine::ObjectRef head = data ? data->GetHeadObjByRoleId(roleId) : engine::ObjectRef();
    engine::GameObject* mark = head ? head->Find("robot") : nullptr;
    if (mark) mark->SetActive(on);
}

void Rummy500UIFreshSystem::RefTrusteeshipState(const game::S2CChangeTrusteeShip& change) {
    ENGINE_SLOT(Rummy500UIFreshSystem, RefTrusteeshipState, change);
    SetMark(change.roleid(), change.state());
}

void Rummy500UIFreshSystem::RefAllTrusteeshipState() {
    ENGINE_SLOT(Rummy500UIFreshSystem, RefAllTrusteeshipState);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    // A two-player match keeps its marks from one game to the next.
    if (!GameLobby::HasInstance() || GameLobby::Instance().mCurChooseGameType != Play_Rummy500Tow)
        data->trusteeShipList.clear();
    // Goes over all seated players and sets the mark off as well as on, so one left over from the
    // last game is taken down when it no longer holds.
    for (const auto& [slot, record] : data->mPlayers.GetPlayers()) {
        if (!record) continue;
        const std::string& id = record->mPlayer.info().roleid();
        SetMark(id, data->GetPlayerIsTrusteeship(id));
    }
}

}  // namespace poke

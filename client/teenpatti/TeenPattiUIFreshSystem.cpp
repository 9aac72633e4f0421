/*
 * Routes table messages to the code that redraws part of the table view. A refresh message goes
 * through ReadKey, which turns its payload into a number, and the registry from mModual() then
 * supplies the refresher to run. The registry is built on first use, disposed but kept by
 * UnRegistMsg, and dropped by ClrOldData. See buttons, the robot mark and the trusteeship mask
 * bypass it and are switched directly on their scene nodes.
 */
#include "client/teenpatti/TeenPattiUIFreshSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "game.pb.h"

namespace poke {

TeenPattiUIFreshSystem::TeenPattiUIFreshSystem() {
    ENGINE_SLOT_CTOR(TeenPattiUIFreshSystem);
}

TeenPattiUIFreshSystem::~TeenPattiUIFreshSystem() {
    // UnRegistMsg may have run already, or the message manager may be gone at shutdown; either
    // case skips the disposal along with the unsubscription.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
}

void TeenPattiUIFreshSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiUIFreshSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : eMsgs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiUIFreshSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiUIFreshSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : eMsgs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
    // The registry object survives this, so after a later RegistMsg the same one serves the keys
    // again unless ClrOldData has dropped it.
    DisposeInfo();
}

TeenPattiFuncUi& TeenPattiUIFreshSystem::mModual() {
    ENGINE_SLOT(TeenPattiUIFreshSystem, mModual);
    if (!_module) _module = std::make_unique<TeenPattiFuncUi>();
    return *_module;
}

bool TeenPattiUIFreshSystem::HasModule() const {
    ENGINE_SLOT(TeenPattiUIFreshSystem, HasModule);
    return _module != nullptr;
}

void TeenPattiUIFreshSystem::DisposeInfo() {
    ENGINE_SLOT(TeenPattiUIFreshSystem, DisposeInfo);
    // Reads _module directly because mModual() would build a registry just to dispose it.
    if (!_module) return;
    // By the fixed key range: an empty key must not hide the ones above it.
    for (int key = 0; key < TeenPattiFuncUi::kKeys; ++key)
        if (IUIFre* fre = _module->GetUiModule(key)) fre->Dispose();
}

void TeenPattiUIFreshSystem::FreshInfo(int32_t id) {
    ENGINE_SLOT(TeenPattiUIFreshSystem, FreshInfo, id);
    if (IUIFre* fre = mModual().GetUiModule(id)) fre->Fresh();
}

void TeenPattiUIFreshSystem::ForceFreshInfo(int32_t id) {
    ENGINE_SLOT(TeenPattiUIFreshSystem, ForceFreshInfo, id);
    if (IUIFre* fre = mModual().GetUiModule(id)) fre->ForceFresh();
}

std::optional<int32_t> TeenPattiUIFreshSystem::ReadKey(const std::any& extra) {
    ENGINE_SLOT_STATIC(TeenPattiUIFreshSystem, ReadKey, extra);
    // any_cast matches the exact stored type, so the enumeration and the integer need separate
    // tries. eTeenPattiUI::eThanCard and a plain int32_t 4 both give 4, while an int64_t 4 matches
    // neither and ends in the log line and nullopt.
    if (const auto* key = std::any_cast<eTeenPattiUI>(&extra)) return static_cast<int32_t>(*key);
    if (const auto* value = std::any_cast<int32_t>(&extra)) return *value;
    CustomDebug::LogError(std::string("failed to read a refresh key: the message carries ") +
                          (extra.has_value() ? extra.type().name() : "nothing"));
    return std::nullopt;
}

bool TeenPattiUIFreshSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiUIFreshSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshUI:
            if (auto key = ReadKey(extra)) FreshInfo(*key);
            break;
        case eMsg::eForceFreshUI:
            if (auto key = ReadKey(extra)) ForceFreshInfo(*key);
            break;
        case eMsg::eTPSingleGameEnd: ResetSeeBtn(); break;
        case eMsg::eRefTrusteeshipState:
            if (const auto* state = std::any_cast<game::S2CChangeTrusteeShip>(&extra))
                RefTrusteeshipState(state);
            else
                CustomDebug::LogError("failed to show a robot mark: the message carries no trusteeship change");
            break;
        case eMsg::eClearOldData: ClrOldData(); break;
        default: break;
    }
    return false;
}

void TeenPattiUIFreshSystem::ResetSeeBtn() {
    ENGINE_SLOT_STATIC(TeenPattiUIFreshSystem, ResetSeeBtn);
    // Uses the quiet Find, so a closed view or a seat without the button is passed over without a
    // log line. Seat 2 resolves to "cardsGroupParent_tr/cardGroup_2/btnSee".
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat)
        if (engine::GameObject* btn = TeenPattiViewNodes::Find(TeenPattiViewNodes::SeatGroup(seat, "btnSee")))
            btn->SetActive(false);
}

void TeenPattiUIFreshSystem::RefTrusteeshipState(const game::S2CChangeTrusteeShip* state) {
    ENGINE_SLOT(TeenPattiUIFreshSystem, RefTrusteeshipState, state);
    if (!state) return;
    const bool on = state->state();
    // The own player gets the full mask node and returns here, so the robot mark on a head is only
    // ever switched for other players.
    if (RoleInfo::Instance().isSelfId(state->roleid())) {
        if (engine::GameObject* mask = TeenPattiViewNodes::Node(TeenPattiViewNodes::kTrusteeship))
            mask->SetActive(on);
        return;
    }
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    const int32_t seat = data->getPosIndex(state->roleid());
    // A negative index counts as not seated. Each later step, from head to node to "robot" child,
    // may also be missing, and the change is then dropped silently.
    ITeenPattiHeadUi* head = seat < 0 ? nullptr : data->GetHeadUiByPos(seat);
    engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
    if (engine::GameObject* robot = ob ? ob->Find("robot") : nullptr) robot->SetActive(on);
}

void TeenPattiUIFreshSystem::ClrOldData() {
    ENGINE_SLOT(TeenPattiUIFreshSystem, ClrOldData);
    // Destroys the registry, so a reference obtained earlier from mModual() dangles; the next
    // refresh key builds a new one. This comes before the data check so that it happens even when
    // no round data exists.
    _module.reset();
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    // An own side show pending and the top rate are kept.
    data->mPanel.ResetPanelData();
    data->mTurn.ResetTurn();
}

}  // namespace poke

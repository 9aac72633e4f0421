/*
 * Turns table messages into updates of the player heads. RegistMsg subscribes and makes the
 * refreshers, and the view-created message then builds the heads and stores them in the shared
 * table data. Later messages pass through HandleMsgSub, which picks a refresh method; most of
 * these recalculate, look up the head of a role id kept in the table data and hand it to the
 * matching refresher. The refreshes that need heads do nothing while the data or the heads are
 * missing, so an early message is dropped, not queued.
 */
#include "client/teenpatti/TeenPattiPlayerSystem.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiHeadFresh.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/teenpatti/TeenPattiThanCardFresh.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

// The marks a leaving player's head must not keep.
constexpr const char* kLeaveMarks[] = {
    "state", "dark", "TeenPatti_defeat", "watcher", "thanCardState/thanCardYes", "thanCardState/thanCardNo",
    "thanCardState/think",
};

// Does nothing when the head's object is gone or has no node at that path, so callers needn't know
// which marks a head really has.
void Hide(const ITeenPattiHeadUi& head, const std::string& path) {
    engine::GameObject* ob = head.UiOb().Get();
    if (engine::GameObject* node = ob ? ob->Find(path) : nullptr) node->SetActive(false);
}
void Hide(const ITeenPattiHeadUi& head, const char* path) { Hide(head, std::string(path)); }

// Hidden on every head at every turn: the path is made once.
const std::string& ThinkMark() {
    static const std::string think = "thanCardState/think";
    return think;
}

}  // namespace

// This list drives both subscribing and unsubscribing, so the two always match. A new case in
// HandleMsgSub also needs its message here, or this class won't subscribe to it.
TeenPattiPlayerSystem::TeenPattiPlayerSystem()
    : mMs{eMsg::eGameViewCreate, eMsg::eFreshPlayer,           eMsg::eFreshTurn,
          eMsg::eTPSingleGameEnd, eMsg::eFreshHeadResult,      eMsg::eFreshHeadThanDecisions,
          eMsg::eFreshHeadThanThink, eMsg::ePlayerLevelGame} {
    ENGINE_SLOT_CTOR(TeenPattiPlayerSystem);
}

TeenPattiPlayerSystem::~TeenPattiPlayerSystem() {
    // The message manager was given a plain `this`, so a subscription must not outlive the object.
    // HasInstance is asked first so that Instance() isn't called once the manager is gone. In a
    // destructor the call runs this class's UnRegistMsg, never a derived one.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
}

void TeenPattiPlayerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiPlayerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
    // Made here, after construction, so a derived system's makers run.
    mCalcHead = CreateCalcPos();
    // Registering again replaces these objects, and UnRegistMsg leaves them in place.
    mHeadFresh = CreateFresh();
    mHeadTimeFresh = CreateTimeFresh();
    mHeadResultFresh = CreateResuitFresh();
    mHeadThanCardDecisionsFresh = CreateThanCardDecisionsFresh();
    mHeadThanCardThinkFresh = CreateThanCardThinkFresh();
}

void TeenPattiPlayerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiPlayerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

// The pointer form of any_cast gives null on a wrong type instead of throwing, so both forms can
// be tried in turn. The match is exact: an int32_t is accepted, but an int64_t holding the same
// number is logged and yields nothing. A number is cast without a check that it names an
// enumerator.
std::optional<ResuitFreshType> TeenPattiPlayerSystem::ReadResuitType(const std::any& extra) {
    ENGINE_SLOT_STATIC(TeenPattiPlayerSystem, ReadResuitType, extra);
    if (const auto* type = std::any_cast<ResuitFreshType>(&extra)) return *type;
    if (const auto* value = std::any_cast<int32_t>(&extra)) return static_cast<ResuitFreshType>(*value);
    CustomDebug::LogError(std::string("failed to read a head result: the message carries ") +
                          (extra.has_value() ? extra.type().name() : "nothing"));
    return std::nullopt;
}

bool TeenPattiPlayerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiPlayerSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate: CreateHead(); break;
        case eMsg::eFreshPlayer: FreshHead(); break;
        case eMsg::eFreshTurn:
            FreshHeadTime();
            // The turn has moved on, so no head may go on showing that its player is thinking over
            // a request.
            ResetThanThinkHead();
            break;
        case eMsg::eTPSingleGameEnd: FreshTimeNoTimer(); break;
        case eMsg::eFreshHeadResult:
            if (auto type = ReadResuitType(extra)) FreshHeadResult(*type);
            break;
        case eMsg::eFreshHeadThanDecisions:
            if (auto type = ReadResuitType(extra)) FreshHeadDecisions(*type);
            break;
        case eMsg::eFreshHeadThanThink: FreshHeadThink(); break;
        case eMsg::ePlayerLevelGame:
            // Only a std::string matches; a message carrying a C string literal ends in the error
            // branch.
            if (const auto* id = std::any_cast<std::string>(&extra))
                ResetPlayerHead(*id);
            else
                CustomDebug::LogError("failed to reset a leaving player's head: the message carries no role id");
            break;
        default: break;
    }
    // The result is false for every message, handled or not.
    return false;
}

std::shared_ptr<ITeenPattiHeadUi> TeenPattiPlayerSystem::CreateHeadObs() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateHeadObs);
    return nullptr;
}

// This and the makers below supply the default parts. A derived maker may return null: each part
// is checked before use, and its refresh is then skipped.
std::unique_ptr<ITeenPattiHeadCal> TeenPattiPlayerSystem::CreateCalcPos() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateCalcPos);
    return std::make_unique<TeenPattiHeadCal>();
}

std::unique_ptr<ITeenPattiHeadFresh> TeenPattiPlayerSystem::CreateFresh() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateFresh);
    return std::make_unique<TeenPattiHeadFresh>();
}

std::unique_ptr<ITeenPattiHeadFresh> TeenPattiPlayerSystem::CreateTimeFresh() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateTimeFresh);
    return std::make_unique<TeenPattiHeadTimeFresh>();
}

std::unique_ptr<ITeenPattiHeadFresh> TeenPattiPlayerSystem::CreateResuitFresh() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateResuitFresh);
    return std::make_unique<TeenPattiHeadResuitFresh>();
}

std::unique_ptr<ITeenPattiHeadFresh> TeenPattiPlayerSystem::CreateThanCardDecisionsFresh() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateThanCardDecisionsFresh);
    return std::make_unique<TeenPattiThanCardDecisionsFresh>();
}

std::unique_ptr<ITeenPattiHeadFresh> TeenPattiPlayerSystem::CreateThanCardThinkFresh() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateThanCardThinkFresh);
    return std::make_unique<TeenPattiThanCardThinkFresh>();
}

std::vector<std::shared_ptr<ITeenPattiHeadUi>> TeenPattiPlayerSystem::CreateHeadUi() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateHeadUi);
    return TeenPattiHeadUi::CreateAll();
}

void TeenPattiPlayerSystem::Recalc() {
    ENGINE_SLOT(TeenPattiPlayerSystem, Recalc);
    if (mCalcHead) mCalcHead->Calc();
}

// Goes from role id to seat to head, with null when the role has no seat. Use the pointer at once
// and don't store it, since CreateHead replaces the list of heads.
ITeenPattiHeadUi* TeenPattiPlayerSystem::HeadOfRole(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayerSystem, HeadOfRole, roleId);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return nullptr;
    const int32_t seat = data->getPosIndex(roleId);
    return seat < 0 ? nullptr : data->GetHeadUiByPos(seat);
}

// The order matters: FreshHead returns early on an empty list, so the heads must be stored first,
// and the message goes out last so that its receivers find the heads already filled in.
void TeenPattiPlayerSystem::CreateHead() {
    ENGINE_SLOT(TeenPattiPlayerSystem, CreateHead);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    data->mHeadUis = CreateHeadUi();
    FreshHead();
    MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown);
}

void TeenPattiPlayerSystem::FreshHead() {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshHead);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mHeadUis.empty() || !mHeadFresh) return;
    Recalc();
    // A copy: a refresher may not change the list it is walked from.
    const auto heads = data->mHeadUis;
    for (const auto& head : heads)
        if (head) mHeadFresh->fresh(head.get());
}

void TeenPattiPlayerSystem::FreshHeadTime() {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshHeadTime);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mHeadUis.empty() || !mHeadTimeFresh) return;
    Recalc();
    // A role without a head must not reach the refresher, because a null head is what
    // FreshTimeNoTimer passes when a hand ends.
    if (ITeenPattiHeadUi* head = HeadOfRole(data->mTurn.TurnRoleId)) mHeadTimeFresh->fresh(head);
}

// Goes over all heads because the message doesn't say whose mark is showing.
void TeenPattiPlayerSystem::ResetThanThinkHead() {
    ENGINE_SLOT(TeenPattiPlayerSystem, ResetThanThinkHead);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    for (const auto& head : data->mHeadUis)
        if (head) Hide(*head, ThinkMark());
}

// Asks for neither the data nor the heads, so it still reaches the refresher when both are gone.
void TeenPattiPlayerSystem::FreshTimeNoTimer() {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshTimeNoTimer);
    if (mHeadTimeFresh) mHeadTimeFresh->fresh(nullptr);
}

// The message carries only the result type. The player comes from ResuitFreshId in the table data,
// so the sender has to set that before it sends.
void TeenPattiPlayerSystem::FreshHeadResult(ResuitFreshType type) {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshHeadResult, type);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mHeadUis.empty() || !mHeadResultFresh) return;
    Recalc();
    if (ITeenPattiHeadUi* head = HeadOfRole(data->ResuitFreshId)) mHeadResultFresh->fresh(head, type);
}

// Works like FreshHeadResult, but takes the player from DecisionsFreshId, which must likewise be
// set before the message is sent.
void TeenPattiPlayerSystem::FreshHeadDecisions(ResuitFreshType type) {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshHeadDecisions, type);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mHeadUis.empty() || !mHeadThanCardDecisionsFresh) return;
    Recalc();
    if (ITeenPattiHeadUi* head = HeadOfRole(data->DecisionsFreshId)) mHeadThanCardDecisionsFresh->fresh(head, type);
}

void TeenPattiPlayerSystem::FreshHeadThink() {
    ENGINE_SLOT(TeenPattiPlayerSystem, FreshHeadThink);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || data->mHeadUis.empty() || !mHeadThanCardThinkFresh) return;
    // With two left the request is a show: nobody is asked to think it over.
    if (data->mPlayers.GetSurvivePlayers().Count() <= 2 || data->ThinkFreshId.empty()) return;
    Recalc();
    if (ITeenPattiHeadUi* head = HeadOfRole(data->ThinkFreshId)) mHeadThanCardThinkFresh->fresh(head);
}

// Takes the seat from the record itself, so it still works after SetLeave, which empties the seat
// but keeps the record. After RemovePlayer there is no record and nothing gets hidden, so the
// message has to be handled before that.
void TeenPattiPlayerSystem::ResetPlayerHead(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayerSystem, ResetPlayerHead, roleId);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    auto record = data->mPlayers.GetPlayerById(roleId);
    ITeenPattiHeadUi* head = record ? data->GetHeadUiByPos(record->mPos) : nullptr;
    if (!head) return;
    for (const char* mark : kLeaveMarks) Hide(*head, mark);
}

}  // namespace poke

/*
 * Connects bus messages to the head display of the Malay table and records whose turn it is. The
 * view-creation message builds the head object once, and its completion is then announced with
 * eHeadCreateDown, on which the chat bubbles are built. Player, turn and reset messages are passed
 * on to that object and do nothing while it is missing. RegistMsg and UnRegistMsg keep
 * mSubscribed_ in step with the bus, so the destructor knows whether anything is left to remove.
 */
#include "client/malay/MalayRyPlayerSystem.h"

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyViewNodes.h"

namespace poke {

MalayRyPlayerSystem::MalayRyPlayerSystem() { ENGINE_SLOT_CTOR(MalayRyPlayerSystem); }

MalayRyPlayerSystem::~MalayRyPlayerSystem() {
    // Covers a system destroyed without UnRegistMsg. The bus may already be gone at shutdown, and
    // Instance() is not called then.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void MalayRyPlayerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyPlayerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void MalayRyPlayerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyPlayerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // A second call runs the base part again but leaves the bus alone.
    if (!mSubscribed_) return;
    for (auto it = mMs_.rbegin(); it != mMs_.rend(); ++it) MsgMgr::Instance().UnRegist(*it, this);
    mSubscribed_ = false;
}

bool MalayRyPlayerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyPlayerSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate:
            InitModule();
            // Sent even when InitModule built nothing, so a listener must cope with heads that are
            // not there.
            MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown);
            break;
        case eMsg::eFreshPlayer: FreshHead(); break;
        case eMsg::eFreshTurn: FreshTurn(); break;
        case eMsg::eRstHead: ResetPerformance(); break;
        default: break;
    }
    return false;
}

void MalayRyPlayerSystem::InitModule() {
    ENGINE_SLOT(MalayRyPlayerSystem, InitModule);
    if (_module) return;
    engine::GameObject* parent = MalayRyViewNodes::Node(MalayRyViewNodes::kHeadNode);
    // Without the view's heads a later view creation tries again.
    if (!parent) return;
    auto module = std::make_shared<MalayRyHeadUi>();
    module->InitHeadUi(parent);
    _module = module;
    // Set only on the call that builds the heads: later calls return at the top, so table data
    // made afterwards does not get the pointer here.
    if (MalayRyData* data = MalayRyDataUtil::mData()) data->mHeadUi = module;
}

void MalayRyPlayerSystem::FreshHead() {
    ENGINE_SLOT(MalayRyPlayerSystem, FreshHead);
    if (_module) _module->FreshPerformance();
}

void MalayRyPlayerSystem::FreshTurn() {
    ENGINE_SLOT(MalayRyPlayerSystem, FreshTurn);
    if (_module) _module->FreshTurnTime();
}

void MalayRyPlayerSystem::ResetPerformance() {
    ENGINE_SLOT(MalayRyPlayerSystem, ResetPerformance);
    if (_module) _module->ResetPerformance();
}

}  // namespace poke

namespace poke {

void MalayRyTurn::SetTurnInfo(const game::Turn& turn) {
    ENGINE_SLOT(MalayRyTurn, SetTurnInfo, turn);
    mIsMyTurn = RoleInfo::Instance().isSelfId(turn.id());
    // The id is kept as received, so a turn that belongs to no one leaves TurnRoleId empty.
    TurnRoleId = turn.id();
}

}  // namespace poke

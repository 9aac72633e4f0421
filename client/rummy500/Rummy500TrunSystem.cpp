/*
 * Keeps a registration for eFreshTurn on the message bus, with mSubscribed_ recording whether
 * there is one to remove.
 */
#include "client/rummy500/Rummy500TrunSystem.h"

#include "client/core/MsgMgr.h"

namespace poke {

Rummy500TrunSystem::Rummy500TrunSystem() { ENGINE_SLOT_CTOR(Rummy500TrunSystem); }

Rummy500TrunSystem::~Rummy500TrunSystem() {
    // Needed when the system is destroyed without UnRegistMsg, or the bus would hold a dangling
    // pointer; the bus itself may already be gone at shutdown.
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
}

void Rummy500TrunSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500TrunSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eFreshTurn, this);
    mSubscribed_ = true;
}

void Rummy500TrunSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500TrunSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eFreshTurn, this);
    mSubscribed_ = false;
}

bool Rummy500TrunSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500TrunSystem, HandleMsgSub, sender, ms, extra);
    return false;
}

}  // namespace poke

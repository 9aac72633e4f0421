/*
 * Subscribes a system to eGameOver and routes what arrives: that event ends the system through
 * EndGame, the rest goes to the subclass.
 */
#include "client/table/SystemBase.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

SystemBase::~SystemBase() = default;

bool SystemBase::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(SystemBase, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGameOver) {
        EndGame();
        return false;
    }
    return HandleMsgSub(sender, ms, extra);
}

void SystemBase::RegistMsg() {
    ENGINE_SLOT(SystemBase, RegistMsg);
    MsgMgr::Instance().Regist(eMsg::eGameOver, this);
}

void SystemBase::UnRegistMsg() {
    ENGINE_SLOT(SystemBase, UnRegistMsg);
    MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
}

void SystemBase::EndGame() {
    ENGINE_SLOT(SystemBase, EndGame);
    // A virtual call, so a subclass's override drops its own events here too.
    UnRegistMsg();
}

}  // namespace poke

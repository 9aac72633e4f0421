/*
 * Keeps a table system subscribed to the turn-change message between RegistMsg and UnRegistMsg,
 * and answers each delivery with false without changing any state.
 */
#include "client/teenpatti/TeenPattiTrunSystem.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

TeenPattiTrunSystem::TeenPattiTrunSystem() : mMs{eMsg::eFreshTurn} { ENGINE_SLOT_CTOR(TeenPattiTrunSystem); }

TeenPattiTrunSystem::~TeenPattiTrunSystem() {
    // The flag skips a second removal when UnRegistMsg has already run, and HasInstance() keeps a
    // late teardown from reaching for a message manager that is gone.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
}

void TeenPattiTrunSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiTrunSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiTrunSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiTrunSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool TeenPattiTrunSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiTrunSystem, HandleMsgSub, sender, ms, extra);
    return false;
}

}  // namespace poke

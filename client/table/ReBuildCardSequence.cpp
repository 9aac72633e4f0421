/*
 * Forwards pushed hand orders to one installed action, and listens for them in steps. BeginRebuild
 * subscribes to the play stage and the settlement; the play stage message then adds
 * eUpdateCardSequence, so orders arriving earlier are not applied; the settlement drops all three
 * subscriptions. The action itself stays installed, ready for the next BeginRebuild.
 */
#include "client/table/ReBuildCardSequence.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void ReBuildCardSequence::SetUpdateSequenceAction(Action action) {
    ENGINE_SLOT(ReBuildCardSequence, SetUpdateSequenceAction, action);
    mAc_ = std::move(action);
}

void ReBuildCardSequence::BeginRebuild() {
    ENGINE_SLOT(ReBuildCardSequence, BeginRebuild);
    // Dropped first, so a second replay does not subscribe twice.
    UnregistEvent();
    MsgMgr::Instance().Regist(eMsg::ePlayCardStage, this);
    MsgMgr::Instance().Regist(eMsg::eJiesuanViewOpen, this);
}

void ReBuildCardSequence::EndRebuild() {
    ENGINE_SLOT(ReBuildCardSequence, EndRebuild);
    // The listening outlives the replay.
}

bool ReBuildCardSequence::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(ReBuildCardSequence, HandleMsg, sender, ms, extra);
    if (ms == eMsg::ePlayCardStage) {
        MsgMgr::Instance().Regist(eMsg::eUpdateCardSequence, this);
    } else if (ms == eMsg::eUpdateCardSequence) {
        if (mAc_) mAc_(extra);
    } else if (ms == eMsg::eJiesuanViewOpen) {
        UnregistEvent();
    }
    return false;
}

void ReBuildCardSequence::UnregistEvent() {
    ENGINE_SLOT(ReBuildCardSequence, UnregistEvent);
    // Instance() is avoided once the bus is gone, since this also runs from the destructor.
    if (!MsgMgr::HasInstance()) return;
    for (eMsg ms : {eMsg::ePlayCardStage, eMsg::eUpdateCardSequence, eMsg::eJiesuanViewOpen})
        MsgMgr::Instance().UnRegist(ms, this);
}

void ReBuildCardSequence::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(ReBuildCardSequence, poke::Singleton<poke::ReBuildCardSequence>, ReleaseIns);
    // Unsubscribed before the base releases the instance, because the bus was given a plain this
    // pointer.
    UnregistEvent();
    Singleton<ReBuildCardSequence>::ReleaseIns();
}

ReBuildCardSequence::~ReBuildCardSequence() {
    UnregistEvent();
}

}  // namespace poke

#include "client/ui/NotifyMsgAni.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {}  // namespace

NotifyMsgAni::NotifyMsgAni(eMsg ms, std::any ob, float time) : mMs(ms), mOb(std::move(ob)), mTime(time) {
    ENGINE_SLOT_CTOR(NotifyMsgAni, ms, mOb, time);
}

float NotifyMsgAni::BeginAni(const std::any& p0_) {
    ENGINE_SLOT(NotifyMsgAni, BeginAni, p0_);
    SendMs();
    return GetAniTime();
}

float NotifyMsgAni::GetAniTime() {
    ENGINE_SLOT(NotifyMsgAni, GetAniTime);
    return mTime;
}

void NotifyMsgAni::EndAni() {
    ENGINE_SLOT(NotifyMsgAni, EndAni);
    SendMs();
}

void NotifyMsgAni::SendMs() {
    ENGINE_SLOT(NotifyMsgAni, SendMs);
    // Marked before posting: a subscriber that ends the chain from inside
    // the delivery must not post it a second time.
    const bool send = !mIsSend;
    mIsSend = true;
    if (send) MsgMgr::Instance().SendMsg(0, mMs, mOb);
}

}  // namespace poke

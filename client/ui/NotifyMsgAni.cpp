#include "client/ui/NotifyMsgAni.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
engine::PatchSlot kSlotGetAniTime{"NotifyMsgAni.GetAniTime"};
engine::PatchSlot kSlotEndAni{"NotifyMsgAni.EndAni"};
engine::PatchSlot kSlotSendMs{"NotifyMsgAni.SendMs"};
}  // namespace

NotifyMsgAni::NotifyMsgAni(eMsg ms, std::any ob, float time) : mMs(ms), mOb(std::move(ob)), mTime(time) {
    ENGINE_PATCH_CTOR("NotifyMsgAni.ctor", *this, ms, ob, time);
    }

float NotifyMsgAni::BeginAni(const std::any& p0_) {
    ENGINE_PATCH("NotifyMsgAni.BeginAni", ([](poke::NotifyMsgAni& s_, const std::any & a0_) -> decltype(auto) { return s_.poke::NotifyMsgAni::BeginAni(a0_); }), *this, p0_);
    SendMs();
    return GetAniTime();
}

float NotifyMsgAni::GetAniTime() {
    ENGINE_PATCH_SLOT(kSlotGetAniTime, float);
    return mTime;
}

void NotifyMsgAni::EndAni() {
    ENGINE_PATCH_SLOT(kSlotEndAni, void);
    SendMs();
}

void NotifyMsgAni::SendMs() {
    ENGINE_PATCH_SLOT(kSlotSendMs, void);
    // Marked before posting: a subscriber that ends the chain from inside
    // the delivery must not post it a second time.
    const bool send = !mIsSend;
    mIsSend = true;
    if (send) MsgMgr::Instance().SendMsg(0, mMs, mOb);
}

}  // namespace poke

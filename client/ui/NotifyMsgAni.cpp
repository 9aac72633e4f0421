#include "client/ui/NotifyMsgAni.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {}  // namespace

NotifyMsgAni::NotifyMsgAni(eMsg ms, std::any ob, float time) : mMs(ms), mOb(std::move(ob)), mTime(time) {
    ENGINE_PATCH_CTOR("NotifyMsgAni.ctor", *this, ms, mOb, time);
}

float NotifyMsgAni::BeginAni(const std::any& p0_) {
    ENGINE_PATCH("NotifyMsgAni.BeginAni", ([](poke::NotifyMsgAni& s_, const std::any& a0_) -> decltype(auto) {
                     return s_.poke::NotifyMsgAni::BeginAni(a0_);
                 }),
                 *this, p0_);
    SendMs();
    return GetAniTime();
}

float NotifyMsgAni::GetAniTime() {
    ENGINE_PATCH("NotifyMsgAni.GetAniTime", ([](poke::NotifyMsgAni& s_) -> decltype(auto) {
                     return s_.poke::NotifyMsgAni::GetAniTime();
                 }),
                 *this);
    return mTime;
}

void NotifyMsgAni::EndAni() {
    ENGINE_PATCH("NotifyMsgAni.EndAni",
                 ([](poke::NotifyMsgAni& s_) -> decltype(auto) { return s_.poke::NotifyMsgAni::EndAni(); }),
                 *this);
    SendMs();
}

void NotifyMsgAni::SendMs() {
    ENGINE_PATCH("NotifyMsgAni.SendMs",
                 ([](poke::NotifyMsgAni& s_) -> decltype(auto) { return s_.poke::NotifyMsgAni::SendMs(); }),
                 *this);
    // Marked before posting: a subscriber that ends the chain from inside
    // the delivery must not post it a second time.
    const bool send = !mIsSend;
    mIsSend = true;
    if (send) MsgMgr::Instance().SendMsg(0, mMs, mOb);
}

}  // namespace poke

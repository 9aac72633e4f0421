#include "client/net/netQuality.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

const std::shared_ptr<netQuality>& netQuality::Shared() {
    ENGINE_PATCH("netQuality.Shared", ([]() -> decltype(auto) { return poke::netQuality::Shared(); }));
    static const std::shared_ptr<netQuality> model = std::make_shared<netQuality>();
    return model;
}

void netQuality::SetQuality(eNetQuality q) {
    ENGINE_PATCH("netQuality.SetQuality", ([](poke::netQuality& s_, poke::eNetQuality a0_) -> decltype(auto) {
                     return s_.poke::netQuality::SetQuality(a0_);
                 }),
                 *this, q);
    mQuality_ = q;
    MsgMgr::Instance().SendMsg(0, eMsg::eNetQuality);
}

}  // namespace poke

/*
 * Holds the one quality value the client shares; SetQuality stores before it announces, so a
 * listener that calls getQuality reads the new value.
 */
#include "client/net/netQuality.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

const std::shared_ptr<netQuality>& netQuality::Shared() {
    ENGINE_SLOT_STATIC(netQuality, Shared);
    static const std::shared_ptr<netQuality> model = std::make_shared<netQuality>();
    return model;
}

void netQuality::SetQuality(eNetQuality q) {
    ENGINE_SLOT(netQuality, SetQuality, q);
    mQuality_ = q;
    MsgMgr::Instance().SendMsg(0, eMsg::eNetQuality);
}

}  // namespace poke

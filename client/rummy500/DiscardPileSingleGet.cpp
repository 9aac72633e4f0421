/*
 * Hands out the pile window's card objects by forwarding each request to an inner getter that it
 * owns, and listens for two messages that both release whatever is held.
 */
#include "client/rummy500/DiscardPileSingleGet.h"

#include "client/core/MsgMgr.h"
#include "engine/scene/GameObject.h"

namespace poke {

// Resets through ResetLooks alone and does not call the base ResetOb, so anything added to the
// base version has no effect on these cards.
void DiscardCololPileSingle::ResetOb(engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(DiscardCololPileSingle, poke::RummyCardSingleGet, ResetOb, ob);
    ResetLooks(ob);
}

DiscardPileSingleGet::DiscardPileSingleGet() : mGet_(std::make_unique<DiscardCololPileSingle>()) {
    ENGINE_SLOT_CTOR(DiscardPileSingleGet);
    MsgMgr::Instance().Regist(eMsg::eClearOldData, this);
    MsgMgr::Instance().Regist(eMsg::eGameViewClose, this);
}

DiscardPileSingleGet::~DiscardPileSingleGet() {
    // Both objects are singletons, and the message manager may be gone first at shutdown; the
    // check avoids reaching for it then.
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eClearOldData, this);
        MsgMgr::Instance().UnRegist(eMsg::eGameViewClose, this);
    }
}

engine::GameObject* DiscardPileSingleGet::GetSingleCard(int32_t v, InitAction init) {
    ENGINE_SLOT(DiscardPileSingleGet, GetSingleCard, v, init);
    return mGet_->GetSingleCard(v, nullptr);
}

void DiscardPileSingleGet::ReleaseCard(int32_t v) {
    ENGINE_SLOT(DiscardPileSingleGet, ReleaseCard, v);
    mGet_->ReleaseCard(v);
}

void DiscardPileSingleGet::ReleaseAllCard() {
    ENGINE_SLOT(DiscardPileSingleGet, ReleaseAllCard);
    mGet_->ReleaseAllCard();
}

bool DiscardPileSingleGet::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(DiscardPileSingleGet, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eClearOldData || ms == eMsg::eGameViewClose) ReleaseAllCard();
    return false;
}

size_t DiscardPileSingleGet::HeldCount() const {
    ENGINE_SLOT(DiscardPileSingleGet, HeldCount);
    return mGet_->HeldCount();
}

}  // namespace poke

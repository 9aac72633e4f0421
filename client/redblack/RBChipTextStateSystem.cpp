/*
 * Rechecks the chip labels against the own gold each time eFreshPlayer arrives while the system is
 * subscribed. The message carries nothing that is used: MarkUnaffordable reads the current table
 * and view afresh, and does nothing when either is absent.
 */
#include "client/redblack/RBChipTextStateSystem.h"

#include <memory>

#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/red_black_view.h"

namespace poke {

RBChipTextStateSystem::RBChipTextStateSystem() { ENGINE_SLOT_CTOR_AFTER(RBChipTextStateSystem); }

// Covers a system destroyed while still subscribed; after UnRegistMsg the flag is false and
// nothing is left to do. HasInstance comes first so that a message manager already gone is not
// called.
RBChipTextStateSystem::~RBChipTextStateSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
    }
}

void RBChipTextStateSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBChipTextStateSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eFreshPlayer, this);
    mSubscribed_ = true;
}

void RBChipTextStateSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RBChipTextStateSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    MsgMgr::Instance().UnRegist(eMsg::eFreshPlayer, this);
    mSubscribed_ = false;
}

bool RBChipTextStateSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RBChipTextStateSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eFreshPlayer) MarkUnaffordable();
    return false;
}

void RBChipTextStateSystem::MarkUnaffordable() {
    ENGINE_SLOT_STATIC(RBChipTextStateSystem, MarkUnaffordable);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    red_black_view* view = red_black_view::Current();
    if (!table || !view) return;
    // Before the connection's first show there is no own gold: nothing is marked.
    const std::shared_ptr<RBHeadData> own = table->SelfHead();
    // The local shared pointer keeps the head record alive for the length of this call.
    if (own) view->SetChipTextValid(own->mGold, table->mChipNums);
}

}  // namespace poke

#include "client/rummy500/Ry500NorCalcMidder.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

Ry500NorCalcMidder::Ry500NorCalcMidder() {
    ENGINE_SLOT_CTOR(Ry500NorCalcMidder);
}

void Ry500NorCalcMidder::CalcAndSend(const std::vector<int32_t>& selected) {
    ENGINE_SLOT(Ry500NorCalcMidder, CalcAndSend, selected);
    // The fan's own list, no copy: receivers read it during the delivery.
    MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &selected);
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardTip);
}

}  // namespace poke

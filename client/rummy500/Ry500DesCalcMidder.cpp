/*
 * Compares a card selection with one stored card value and posts either that selection or an empty
 * list.
 */
#include "client/rummy500/Ry500DesCalcMidder.h"

#include <algorithm>

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

Ry500DesCalcMidder::Ry500DesCalcMidder(int32_t discard) : mDiscard(discard) {
    ENGINE_SLOT_CTOR(Ry500DesCalcMidder, discard);
}

void Ry500DesCalcMidder::CalcAndSend(const std::vector<int32_t>& selected) {
    ENGINE_SLOT(Ry500DesCalcMidder, CalcAndSend, selected);
    if (std::find(selected.begin(), selected.end(), mDiscard) != selected.end()) {
        MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &selected);
        return;
    }
    // A local is enough because receivers read the pointer during the delivery; one kept longer
    // would dangle.
    const std::vector<int32_t> none;
    MsgMgr::Instance().SendMsg(0, eMsg::eTableHintBlink, &none);
}

}  // namespace poke

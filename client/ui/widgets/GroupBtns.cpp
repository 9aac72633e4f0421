/*
 * Moves the selection between members: the old one is deselected before the new one is selected,
 * selecting the current one again does nothing, and null clears the selection.
 */
#include "client/ui/widgets/GroupBtns.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void GroupBtns::AddBtn(IGroupBtn* btn) {
    ENGINE_SLOT(GroupBtns, AddBtn, btn);
    if (btn) btn->Init(this);
}

void GroupBtns::SelectBtn(IGroupBtn* btn) {
    ENGINE_SLOT(GroupBtns, SelectBtn, btn);
    if (btn == mCurrentBtn_) return;
    if (mCurrentBtn_) mCurrentBtn_->DisSelectBtn();
    if (btn) btn->SelectBtn();
    // Stored last, so current() still returns the previous member during both callbacks.
    mCurrentBtn_ = btn;
}

}  // namespace poke

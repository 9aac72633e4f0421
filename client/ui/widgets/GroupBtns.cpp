#include "client/ui/widgets/GroupBtns.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void GroupBtns::AddBtn(IGroupBtn* btn) {
    ENGINE_PATCH("GroupBtns.AddBtn", ([](poke::GroupBtns& s_, poke::IGroupBtn* a0_) -> decltype(auto) {
                     return s_.poke::GroupBtns::AddBtn(a0_);
                 }),
                 *this, btn);
    if (btn) btn->Init(this);
}

void GroupBtns::SelectBtn(IGroupBtn* btn) {
    ENGINE_PATCH("GroupBtns.SelectBtn", ([](poke::GroupBtns& s_, poke::IGroupBtn* a0_) -> decltype(auto) {
                     return s_.poke::GroupBtns::SelectBtn(a0_);
                 }),
                 *this, btn);
    if (btn == mCurrentBtn_) return;
    if (mCurrentBtn_) mCurrentBtn_->DisSelectBtn();
    if (btn) btn->SelectBtn();
    mCurrentBtn_ = btn;
}

}  // namespace poke

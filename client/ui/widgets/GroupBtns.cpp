#include "client/ui/widgets/GroupBtns.h"

namespace poke {

void GroupBtns::AddBtn(IGroupBtn* btn) {
    if (btn) btn->Init(this);
}

void GroupBtns::SelectBtn(IGroupBtn* btn) {
    if (btn == mCurrentBtn_) return;
    if (mCurrentBtn_) mCurrentBtn_->DisSelectBtn();
    if (btn) btn->SelectBtn();
    mCurrentBtn_ = btn;
}

}  // namespace poke

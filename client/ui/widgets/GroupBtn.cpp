#include "client/ui/widgets/GroupBtn.h"

namespace poke {

GroupBtn::GroupBtn(std::unique_ptr<IGroupBtnAction> action)
    : ButtonWarp(action ? action->GetRootOb() : nullptr), mBtnAction_(std::move(action)) {}

std::shared_ptr<GroupBtn> GroupBtn::Create(std::unique_ptr<IGroupBtnAction> action) {
    auto btn = std::make_shared<GroupBtn>(std::move(action));
    btn->mSelf_ = btn;
    return btn;
}

ButtonWarp* GroupBtn::SetClickFunc(PointerHandler action) {
    onClick([this, action = std::move(action)](engine::PointerEventData& d, engine::GameObject* ob) {
        if (mBtns_) mBtns_->SelectBtn(this);
        if (action) action(d, ob);
    });
    return this;
}

void GroupBtn::DisSelectBtn() {
    if (mBtnAction_) mBtnAction_->DisSelectBtn();
}

void GroupBtn::SelectBtn() {
    if (mBtnAction_) mBtnAction_->SelectBtn();
}

}  // namespace poke

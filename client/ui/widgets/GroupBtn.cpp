/*
 * Ties a tab button to its group: a click has GroupBtns select this button, which calls back into
 * SelectBtn here and DisSelectBtn on the member selected before, and then runs the handler. Both
 * looks are delegated to the owned IGroupBtnAction.
 */
#include "client/ui/widgets/GroupBtn.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

GroupBtn::GroupBtn(std::unique_ptr<IGroupBtnAction> action)
    : ButtonWarp(action ? action->GetRootOb() : nullptr), mBtnAction_(std::move(action)) {
    ENGINE_SLOT_CTOR(GroupBtn, mBtnAction_);
}

std::shared_ptr<GroupBtn> GroupBtn::Create(std::unique_ptr<IGroupBtnAction> action) {
    ENGINE_SLOT_STATIC(GroupBtn, Create, action);
    auto btn = std::make_shared<GroupBtn>(std::move(action));
    btn->mSelf_ = btn;
    return btn;
}

ButtonWarp* GroupBtn::SetClickFunc(PointerHandler action) {
    ENGINE_SLOT_OVERRIDE(GroupBtn, poke::ButtonWarp, SetClickFunc, action);
    onClick([this, action = std::move(action)](engine::PointerEventData& d, engine::GameObject* ob) {
        // mBtns_ is read at click time, so the button may join its group after this call; without
        // a group only the handler runs.
        if (mBtns_) mBtns_->SelectBtn(this);
        if (action) action(d, ob);
    });
    return this;
}

void GroupBtn::DisSelectBtn() {
    ENGINE_SLOT(GroupBtn, DisSelectBtn);
    if (mBtnAction_) mBtnAction_->DisSelectBtn();
}

void GroupBtn::SelectBtn() {
    ENGINE_SLOT(GroupBtn, SelectBtn);
    if (mBtnAction_) mBtnAction_->SelectBtn();
}

}  // namespace poke

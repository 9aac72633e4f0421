#include "client/ui/widgets/GroupBtn.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

GroupBtn::GroupBtn(std::unique_ptr<IGroupBtnAction> action)
    : ButtonWarp(action ? action->GetRootOb() : nullptr), mBtnAction_(std::move(action)) {
    ENGINE_PATCH_CTOR("GroupBtn.ctor", *this, mBtnAction_);
}

std::shared_ptr<GroupBtn> GroupBtn::Create(std::unique_ptr<IGroupBtnAction> action) {
    ENGINE_PATCH("GroupBtn.Create", ([](std::unique_ptr<IGroupBtnAction> a0_) -> decltype(auto) {
                     return poke::GroupBtn::Create(std::move(a0_));
                 }),
                 action);
    auto btn = std::make_shared<GroupBtn>(std::move(action));
    btn->mSelf_ = btn;
    return btn;
}

ButtonWarp* GroupBtn::SetClickFunc(PointerHandler action) {
    ENGINE_PATCH_OVERRIDE("GroupBtn.SetClickFunc",
                          ([](poke::GroupBtn& s_, poke::PointerHandler a0_) -> decltype(auto) {
                              return s_.poke::GroupBtn::SetClickFunc(std::move(a0_));
                          }),
                          ([](poke::GroupBtn& s_, poke::PointerHandler a0_) -> decltype(auto) {
                              return s_.poke::ButtonWarp::SetClickFunc(std::move(a0_));
                          }),
                          *this, action);
    onClick([this, action = std::move(action)](engine::PointerEventData& d, engine::GameObject* ob) {
        if (mBtns_) mBtns_->SelectBtn(this);
        if (action) action(d, ob);
    });
    return this;
}

void GroupBtn::DisSelectBtn() {
    ENGINE_PATCH("GroupBtn.DisSelectBtn",
                 ([](poke::GroupBtn& s_) -> decltype(auto) { return s_.poke::GroupBtn::DisSelectBtn(); }),
                 *this);
    if (mBtnAction_) mBtnAction_->DisSelectBtn();
}

void GroupBtn::SelectBtn() {
    ENGINE_PATCH("GroupBtn.SelectBtn",
                 ([](poke::GroupBtn& s_) -> decltype(auto) { return s_.poke::GroupBtn::SelectBtn(); }),
                 *this);
    if (mBtnAction_) mBtnAction_->SelectBtn();
}

}  // namespace poke

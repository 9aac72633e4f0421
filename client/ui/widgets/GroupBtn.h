#pragma once

#include <memory>

#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/GroupBtns.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A tab button: a click moves the group's selection to it, then runs its handler.
class GroupBtn : public ButtonWarp, public IGroupBtn {
public:
    explicit GroupBtn(std::unique_ptr<IGroupBtnAction> action);
    // A button whose object's listener keeps it alive.
    static std::shared_ptr<GroupBtn> Create(std::unique_ptr<IGroupBtnAction> action);

    void SetBtnState(eBtnState p0_) override {
        ENGINE_PATCH_OVERRIDE("GroupBtn.SetBtnState",
                              ([](poke::GroupBtn& s_, poke::ButtonWarp::eBtnState a0_) -> decltype(auto) {
                                  return s_.poke::GroupBtn::SetBtnState(a0_);
                              }),
                              ([](poke::GroupBtn& s_, poke::ButtonWarp::eBtnState a0_) -> decltype(auto) {
                                  return s_.poke::ButtonWarp::SetBtnState(a0_);
                              }),
                              *this, p0_);
    }
    ButtonWarp* SetClickFunc(PointerHandler action) override;
    void Init(GroupBtns* btns) override {
        ENGINE_PATCH("GroupBtn.Init", ([](poke::GroupBtn& s_, poke::GroupBtns* a0_) -> decltype(auto) {
                         return s_.poke::GroupBtn::Init(a0_);
                     }),
                     *this, btns);
        mBtns_ = btns;
    }
    void DisSelectBtn() override;
    void SelectBtn() override;

    IGroupBtnAction* action() const {
        ENGINE_PATCH("GroupBtn.action",
                     ([](const poke::GroupBtn& s_) -> decltype(auto) { return s_.poke::GroupBtn::action(); }),
                     *this);
        return mBtnAction_.get();
    }

private:
    GroupBtns* mBtns_ = nullptr;
    std::unique_ptr<IGroupBtnAction> mBtnAction_;
};

}  // namespace poke

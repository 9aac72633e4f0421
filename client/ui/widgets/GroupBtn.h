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
        ENGINE_SLOT_OVERRIDE(GroupBtn, poke::ButtonWarp, SetBtnState, p0_);
    }
    ButtonWarp* SetClickFunc(PointerHandler action) override;
    void Init(GroupBtns* btns) override {
        ENGINE_SLOT(GroupBtn, Init, btns);
        mBtns_ = btns;
    }
    void DisSelectBtn() override;
    void SelectBtn() override;

    IGroupBtnAction* action() const {
        ENGINE_SLOT(GroupBtn, action);
        return mBtnAction_.get();
    }

private:
    GroupBtns* mBtns_ = nullptr;
    std::unique_ptr<IGroupBtnAction> mBtnAction_;
};

}  // namespace poke

#pragma once

#include <memory>

#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/GroupBtns.h"

namespace poke {

// A tab button: a click moves the group's selection to it, then runs its handler.
class GroupBtn : public ButtonWarp, public IGroupBtn {
public:
    explicit GroupBtn(std::unique_ptr<IGroupBtnAction> action);
    // A button whose object's listener keeps it alive.
    static std::shared_ptr<GroupBtn> Create(std::unique_ptr<IGroupBtnAction> action);

    void SetBtnState(eBtnState) override {}
    ButtonWarp* SetClickFunc(PointerHandler action) override;
    void Init(GroupBtns* btns) override { mBtns_ = btns; }
    void DisSelectBtn() override;
    void SelectBtn() override;

    IGroupBtnAction* action() const { return mBtnAction_.get(); }

private:
    GroupBtns* mBtns_ = nullptr;
    std::unique_ptr<IGroupBtnAction> mBtnAction_;
};

}  // namespace poke

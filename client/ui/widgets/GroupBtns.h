#pragma once

#include <memory>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

class GroupBtns;

// A member of a tab group.
class IGroupBtn {
public:
    virtual ~IGroupBtn() = default;
    virtual void Init(GroupBtns* btns) = 0;
    virtual void SelectBtn() = 0;
    virtual void DisSelectBtn() = 0;
};

// The look of a tab group member.
class IGroupBtnAction {
public:
    virtual ~IGroupBtnAction() = default;
    virtual engine::GameObject* GetRootOb() = 0;
    virtual void SelectBtn() = 0;
    virtual void DisSelectBtn() = 0;
};

// Keeps the one selected member of a set of buttons. It keeps no list of
// members, and its members must not outlive it.
class GroupBtns {
public:
    GroupBtns() = default;
    void AddBtn(IGroupBtn* btn);
    void SelectBtn(IGroupBtn* btn);
    IGroupBtn* current() const {
        ENGINE_SLOT(GroupBtns, current);
        return mCurrentBtn_;
    }

private:
    IGroupBtn* mCurrentBtn_ = nullptr;
};

}  // namespace poke

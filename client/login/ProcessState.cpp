/*
 * Two base classes keep one callback each and answer through it: registering swaps the stored
 * function, and a step that finishes passes its integer state to whatever is stored then. With
 * nothing registered the state is dropped silently.
 */
#include "client/login/ProcessState.h"

#include <utility>
#include "engine/patch/PatchSlot.h"

namespace poke {

void ProcessStateBase::RegistStateCallBack(StateCallBack callBack) {
    ENGINE_SLOT(ProcessStateBase, RegistStateCallBack, callBack);
    mStateCallBack_ = std::move(callBack);
}

void ProcessStateBase::DoCallBack(int state) {
    ENGINE_SLOT(ProcessStateBase, DoCallBack, state);
    // A copy: the callback may register another on this step.
    StateCallBack callBack = mStateCallBack_;
    if (callBack) callBack(state);
}

void LoginLoginServerBase::RegistStateCallBack(StateCallBack callBack) {
    ENGINE_SLOT(LoginLoginServerBase, RegistStateCallBack, callBack);
    mCallBack_ = std::move(callBack);
}

void LoginLoginServerBase::DoCallBack(int state) {
    ENGINE_SLOT(LoginLoginServerBase, DoCallBack, state);
    // Copied so the running function survives being replaced from inside its own call.
    StateCallBack callBack = mCallBack_;
    if (callBack) callBack(state);
}

}  // namespace poke

/*
 * Looks up the parts of the tips widget once, at construction, and keeps plain pointers to them,
 * so a part added or replaced later is not noticed.
 */
#include "client/table/ObserverTips.h"

#include "client/core/CustomDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {
namespace {

engine::Text* TextAt(engine::GameObject* root, const char* path) {
    engine::GameObject* ob = root->Find(path);
    return ob ? ob->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

ObserverTips::ObserverTips(engine::GameObject* ob) : mOb_(ob) {
    ENGINE_SLOT_CTOR(ObserverTips, ob);
    FindObs();
}

void ObserverTips::FindObs() {
    ENGINE_SLOT(ObserverTips, FindObs);
    // Without a widget the error is logged and the part pointers keep their null defaults.
    if (!mOb_) {
        CustomDebug::LogError("observer tips without a widget");
        return;
    }
    mBtnWait = mOb_->Find("btn_wait");
    mBtnSwitch = mOb_->Find("btn_switch");
    mDesBack = mOb_->Find("back");
    mShowText = TextAt(mOb_, "back/wait_txt");
    mTimeText = TextAt(mOb_, "back/time_txt");
}

}  // namespace poke

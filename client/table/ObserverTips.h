#pragma once

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// Named parts of the observer tips widget that a watching player sees: the
// wait and switch-table buttons, the status back with its text and its
// countdown. The observer models show, hide and write them. Parts the
// widget lacks stay none. Main thread only.
class ObserverTips {
public:
    explicit ObserverTips(engine::GameObject* ob);

    engine::GameObject* mOb_ = nullptr;
    engine::GameObject* mBtnWait = nullptr;
    engine::GameObject* mBtnSwitch = nullptr;
    engine::GameObject* mDesBack = nullptr;
    engine::Text* mShowText = nullptr;
    engine::Text* mTimeText = nullptr;

private:
    void FindObs();
};

}  // namespace poke

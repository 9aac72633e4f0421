/*
 * Runs a label that shows the seconds left and greys a button until they are up. Init only stores
 * the settings; OnEnable starts an endless one-second tween that calls Tick, and OnDisable kills
 * it. Init therefore has to come before the enable that should start the count.
 */
#include "client/ui/widgets/BtnShowCountDown.h"

#include <cmath>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace poke {

void BtnShowCountDown::Init(std::function<float()> get, engine::GameObject* grayTrans, float needTime,
                            std::string countDownStr, std::string normalStr) {
    ENGINE_SLOT(BtnShowCountDown, Init, get, grayTrans, needTime, countDownStr, normalStr);
    mGetTime = std::move(get);
    mGrayTrans = engine::ObjectRef(grayTrans);
    mNeedTime = needTime;
    mCountDownStr = std::move(countDownStr);
    mNormalStr = std::move(normalStr);
    isInit = true;
    mText = gameObject()->GetComponent<engine::Text>();
}

// mGetTime gives the start of the wait on the realtimeSinceStartup clock and is asked anew on each
// call, so a later start restarts the count. A start of 100, a needed time of 60 and a clock at
// 130 leave 30; the result is negative once the time is up.
float BtnShowCountDown::TimeLeft() const {
    ENGINE_SLOT(BtnShowCountDown, TimeLeft);
    float last = mGetTime ? mGetTime() : 0.f;
    return mNeedTime - (static_cast<float>(engine::Time::realtimeSinceStartup()) - last);
}

void BtnShowCountDown::OnEnable() {
    ENGINE_SLOT_OVERRIDE(BtnShowCountDown, engine::Component, OnEnable);
    if (!isInit) {
        CustomDebug::LogError("BtnShowClock没有初始化");
        return;
    }
    // Kills a loop left from an earlier enable, so that two never tick at once.
    Stop();
    engine::Handle<BtnShowCountDown> self(this);
    auto seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0.0, [self] {
           if (auto* c = self.Get()) c->Tick();
       })
        .AppendInterval(1.0)
        .SetLoops(-1);
    mTween = seq.id();
    SetGray(TimeLeft() > 0.f);
}

void BtnShowCountDown::Tick() {
    ENGINE_SLOT(BtnShowCountDown, Tick);
    float left = TimeLeft();
    if (left > 0.f) {
        // 30.7 seconds show as 30, and the last fraction shows as 0 with the button still grey.
        if (mText) mText->SetText(CompositeFormatArgs(mCountDownStr, static_cast<int>(std::trunc(left))));
        SetGray(true);
    } else {
        if (mText) mText->SetText(mNormalStr);
        SetGray(false);
    }
}

void BtnShowCountDown::SetGray(bool gray) {
    ENGINE_SLOT(BtnShowCountDown, SetGray, gray);
    // Tick calls this every second, but GrayAll runs only on a change.
    if (gray == mIsGray) return;
    mIsGray = gray;
    ButtonWarp::GrayAll(mGrayTrans.Get(), gray);
}

void BtnShowCountDown::Stop() {
    ENGINE_SLOT(BtnShowCountDown, Stop);
    if (mTween != 0) engine::Tweens::Kill(mTween, false);
    mTween = 0;
}

void BtnShowCountDown::OnDisable() {
    ENGINE_SLOT_OVERRIDE(BtnShowCountDown, engine::Component, OnDisable);
    Stop();
}

}  // namespace poke

#include "client/core/TimerNew.h"

#include "client/core/GuardedCall.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace poke {

TimerNew& TimerNew::Ensure() {
    if (TimerNew* live = mInstance__.Get(); live && !live->IsDestroying()) return *live;
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject("TimerNew______");
    world.DontDestroyOnLoad(ob);
    TimerNew* timer = ob->AddComponent<TimerNew>();
    mInstance__ = engine::Handle<TimerNew>(timer);
    return *timer;
}

bool TimerNew::Exists() {
    TimerNew* live = mInstance__.Get();
    return live && !live->IsDestroying();
}

int TimerNew::PendingCount() { return Exists() ? mInstance__->mDatas_.Count() : 0; }

int32_t TimerNew::Comparer(const TimerData& left, const TimerData& right) {
    if (left.mTimeStamp < right.mTimeStamp) return 1;
    if (left.mTimeStamp == right.mTimeStamp) return 0;
    return -1;
}

uint64_t TimerNew::AddTimer(float mDelay, std::function<void()> ac, int32_t repeat) {
    TimerNew& timer = Ensure();
    TimerData data;
    data.mId = mId_;
    data.mCallBack = std::move(ac);
    data.mTimeStamp = engine::Time::realtimeSinceStartup() + static_cast<double>(mDelay);
    data.mRepeatTime = repeat;
    timer.mDatas_.Add(data);
    return mId_++;
}

void TimerNew::RemoveTimer(uint64_t& id) {
    if (id == kNoTimer) return;
    TimerNew& timer = Ensure();
    timer.mRemoveId_ = id;
    timer.mDatas_.Remove([&timer](const TimerData& d) { return d.mId == timer.mRemoveId_; });
    id = kNoTimer;
}

void TimerNew::ClearAll() {
    if (!Exists()) return;
    mInstance__->mDatas_.Clear();
}

void TimerNew::Awake() {
    // Timers fire in the frame's timer phase, before components update.
    mHook = engine::Engine::Instance().AddHook(engine::FramePhase::Timers, [this] { Fire(); });
}

void TimerNew::OnDestroy() {
    engine::Engine::Instance().RemoveHook(mHook);
    mHook = 0;
}

void TimerNew::Fire() {
    // An action that throws ends this frame's loop; what is still due fires
    // next frame.
    GuardedCall("timer", [this] {
        while (mDatas_.Count() > 0) {
            if (!(mDatas_.Last().mTimeStamp < engine::Time::realtimeSinceStartup())) break;
            TimerData due = mDatas_.Last();
            mDatas_.RemoveAt(mDatas_.Count() - 1);
            if (due.mCallBack) due.mCallBack();
        }
    });
}

}  // namespace poke

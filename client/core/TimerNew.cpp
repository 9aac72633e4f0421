/*
 * Holds one-shot timers in a sorted list and fires the due ones from a per-frame engine hook. The
 * static calls work on a single component, which Ensure creates on demand and Awake connects to
 * the frame's timer phase. Comparer ranks later due times first, and Fire relies on this by taking
 * the last entry as the next one due.
 */
#include "client/core/TimerNew.h"

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace poke {

TimerNew& TimerNew::Ensure() {
    ENGINE_SLOT_STATIC(TimerNew, Ensure);
    // A component already being destroyed is not reused, so a timer added at that point goes to a
    // new one.
    if (TimerNew* live = mInstance__.Get(); live && !live->IsDestroying()) return *live;
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject("TimerNew______");
    world.DontDestroyOnLoad(ob);
    TimerNew* timer = ob->AddComponent<TimerNew>();
    mInstance__ = engine::Handle<TimerNew>(timer);
    return *timer;
}

bool TimerNew::Exists() {
    ENGINE_SLOT_STATIC(TimerNew, Exists);
    TimerNew* live = mInstance__.Get();
    return live && !live->IsDestroying();
}

int TimerNew::PendingCount() {
    ENGINE_SLOT_STATIC(TimerNew, PendingCount);
    return Exists() ? mInstance__->mDatas_.Count() : 0;
}

// The sign is the reverse of the usual one: due times 2.0 and 5.0 give 1, and 5.0 and 2.0 give -1.
// Changing it would make Fire look at the wrong end of the list.
int32_t TimerNew::Comparer(const TimerData& left, const TimerData& right) {
    ENGINE_SLOT_STATIC(TimerNew, Comparer, left, right);
    if (left.mTimeStamp < right.mTimeStamp) return 1;
    if (left.mTimeStamp == right.mTimeStamp) return 0;
    return -1;
}

uint64_t TimerNew::AddTimer(float mDelay, std::function<void()> ac, int32_t repeat) {
    ENGINE_SLOT_STATIC(TimerNew, AddTimer, mDelay, ac, repeat);
    TimerNew& timer = Ensure();
    TimerData data;
    data.mId = mId_;
    data.mCallBack = std::move(ac);
    // At 100.0 s a delay of 1.5 gives a due time of 101.5. A zero delay is due once the clock
    // reads later than the stored time.
    data.mTimeStamp = engine::Time::realtimeSinceStartup() + static_cast<double>(mDelay);
    data.mRepeatTime = repeat;
    timer.mDatas_.Add(data);
    // The first id is 0, a valid timer, which is why kNoTimer is the largest value instead.
    return mId_++;
}

void TimerNew::RemoveTimer(uint64_t& id) {
    ENGINE_SLOT_STATIC(TimerNew, RemoveTimer, id);
    if (id == kNoTimer) return;
    TimerNew& timer = Ensure();
    timer.mRemoveId_ = id;
    // An id whose timer has already fired matches nothing, and the caller's variable is reset all
    // the same.
    timer.mDatas_.Remove([&timer](const TimerData& d) { return d.mId == timer.mRemoveId_; });
    id = kNoTimer;
}

void TimerNew::ClearAll() {
    ENGINE_SLOT_STATIC(TimerNew, ClearAll);
    if (!Exists()) return;
    mInstance__->mDatas_.Clear();
}

void TimerNew::Awake() {
    ENGINE_SLOT_OVERRIDE(TimerNew, engine::Component, Awake);
    // Timers fire in the frame's timer phase, before components update.
    mHook = engine::Engine::Instance().AddHook(engine::FramePhase::Timers, [this] { Fire(); });
}

void TimerNew::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(TimerNew, engine::Component, OnDestroy);
    // The hook captures `this`, so it must be gone before the component is.
    engine::Engine::Instance().RemoveHook(mHook);
    mHook = 0;
}

void TimerNew::Fire() {
    ENGINE_SLOT(TimerNew, Fire);
    // An action that throws ends this frame's loop; what is still due fires
    // next frame.
    GuardedCall(CaughtAs::Exception, "fire the due timers", [this] {
        // With timers due at 9, 5 and 3 and the clock at 6, this fires 3, then 5, and stops at 9.
        while (mDatas_.Count() > 0) {
            if (!(mDatas_.Last().mTimeStamp < engine::Time::realtimeSinceStartup())) break;
            // The entry is copied and removed before the call, because the action may add or
            // remove timers itself. An action that throws has already left the list and does not
            // fire again.
            TimerData due = mDatas_.Last();
            mDatas_.RemoveAt(mDatas_.Count() - 1);
            if (due.mCallBack) due.mCallBack();
        }
    });
}

}  // namespace poke

#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "client/core/BenarySearchList.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// One-shot timers on real time since start, independent of the time scale.
// Lives on its own persistent object; not a registered singleton, untouched
// by logout. Main thread only.
class TimerNew : public engine::Component {
public:
    struct TimerData {
        uint64_t mId = 0;
        int32_t mRepeatTime = 0;  // stored only: every timer fires once
        double mTimeStamp = 0;    // due time, seconds of real time since start
        std::function<void()> mCallBack;
    };

    static constexpr uint64_t kNoTimer = std::numeric_limits<uint64_t>::max();

    // A none action and a zero or negative delay are accepted.
    static uint64_t AddTimer(float mDelay, std::function<void()> ac, int32_t repeat = 0);
    // Cancels the timer and sets id to kNoTimer; nothing when it already is.
    static void RemoveTimer(uint64_t& id);
    // Nothing when the service has not been created.
    static void ClearAll();

    // The library `TimerNew` for scripts: AddTimer(delay, fn, repeat) gives
    // the id, RemoveTimer(id) gives the id of no timer (-1), ClearAll().
    static void OpenLuaLibrary(engine::LuaState& state);

    static bool Exists();
    // Tests: ids start at 0 again.
    static void ResetIdsForTest() {
        mId_ = 0;
    }
    static int PendingCount();

    // 1 when left is due earlier, 0 when equal, -1 when later.
    static int32_t Comparer(const TimerData& left, const TimerData& right);

    void Awake() override;
    void OnDestroy() override;

private:
    static TimerNew& Ensure();
    void Fire();

    static inline uint64_t mId_ = 0;
    static inline engine::Handle<TimerNew> mInstance__;
    BenarySearchList<TimerData> mDatas_{200, &TimerNew::Comparer};
    uint64_t mRemoveId_ = 0;
    engine::Engine::HookId mHook = 0;
};

}  // namespace poke

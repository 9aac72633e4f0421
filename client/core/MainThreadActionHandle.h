#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/time/Engine.h"

namespace poke {

// The way for other threads to get work done on the main thread: actions
// queued from any thread run once a frame, in posting order, in the frame's
// action-queue phase. Survives logout.
class MainThreadActionHandle : public MonoSingleton<MainThreadActionHandle> {
public:
    using Action = std::function<void()>;

    // From any thread, never waiting for a pass; none is ignored. The queue itself is process-wide, so
    // a worker never touches the scene to reach it.
    static void AddAction(Action ac);
    static size_t PendingCount();
    // Tests: drops whatever is queued.
    static void ClearForTest();

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(MainThreadActionHandle, poke::MonoSingleton<poke::MainThreadActionHandle>, ReleaseIns);
    }
    void Start() override;
    void OnDestroy() override;

    // One pass: takes everything queued so far and runs it outside the queue
    // lock, so no poster ever waits for a pass (an action may stop and join
    // a worker that is posting). What the pass's own thread posts meanwhile
    // runs later in the same pass; other threads' posts, in the next pass.
    // A call from inside a pass does nothing. Called by the frame; public for
    // the app's last frame.
    static void Drain();

private:
    static std::mutex& actionMultex();
    static std::vector<Action>& mAcs_();
    engine::Engine::HookId mHook = 0;
};

}  // namespace poke

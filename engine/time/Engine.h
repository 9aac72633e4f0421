#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Where a per-frame hook runs. One frame runs the phases in this order;
// inside a phase, hooks run by order number, then by registration.
enum class FramePhase : int {
    Network = 0,      // server message dispatch
    Http,             // HTTP step
    ActionQueue,      // main-thread action queue
    Timers,           // one-shot timers
    Update,           // components: Start, then Update
    Routines,         // per-frame routines
    Tweens,           // one-off delayed calls, then tweens
    LateUpdate,       // components: LateUpdate
    Views,            // view refresh
    Render,           // drawing
    EndOfFrame,       // routines waiting for the end of the frame
    Cleanup,          // deferred destroys, scene loads
};

// The frame loop. Main thread only.
class Engine {
public:
    using Hook = std::function<void()>;
    using HookId = uint64_t;

    static Engine& Instance();

    // Runs exactly one frame of `unscaledDelta` seconds. When engine::Clock is
    // in manual mode it is advanced by the same amount first, so real time
    // and frame time agree in tests.
    void Step(double unscaledDelta);
    // Runs frames at the target rate until a quit is requested; the quit
    // listeners run at the end of the last frame, then Shutdown().
    void Run();
    // The application ends: every routine stops, every object (persistent
    // ones too) is destroyed with its OnDisable/OnDestroy, delayed calls are
    // dropped. The same handlers as ResetForTests run.
    void Shutdown();
    // Same as Application::Quit().
    void RequestQuit();
    bool IsQuitRequested() const;

    void SetTargetFrameRate(int fps);  // 30 by default
    int TargetFrameRate() const { return mTargetFps; }

    // True while Step() is running.
    bool InFrame() const { return mInFrame; }
    FramePhase CurrentPhase() const { return mPhase; }

    // Registers a hook for every frame; ResetForTests removes it.
    HookId AddHook(FramePhase phase, Hook hook, int order = 0);
    // An engine service's own hook: survives ResetForTests.
    HookId AddSystemHook(FramePhase phase, Hook hook, int order = 0);
    // Safe from inside a hook; a removed hook does not run again.
    void RemoveHook(HookId id);

    // Called by Shutdown and ResetForTests, in registration order reversed
    // (later layers first).
    void AddResetHandler(std::function<void()> handler);

    // Puts the engine back to its start state for the next test: runs the
    // reset handlers (every routine stopped, every object destroyed, delayed
    // calls dropped, scenes forgotten), removes the hooks added with AddHook,
    // resets time, time scale, frame rate, quit and pause state, the config
    // overrides, log captures and the random seed (0), installs the URL
    // recorder, switches engine::Clock to manual mode at zero and points the
    // persistent data folder at a fresh temp folder (the settings store
    // reopens there).
    static void ResetForTests();

private:
    Engine() = default;
    struct HookEntry {
        HookId id;
        FramePhase phase;
        int order;
        bool system;
        Hook hook;
        bool removed = false;  // a running hook may remove itself: erased after the frame
    };
    HookId Insert(HookEntry entry);
    void MergePending();
    void RunPhase(FramePhase phase);

    std::vector<HookEntry> mHooks;
    std::vector<HookEntry> mPendingHooks;
    std::vector<std::function<void()>> mResetHandlers;
    HookId mNextHook = 1;
    int mTargetFps = 30;
    bool mInFrame = false;
    FramePhase mPhase = FramePhase::Network;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

// One-shot delayed calls on the frame clock, run in the tween phase.
// Main thread only.
class DelayedCall {
public:
    using Id = uint64_t;

    // Runs `callback` once `seconds` of frame time (scaled, or unscaled when
    // `ignoreTimeScale`) have passed, never in the frame it was scheduled in.
    // With an owner, the call is dropped (without running) once the owner is
    // destroyed.
    static Id Schedule(double seconds, std::function<void()> callback, bool ignoreTimeScale = false,
                       Handle<GameObject> owner = {});
    // Ends a pending call; with `complete` its callback runs now. False when
    // the call had already run or been killed.
    static bool Kill(Id id, bool complete = false);
    static bool IsActive(Id id);
    static size_t Count();
    static void Clear();

    // Frame pass (registered as a system hook).
    static void RunPass();
};

}  // namespace engine

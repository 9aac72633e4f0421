#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;

using RoutineId = uint64_t;

// Runs the routines of the process. Main thread only.
class Routines {
public:
    // Starts `routine` on `owner`: it runs at once up to its first wait, then
    // from the frame loop. It dies when the owner (or its object) is
    // destroyed or its object stops being active in the hierarchy. Refused
    // (id 0, logged) on an inactive or destroyed owner.
    static RoutineId Start(Component& owner, Routine routine);
    static RoutineId Start(GameObject& owner, Routine routine);

    // Stops one routine (its frame is freed at the end of the current pass).
    static void Stop(RoutineId id);
    // Every routine started on this component.
    static void StopAll(const Component& owner);
    // Every routine started on this object or on any of its components.
    static void StopAll(const GameObject& owner);
    static bool IsRunning(RoutineId id);
    // Routines not yet finished or stopped.
    static size_t Count();
    // Frees every routine at once.
    static void Clear();

    // Frame passes (registered as system hooks).
    static void RunPass();
    static void RunEndOfFramePass();
    static bool InEndOfFramePass();
};

// Resumes once the started routine `id` has finished or been stopped.
struct WaitRoutine : RoutineAwaiter {
    explicit WaitRoutine(RoutineId id) : mId(id) {}
    bool IsReady() const override { return !Routines::IsRunning(mId); }
    RoutineId mId;
};

}  // namespace engine

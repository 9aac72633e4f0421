#pragma once

#include "client/core/MonoSingleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"

namespace poke {

// The component that runs routines for objects that are not components
// themselves. It lives on a persistent object made at start-up, so its
// routines outlive the views they work on: each routine checks that what it
// touches still exists. Main thread.
class RoutineRunner : public MonoSingleton<RoutineRunner> {
public:
    // Runs at once up to the routine's first wait, then from the frame; the
    // id stops it.
    engine::RoutineId StartRoutine(engine::Routine routine);
    // A finished or unknown id changes nothing.
    void StopRoutine(engine::RoutineId id);
};

}  // namespace poke

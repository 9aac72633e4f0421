/*
 * Passes routines to the engine's scheduler with this component attached; stopping id 0, which
 * stands for no routine, does nothing.
 */
#include "client/core/RoutineRunner.h"

#include <utility>

namespace poke {

engine::RoutineId RoutineRunner::StartRoutine(engine::Routine routine) {
    ENGINE_SLOT(RoutineRunner, StartRoutine, routine);
    return engine::Routines::Start(*this, std::move(routine));
}

void RoutineRunner::StopRoutine(engine::RoutineId id) {
    ENGINE_SLOT(RoutineRunner, StopRoutine, id);
    if (id != 0) engine::Routines::Stop(id);
}

}  // namespace poke

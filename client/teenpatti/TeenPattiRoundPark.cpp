#include "client/teenpatti/TeenPattiRoundPark.h"

#include <utility>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/time/Engine.h"

namespace poke {

namespace {

std::vector<std::shared_ptr<void>>& Parked() {
    static std::vector<std::shared_ptr<void>> parked;
    return parked;
}

// The clean-up hook is the engine's own kind: it survives the tests' engine
// resets, and a reset frees what is parked.
void HookOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine& engine = engine::Engine::Instance();
    engine.AddSystemHook(engine::FramePhase::Cleanup, [] { TeenPattiRoundPark::FreeParked(); });
    engine.AddResetHandler([] { TeenPattiRoundPark::FreeParked(); });
}

}  // namespace

void TeenPattiRoundPark::Park(std::shared_ptr<void> round) {
    ENGINE_SLOT_STATIC(TeenPattiRoundPark, Park, round);
    if (!round) return;
    HookOnce();
    Parked().push_back(std::move(round));
}

size_t TeenPattiRoundPark::Count() {
    ENGINE_SLOT_STATIC(TeenPattiRoundPark, Count);
    return Parked().size();
}

void TeenPattiRoundPark::FreeParked() {
    ENGINE_SLOT_STATIC(TeenPattiRoundPark, FreeParked);
    // Taken out first: a freed object's destructor may park another round.
    while (!Parked().empty()) {
        std::vector<std::shared_ptr<void>> freeing;
        freeing.swap(Parked());
        freeing.clear();
    }
}

}  // namespace poke

#include "client/texas/TexasTablePark.h"

#include <utility>
#include <vector>

#include "engine/time/Engine.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

std::vector<std::shared_ptr<void>>& Parked() {
    static std::vector<std::shared_ptr<void>> parked;
    return parked;
}

// The engine keeps its own hooks across the tests' resets; a reset frees what waits.
void HookOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine& engine = engine::Engine::Instance();
    engine.AddSystemHook(engine::FramePhase::Cleanup, [] { TexasTablePark::FreeParked(); });
    engine.AddResetHandler([] { TexasTablePark::FreeParked(); });
}

}  // namespace

void TexasTablePark::Park(std::shared_ptr<void> held) {
    ENGINE_SLOT_STATIC(TexasTablePark, Park, held);
    if (!held) return;
    HookOnce();
    Parked().push_back(std::move(held));
}

size_t TexasTablePark::Count() {
    ENGINE_SLOT_STATIC(TexasTablePark, Count);
     return Parked().size(); }

void TexasTablePark::FreeParked() {
    ENGINE_SLOT_STATIC(TexasTablePark, FreeParked);
    // A freed object may park another: taken out first, until nothing waits.
    while (!Parked().empty()) {
        std::vector<std::shared_ptr<void>> freeing;
        freeing.swap(Parked());
        freeing.clear();
    }
}

}  // namespace poke

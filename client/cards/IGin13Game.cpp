/*
 * Keeps one shared pointer to the live game, set and cleared by the game itself and never owned
 * here.
 */
#include "client/cards/IGin13Game.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
IGin13Game*& slot() {
    static IGin13Game* current = nullptr;
    return current;
}
}  // namespace

void IGin13Game::Install(IGin13Game* game) {
    ENGINE_SLOT_STATIC(IGin13Game, Install, game);
    slot() = game;
}

void IGin13Game::Uninstall(const IGin13Game* game) {
    ENGINE_SLOT_STATIC(IGin13Game, Uninstall, game);
    // If a new game installs before the old one leaves, the old one's call must not clear the new
    // pointer.
    if (slot() == game) slot() = nullptr;
}

IGin13Game* IGin13Game::Current() {
    ENGINE_SLOT_STATIC(IGin13Game, Current);
    return slot();
}

}  // namespace poke

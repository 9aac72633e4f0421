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
    ENGINE_PATCH("IGin13Game.Install",
                 ([](poke::IGin13Game* a0_) -> decltype(auto) { return poke::IGin13Game::Install(a0_); }),
                 game);
    slot() = game;
}

void IGin13Game::Uninstall(const IGin13Game* game) {
    ENGINE_PATCH("IGin13Game.Uninstall", ([](const poke::IGin13Game* a0_) -> decltype(auto) {
                     return poke::IGin13Game::Uninstall(a0_);
                 }),
                 game);
    if (slot() == game) slot() = nullptr;
}

IGin13Game* IGin13Game::Current() {
    ENGINE_PATCH("IGin13Game.Current", ([]() -> decltype(auto) { return poke::IGin13Game::Current(); }));
    return slot();
}

}  // namespace poke

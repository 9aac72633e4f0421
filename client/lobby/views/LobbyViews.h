#pragma once

namespace poke {

// Registers the lobby screens (the five real-money variants, the main lobby,
// the new-game offer) under their template names; idempotent.
void RegisterLobbyViews();

}  // namespace poke

#pragma once

namespace poke {

// Installs the lobby's view of the gin table (the waiting room reads its
// seats, sends on its connection and leaves it) over the gin controller.
void InstallGin10LobbyTable();

}  // namespace poke

#pragma once

namespace poke {

// Binds the lobby's red/black entry to this table: the app calls it once at
// start-up.
void InstallRedBlackTable();

}  // namespace poke

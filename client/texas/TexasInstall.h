#pragma once

namespace poke {

// Hold'em in the client: its entry and connection under the lobby's game
// entries. Once at start-up.
void InstallTexasTable();

}  // namespace poke

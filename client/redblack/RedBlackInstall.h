#pragma once

#include "client/redblack/RedBlackEntry.h"

namespace poke {

// Binds the lobby's red/black entry to this table and its systems: the app
// calls it once at start-up.
void InstallRedBlackTable();

// The makers of the table's systems this client has.
RedBlackSystemMakers RedBlackTableSystems();

}  // namespace poke

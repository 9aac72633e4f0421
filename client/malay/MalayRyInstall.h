#pragma once

#include "client/malay/MalayRyOutside.h"

namespace poke {

// The Malay table in the client: both entries with their connection, the table
// view by name, and the seams between the table's own parts (handlers, hints,
// point tips, hand, slots) and to what lies above it. Once at start-up.
void InstallMalayRyTable(MalayRyOutside outside);

}  // namespace poke

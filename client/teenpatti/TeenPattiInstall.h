#pragma once

#include "client/teenpatti/TeenPattiHooks.h"

namespace poke {

// Puts the gold and gem Teen Patti tables into the lobby's game-entry flow
// (each entry with its connection owner) and keeps what the table reaches
// above its layer. Calling it again replaces both.
void InstallTeenPattiTable(TeenPattiHooks hooks);

}  // namespace poke

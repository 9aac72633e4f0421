#pragma once

namespace poke {

// Installs the gin settlement views' host over the running gin controller,
// registers the result view and lets the end effect start the round board.
void InstallGin10SettleHost();

}  // namespace poke

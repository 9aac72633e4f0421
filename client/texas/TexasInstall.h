#pragma once

#include <functional>

namespace poke {

// Hold'em's entry and connection owner under the lobby's game entries, and
// the in-process server the connection reaches when "localServer" is above 0.
void InstallTexasConnection();

// Hold'em in the client: the connection above, the hand's systems, the view,
// the heads with their parts and the script bindings. `vibration` is the
// player's vibration switch (unset: the own turn never vibrates). Once at
// start-up.
void InstallTexasTable(std::function<bool()> vibration = {});

}  // namespace poke

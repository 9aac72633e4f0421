#pragma once

#include <cstdint>
#include <memory>

namespace poke {

class IWebConfig;
class IWebFuction;

// Puts the tutorial into the seams the games, the table and the lobby left
// for it: whether a tutorial runs, its triggers, its end, the 13-card
// tutorial server and the lobby's tutorial entry. Called once by the app.
void InstallTutorial();

// Whether a tutorial game runs, for the hooks the app fills itself.
bool IsTutorialRunning();

// The game connection of tutorial type `type`: the Lua tutorial server of
// that type bound to a new connection owned by `owner`; none (logged) when
// there is no such server, which the game treats as a connection that
// finally failed.
std::shared_ptr<IWebFuction> MakeTutorialConnection(IWebConfig* owner, int32_t type);

}  // namespace poke

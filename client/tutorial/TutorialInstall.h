#pragma once

namespace poke {

// Puts the tutorial into the seams the games, the table and the lobby left
// for it: whether a tutorial runs, its triggers, its end, the 13-card
// tutorial server and the lobby's tutorial entry. Called once by the app.
void InstallTutorial();

}  // namespace poke

#pragma once

namespace poke {

// The profile's screenshot scenes, after a sample role login; a failure is logged.
// "profile": another player with money, won and lost games, a running private-table countdown, an area and
// the add and block buttons.
void ShowProfileSample();
// "profile-area": the own profile's area chooser.
void ShowProfileAreaSample();
// "profile-head": the own profile's head chooser with its gender switch.
void ShowProfileHeadSample();

}  // namespace poke

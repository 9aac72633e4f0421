#pragma once

namespace poke {

// Registers the tutorial's views (the first-game offer, the overlay), the
// highlight mask's template type, and the 13-card table's one-off hints as
// the hint model's maker. Called once by the app.
void InstallTutorialViews();

}  // namespace poke

#pragma once

namespace poke {

// Registers the view classes of the framework under their template names;
// the app calls it once before the first view opens (idempotent).
void RegisterUiViews();

}  // namespace poke

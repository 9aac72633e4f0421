#pragma once

namespace poke {

// Registers the activity and reward screens under their template names; the
// app calls it once at start (idempotent).
void RegisterActivityViews();

}  // namespace poke

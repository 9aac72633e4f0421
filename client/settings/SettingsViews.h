#pragma once

namespace poke {

// Registers the settings screen (setting_view) under its template name; the
// app calls it once at start (idempotent).
void RegisterSettingsViews();

}  // namespace poke

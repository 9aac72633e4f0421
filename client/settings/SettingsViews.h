#pragma once

namespace poke {

// Registers the settings screen (setting_view) under its template name; the
// app calls it once at start (idempotent).
void RegisterSettingsViews();

// Opens the settings screen as the lobby's settings button does (for the
// screenshot scenes, after a sample role login); a failure is logged.
void ShowSettingsSample();

}  // namespace poke

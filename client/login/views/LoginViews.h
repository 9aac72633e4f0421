#pragma once

namespace poke {

// Registers the login views (login_view, login_hide_view, joinLogin_view)
// under their template names; the app calls it once at start (idempotent).
void RegisterLoginViews();

}  // namespace poke

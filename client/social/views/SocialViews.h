#pragma once

namespace poke {

// Registers the friends, share, world-chat and mail screens under their
// template names; the app calls it once at start (idempotent).
void RegisterSocialViews();

}  // namespace poke

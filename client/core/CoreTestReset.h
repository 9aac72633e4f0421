#pragma once

namespace poke {

// For test suites: drops every singleton (plain and component) without
// release, resets the engine (stepped clock, fresh data folder), empties the
// main-thread queue and the prototype's entity registry, and starts thread
// and timer ids afresh. Call it before (and after) each test.
void ResetCoreForTests();

}  // namespace poke

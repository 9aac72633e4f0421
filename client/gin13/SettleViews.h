#pragma once

namespace poke {

// Registers the settlement boards and the pool result under their template
// names, with the running 13-card controller as their host.
void RegisterSettleViews();

}  // namespace poke

#pragma once

namespace poke {

// Registers the settlement boards and the pool result under their template names.
void RegisterSettleViews();

}  // namespace poke

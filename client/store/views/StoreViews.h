#pragma once

namespace poke {

// Registers the store's and the wallet's views with the view manager, by template name.
void RegisterStoreViews();

}  // namespace poke

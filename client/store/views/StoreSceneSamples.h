#pragma once

#include "client/store/views/innerStore_view.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The store's screens put up with sample prices, to be looked at or
// screenshot. Each expects a role login already taken (the sample player's
// balances); the in-game ones expect a table shown under them.
class StoreSceneSamples {
public:
    // The store on `page` (0 gold, 1 gems, 2 gems to gold) for a player who
    // never bought, with the platform's prices and every row in place.
    static void ShowStore(int page);
    // The gem reward pop-up over the store's gem page.
    static void ShowAward();
    // The in-game store opened on `type`, slid in; the player record, when
    // there is one, holds 2,450.75 gems, so a gold request shows the
    // exchange page.
    static void ShowInnerStore(InnerShopType type);
    // The prices the sample platform store sells the products at.
    static void UseSamplePrices();
};

}  // namespace poke

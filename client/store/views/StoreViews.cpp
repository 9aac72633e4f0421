#include "client/store/views/StoreViews.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterStoreViews() {
    ENGINE_SLOT_STATIC(poke, RegisterStoreViews);
    // the store

    // the wallet

    // the KYC form, withdrawals and the history

    // the emoji purchase

}

}  // namespace poke

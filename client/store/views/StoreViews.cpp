#include "client/store/views/StoreViews.h"

#include "client/store/views/buyemoji_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterStoreViews() {
    ENGINE_SLOT_STATIC(poke, RegisterStoreViews);
    // the store

    // the wallet

    // the KYC form, withdrawals and the history

    // the emoji purchase
    UIManager::RegisterView<buyemoji_view>(buyemoji_view::kName);

}

}  // namespace poke

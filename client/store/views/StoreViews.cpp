#include "client/store/views/StoreViews.h"

#include "client/store/views/award_view.h"
#include "client/store/views/store_view.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterStoreViews() {
    ENGINE_SLOT_STATIC(poke, RegisterStoreViews);
    // the store
    UIManager::RegisterView<store_view>(store_view::kName);
    UIManager::RegisterView<award_view>(award_view::kName);

    // the wallet

    // the KYC form, withdrawals and the history

    // the emoji purchase

}

}  // namespace poke

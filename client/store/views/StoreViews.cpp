#include "client/store/views/StoreViews.h"

#include "client/store/views/doky_view.h"
#include "client/store/views/moneyshow_view.h"
#include "client/store/views/wallet_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterStoreViews() {
    ENGINE_SLOT_STATIC(poke, RegisterStoreViews);
    // the store

    // the wallet
    UIManager::RegisterView<wallet_view>(wallet_view::kName);
    UIManager::RegisterView<moneyshow_view>(moneyshow_view::kName);
    UIManager::RegisterView<doky_view>(doky_view::kName);

    // the KYC form, withdrawals and the history

    // the emoji purchase

}

}  // namespace poke

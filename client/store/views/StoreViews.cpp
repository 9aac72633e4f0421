/*
 * Ties each store, wallet, KYC and emoji view class to its own kName in the view manager. Views
 * are later opened by that name alone, as buyemoji_view::OpenWith does, so this belongs before the
 * first such opening.
 */
#include "client/store/views/StoreViews.h"

#include "client/store/views/award_view.h"
#include "client/store/views/buyemoji_view.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/kycRecords_view.h"
#include "client/store/views/kyc_view.h"
#include "client/store/views/moneyshow_view.h"
#include "client/store/views/store_view.h"
#include "client/store/views/wallet_view.h"
#include "client/store/views/withdraw_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterStoreViews() {
    ENGINE_SLOT_STATIC(poke, RegisterStoreViews);
    // the store
    UIManager::RegisterView<store_view>(store_view::kName);
    // The type and the name must come from the same class: the name picks what is opened, and
    // callers may cast the result to that class, as StoreSceneSamples does with store_view.
    UIManager::RegisterView<award_view>(award_view::kName);

    // the wallet
    UIManager::RegisterView<wallet_view>(wallet_view::kName);
    UIManager::RegisterView<moneyshow_view>(moneyshow_view::kName);
    UIManager::RegisterView<doky_view>(doky_view::kName);

    // the KYC form, withdrawals and the history
    UIManager::RegisterView<kyc_view>(kyc_view::kName);
    UIManager::RegisterView<withdraw_view>(withdraw_view::kName);
    UIManager::RegisterView<kycRecords_view>(kycRecords_view::kName);

    // the emoji purchase
    UIManager::RegisterView<buyemoji_view>(buyemoji_view::kName);
}

}  // namespace poke

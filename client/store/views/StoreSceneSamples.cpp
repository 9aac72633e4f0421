/*
 * Puts the store, the reward pop-up and the in-game store on screen with sample prices and their
 * animations ended. Both store entries load the price list into the scripted billing, adjust the
 * player record when there is one, and open their view. When PurchaseMgr has no current store,
 * they also hand the same list to the screen directly. The award sample runs the store sample
 * first and lays its pop-up over the gem page.
 */
#include "client/store/views/StoreSceneSamples.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/CompositeFormat.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreItems.h"
#include "client/store/views/store_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/device/Billing.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

// Feeds three places: the scripted billing, the eFreshStore message and the in-game store's
// refresh. A product id missing here gets no sample price in any of them.
const std::pair<const char*, const char*> kPrices[] = {
    {"gold_1", "₹ 89.00"},    {"gold_2", "₹ 449.00"},   {"gold_3", "₹ 899.00"},   {"diamond_1", "₹ 89.00"},
    {"diamond_2", "₹ 449.00"}, {"diamond_3", "₹ 899.00"}, {"diamond_4", "₹ 1,799.00"}};

// In thousandths of a gem: 2450750 / 1000 = 2,450.75 gems.
constexpr int32_t kSampleGems = 2450750;

// The slides and fades ended, as they stand a second or two after the opening.
void FinishAnimations(store_view* view) {
    for (storeBuyGoldsItem* row : view->goldsItemList)
        if (row->contentNode) SingleAnimation::Get(row->contentNode).ClearAni(true);
    for (storeBuyGemsItem* row : view->gemsItemList)
        if (row->contentNode) SingleAnimation::Get(row->contentNode).ClearAni(true);
    // The exchange rows fade through a tween they hold themselves, so it is completed on the row
    // and not through SingleAnimation like the two loops above.
    for (storeBuyGemToGoldItem* row : view->gemToGoldItemList) row->_tween.Complete(true);
}

}  // namespace

void StoreSceneSamples::UseSamplePrices() {
    ENGINE_SLOT_STATIC(StoreSceneSamples, UseSamplePrices);
    engine::Billing::UseScript(engine::Billing::Script::Available);
    for (const auto& [id, price] : kPrices) engine::Billing::SetPrice(id, price);
}

void StoreSceneSamples::ShowStore(int page) {
    ENGINE_SLOT_STATIC(StoreSceneSamples, ShowStore, page);
    UseSamplePrices();
    // Changed before the view opens, so that whatever the opening reads from the record already
    // shows a player without a purchase. With no lobby or no record the step is skipped.
    if (common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr)
        player->mutable_annexs()->set_shoping(false);
    auto opened = UIManager::Instance().OpenView(store_view::kName, false, {std::any(page)});
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    auto* view = dynamic_cast<store_view*>(*opened);
    if (!view) return;
    // Without a channel the platform is not asked: show its prices as it would answer them.
    if (!PurchaseMgr::Instance().mCurrentStore()) {
        StorePrices prices;
        for (const auto& [id, price] : kPrices) prices[id] = price;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, prices);
    }
    FinishAnimations(view);
}

void StoreSceneSamples::ShowAward() {
    ENGINE_SLOT_STATIC(StoreSceneSamples, ShowAward);
    // ShowStore returns no result, so the pop-up is requested even when the store failed to open.
    ShowStore(static_cast<int>(store_view::pageType::BuyGems));
    const std::string amount = "1,200";
    GameLobby::ShowAward({AwardBox::eRewardType::Gem,
                          CompositeFormat(Localization::GetStr("SETTINGS_INVITE_CODE_7"), {amount}), amount});
}

void StoreSceneSamples::ShowInnerStore(InnerShopType type) {
    ENGINE_SLOT_STATIC(StoreSceneSamples, ShowInnerStore, type);
    UseSamplePrices();
    // The sample player's gems, which pay for the first exchange.
    if (common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr)
        player->set_gem(kSampleGems);
    innerStore_view& store = innerStore_view::Instance();
    store.Open(type);
    // Here the panel as a whole carries the slide, so one call ends it and no rows are walked.
    if (engine::GameObject* panel = store.gameObject()) SingleAnimation::Get(panel).ClearAni(true);
    if (!PurchaseMgr::Instance().mCurrentStore()) {
        StorePrices prices;
        for (const auto& [id, price] : kPrices) prices[id] = price;
        store.RefreshStoreDetailInfo(prices);
    }
}

}  // namespace poke

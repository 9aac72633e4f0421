#include "client/store/views/EmojiShopSamples.h"

#include "client/core/CustomDebug.h"
#include "client/store/views/buyemoji_view.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void EmojiShopSamples::ShowBuyEmoji() {
    ENGINE_SLOT_STATIC(EmojiShopSamples, ShowBuyEmoji);
    buyemoji_view::mSelectEmoji = 2;
    auto opened = UIManager::Instance().OpenView(buyemoji_view::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    if (auto* view = dynamic_cast<buyemoji_view*>(opened.value())) view->ToggleBtnClick();
}

void EmojiShopSamples::ShowRoomTimeOffers() {
    ENGINE_SLOT_STATIC(EmojiShopSamples, ShowRoomTimeOffers);
    innerPrivatePurchase_view::Instance().Open();
}

}  // namespace poke

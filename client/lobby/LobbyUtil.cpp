/*
 * Opens the real-money lobby and handles a player who has run out of gold. The shortage offer
 * first yields to the session's broke help, then compares the gem balance with the price from the
 * Lua table. That comparison picks both the button text and the store page.
 */
#include "client/lobby/LobbyUtil.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::string LobbyUtil::GetLobbyType() {
    ENGINE_SLOT_STATIC(LobbyUtil, GetLobbyType);
    return kRealLobby;
}

void LobbyUtil::OpenLobbyView() {
    ENGINE_SLOT_STATIC(LobbyUtil, OpenLobbyView);
    const std::string name = GetLobbyType();
    auto opened = UIManager::Instance().OpenView(name, false, {});
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

std::optional<int32_t> LobbyUtil::ExchangeGems() {
    ENGINE_SLOT_STATIC(LobbyUtil, ExchangeGems);
    // Stays empty unless the guarded read reaches row 1, so a missing Lua manager, table or row
    // gives no price instead of zero.
    std::optional<int32_t> value;
    GuardedCall(CaughtAs::Error, "read exchange_gold", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto table = XLuaMgr::Instance().exchange_gold();
        if (table && table->ContainKey_int(1)) value = table->GetInt(1, "expend_gem");
    });
    return value;
}

void LobbyUtil::OfferGoldShortage() {
    ENGINE_SLOT_STATIC(LobbyUtil, OfferGoldShortage);
    if (GameLobby::HasInstance() && GameLobby::Instance().BrokeHelp()) return;
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    const std::optional<int32_t> price = ExchangeGems();
    // The exchange's price is whole gems; the balance is in thousandths.
    const bool gems = own && price && own->gem() >= int64_t{*price} * 1000;
    const int page = gems ? 2 : 0;
    // The page is captured by value because the button runs after this function has returned.
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("TIPS_LACK_GOLD_1"), Localization::GetStr("TIPS_LACK_GOLD_2"),
        [page] {
            auto opened = UIManager::Instance().OpenView("store_view", false, {page});
            if (!opened) CustomDebug::LogWarning("failed to open store_view: " + opened.error().message);
        },
        Localization::GetStr(gems ? "BUY_L_16" : "SHARED_16"), nullptr, "", nullptr);
}

}  // namespace poke

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/lua_table_interface.h"
#include "client/lobby/GameLobby.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace poke {

// What the store screens share: the three product tables of the
// configuration, the player's balances and login, the pictures by key and
// the lists' layout. Main thread.
class StoreTables {
public:
    using Source = std::function<std::shared_ptr<lua_table_interface>(const std::string& name)>;

    static constexpr const char* kGold = "buy_gold";
    static constexpr const char* kGems = "buying_diamonds";
    static constexpr const char* kExchange = "exchange_gold";
    // Gem balances are held in thousandths; table prices are whole gems.
    static constexpr int64_t kGemUnit = 1000;

    // The named table; none (logged) when the configuration lacks it.
    static std::shared_ptr<lua_table_interface> Table(const std::string& name);
    static std::shared_ptr<lua_table_interface> Gold() {
        ENGINE_SLOT_STATIC(StoreTables, Gold);
        return Table(kGold);
    }
    static std::shared_ptr<lua_table_interface> Gems() {
        ENGINE_SLOT_STATIC(StoreTables, Gems);
        return Table(kGems);
    }
    static std::shared_ptr<lua_table_interface> Exchange() {
        ENGINE_SLOT_STATIC(StoreTables, Exchange);
        return Table(kExchange);
    }

    // The product id of row `key` of `table`; empty when the row is missing.
    static std::string ProductId(const std::shared_ptr<lua_table_interface>& table, int key);

    // The player's balances (gold as a whole number, gems in thousandths); 0 before a role login.
    static int64_t GoldBalance();
    static int64_t GemBalance();
    // The current login is a guest's, who may not buy.
    static bool IsGuest();

    // Sets the picture at `key` on `image` at its native size; a missing
    // picture leaves the image empty.
    static void SetIcon(engine::Image* image, const std::string& key);

    // Lays the rows under `content` out once, one after another (down, or
    // across when `across`) with `spacing` between them and `padding` round
    // them, and sizes `content` to hold them. The
    // lists are laid out when they are built, not every frame, so a frame
    // of the open store makes no layout pass.
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    static void StackRows(engine::GameObject* content, bool across, float spacing, Padding padding);

    // A purchase answer's message; none, with the failure logged under `what`, when it does not read.
    template <class Msg>
    static std::optional<Msg> ReadAnswer(const S2CMsgData& data, const char* what) {
        auto decoded = MsgCodec::Decode<Msg>(data.ms, data.ob.Span());
        if (!decoded) {
            CustomDebug::LogError(std::string("failed to read the ") + what + " answer: " + decoded.error().message);
            return std::nullopt;
        }
        return std::move(decoded.value());
    }
    // The award pop-up of a purchase: gold ("SETTINGS_INVITE_CODE_6") or gems ("SETTINGS_INVITE_CODE_7") with
    // the amount written out.
    static void ShowPurchaseAward(AwardBox::eRewardType type, int64_t amount);

    // Tables in place of the configuration's (none: the configuration again).
    static void SetSourceForTests(Source source);
};

}  // namespace poke

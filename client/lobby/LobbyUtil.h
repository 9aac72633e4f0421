#pragma once

#include <cstdint>
#include <optional>

#include <string>

namespace poke {

// Names the real-money lobby in use and opens it. The two agree by sharing
// one constant; a script patch that changes one must change the other.
class LobbyUtil {
public:
    static constexpr const char* kRealLobby = "lobby_view_real2";

    static std::string GetLobbyType();
    static void OpenLobbyView();
    // Whole gems that buy gold at the exchange (row 1 of the Lua table
    // exchange_gold; the balance holds thousandths); none when the table
    // cannot be read.
    static std::optional<int32_t> ExchangeGems();
    // What a table shows when the player's gold ran out: a box whose button
    // opens the store's gem page when the own gems buy gold, else its gold
    // page. Nothing while the broke help stands in.
    static void OfferGoldShortage();
};

}  // namespace poke

#pragma once

#include <string>

namespace poke {

// Names the real-money lobby in use and opens it. The two agree by sharing
// one constant; a script patch that changes one must change the other.
class LobbyUtil {
public:
    static constexpr const char* kRealLobby = "lobby_view_real2";

    static std::string GetLobbyType();
    static void OpenLobbyView();
};

}  // namespace poke

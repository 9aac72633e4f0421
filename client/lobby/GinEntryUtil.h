#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/protocol/S2CMsgData.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace poke {

// The way from a chosen play method and stake level to a running game: the
// match requests on the lobby connection, the match replies, the current
// match reply every game connection takes its address from, and the hand-over
// to the game's entry. Main thread only; the state lives for the process.
class GinEntryUtil {
public:
    static constexpr const char* kRealLobbyView = "lobby_view_real2";
    static constexpr const char* kMainLobbyView = "lobby_view_v2";
    static constexpr int kMaintenanceError = 169;

    // The current match replies; none until the first one. Replaced, never cleared.
    static std::optional<role::MatchRsp>& mMatchInfo();
    static std::optional<role::GinMatchRsp>& mGinMatchInfo();
    // A game server's address as the match replies name it:
    // "{net.gameScheme}://ip:port/game", ws unless the setting says wss.
    static std::string GameAddress(const std::string& ip, int32_t port);
    // "localServer" of view_effect, the one reading the lobby and the games
    // share: at 0 or above the table is served in process; a table that
    // cannot be read gives -1 (the real server).
    static float LocalServerSetting();

    // ---- requests ----

    // The request of the lobby session's chosen play method. `roomId` is the
    // private table's id (1 for a new private table or a public one).
    static void EnterGame(int64_t roomId, bool _isGuide);
    static void enterGin13(int64_t roomId, bool _isGem);
    static void enterGin10(int64_t roomId, bool _isGuide);
    static void enterRummy500(int64_t roomId);
    static void enterRummy500Tow(int64_t roomId);
    static void enterPool101(bool _isGem);
    static void enterTeenPatti();
    static void enterTeenPatti_Gem();
    static void enterTexas();
    static void enterMalay3();
    static void enterMalay4();
    static void enter13PRIX();

    // ---- replies ----

    static void MatchCallBack(const S2CMsgData& data);
    static void MatchGin10CallBack(const S2CMsgData& data);
    static void BeginnerCallBack(const S2CMsgData& data);

    // ---- entering from a stored reply ----

    // Stores `MatchInfo` as the current reply and enters the game its detail
    // names; false for a reply without detail or of a type this client does
    // not know.
    static bool EnterGin13OrPool(const role::MatchRsp& MatchInfo);
    static void Gin13MatchEnter();
    static void Pool101Enter();
    static void TeenPattiEnter();
    static void TeenPattiGemEnter();
    static void Rummy500Enter();
    static void Rummy500TowEnter();
    static void Gin13MatchEnter_PRIX();
    static void TexasEnter();
    static void Malay3Enter();
    static void Malay4Enter();
    static void Gin10MatchEnter();
    // The lobby session's play method and private state from the table joined.
    static void InitGameState(int32_t game_type, const std::string& host);

    // ---- queries ----

    // The detail and table id of the current game; none / 0 for play methods
    // whose reply is not kept here.
    static const common::GameDetail* GetNowGameDetail();
    static int64_t GetNowGameId();

    // Tests: both replies dropped.
    static void ResetForTests();
};

// The entry flow as the lobby session's host (installed at start-up).
class GinEntryHost : public ILobbyGameEntry {
public:
    bool EnterGin13OrPool(const role::MatchRsp& match) override;
    void Gin10MatchEnter(const role::GinMatchRsp& match) override;
    void MatchCallBack(const S2CMsgData& data) override;
    void MatchGin10CallBack(const S2CMsgData& data) override;
    void BeginnerCallBack(const S2CMsgData& data) override;
    LobbyTableFlags TableFlags() override;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/IndexedSet.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/TableInterfaces.h"
#include "client/table/WarpPlayer.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace common {
class PlayerInfo;
}

namespace poke {

class IRebuildFilter;

// What the gin-family controllers share as owners of a table and its
// connection. Each controller keeps its own entry points and calls these
// with what differs between the games. Main thread.
class GinControllerUtil {
public:
    // What a lost or failed link does to a game: its tutorial and its leave.
    struct LinkCalls {
        std::function<bool()> isInTutorial;
        // Ends the running tutorial, which leaves the table itself.
        std::function<void()> endTutorial;
        // Leaves the table for the lobby.
        std::function<void()> quit;
        // Connects again to the game server.
        std::function<void()> reconnect;
    };

    // The link dropped: a table connects again (true). The tutorial's server
    // is in-process, so a lost link ends the tutorial and says so (false).
    static bool LinkDropped(const LinkCalls& calls);
    // The link finally failed: a tutorial ends, a table is left; either way the box says so.
    static void LinkTimedOut(const LinkCalls& calls);

    // The enter request for a match reply (either game's) and the player's own record.
    template <class Match>
    static game::EnterGame EnterRequest(const std::optional<Match>& match, const common::PlayerInfo* player) {
        game::EnterGame enter;
        if (match) {
            enter.set_gameid(match->gameid());
            enter.set_gameinfo(match->gameinfo());
        }
        FillEnter(enter, player);
        return enter;
    }

    // Replays a reconnect's record through `filter` under the connection's `name`. The server's own order of
    // the hand, which may follow the replayed deal, goes to the hand `hand` gives (none: dropped). `what` names
    // the replay in a failure's log.
    static void ReplayGame(const S2CMsgData& data, bool& stopSend, bool& isRebuild, const std::string& name,
                           const IRebuildFilter& filter, std::function<ICardOperator*()> hand,
                           const std::string& what);

    // Turns the scene's root back to the lobby's view; nothing before the table's scene is built.
    static void RotateToLobby();
    // Fades the background music over to `music`; nothing without the audio manager.
    static void SwapMusic(int32_t music);

    // ---- seats, by role id ----
    static std::shared_ptr<WarpPlayer> SeatOf(IndexedSet<std::shared_ptr<WarpPlayer>>& seats, const std::string& id);
    // Replaces the seat of the same role, else adds it.
    static void AddOrFreshSeat(IndexedSet<std::shared_ptr<WarpPlayer>>& seats, const std::shared_ptr<WarpPlayer>& seat);
    // The seats whose player has not left the table.
    static int32_t SeatedCount(IndexedSet<std::shared_ptr<WarpPlayer>>& seats);

private:
    // The token and, with a player record, the name, pictures and gold.
    static void FillEnter(game::EnterGame& enter, const common::PlayerInfo* player);
};

}  // namespace poke

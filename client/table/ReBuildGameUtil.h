#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/core/ListPool.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "game.pb.h"

namespace poke {

// The recorded packets of a game, oldest first, in a list from the list pool.
using RebuildItems = ListPool<game::GamePlayItem>::List;

// Chooses which recorded packets a returning player sees again.
class IRebuildFilter {
public:
    virtual ~IRebuildFilter() = default;
    // Takes the list and answers the packets to replay, in replay order.
    virtual RebuildItems FilterItems(RebuildItems list) const = 0;
};

// A module told when a replay begins and when it has ended.
class IRebuildFunction {
public:
    virtual ~IRebuildFunction() = default;
    virtual void BeginRebuild() = 0;
    virtual void EndRebuild() = 0;
};

// The reconnect replay every game shares: the server's record of the running
// game is filtered and fed, packet by packet, through the handlers registered
// with the network manager for live play, while dispatch is paused, sending is
// blocked, sound effects are off and the game's rebuild flag is up. Main thread.
class ReBuildGameUtil {
public:
    // Reads and writes the player's sound-effects switch (the settings sit above
    // the table, so their owner installs this). Without both, the switch is left alone.
    struct SoundSwitch {
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    static void SetSoundSwitch(SoundSwitch sound);

    // `obj` is the received game-play record. Both flags are raised for the
    // replay and are false afterwards, as are the pause and the sound switch
    // restored, whatever a filter, handler or module threw. A body that does not
    // decode throws before anything is touched.
    static void ReBuildGame(S2CMsgData obj, bool& mStopSendMsg, bool& mIsRebuild, const std::string& rebuildName,
                            const IRebuildFilter& filter, const std::vector<IRebuildFunction*>& funcs = {});
    static void BeginRebuildFunction(const std::vector<IRebuildFunction*>& funcs);
    static void EndRebuildFunction(const std::vector<IRebuildFunction*>& funcs);
    // Hands each packet, error code and all, to the network manager's handlers.
    static void ReHandleMsg(RebuildItems list);
};

class RebuildFilterUtil {
public:
    // The packets whose wire id is not among `ids`, in order, in a new pooled
    // list; the input goes back to the pool.
    static RebuildItems GetNoUseMsg(RebuildItems list, std::span<const eMsgId> ids);
};

// The player's own and table-wide packets since the last kick, without what a
// returning player must not see again (enter, chat, emoji, ...) and without the
// player's own leave.
class NormalFilter : public IRebuildFilter {
public:
    static constexpr eMsgId kIgnored[] = {
        eMsgId::CMD_S2C_GAME_ENTER,          eMsgId::CMD_S2C_GAME_PLAY,
        eMsgId::CMD_S2C_GAME_RIVAL_PICK,     eMsgId::CMD_S2C_GAME_UPLOAD_CARD,
        eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO,
        eMsgId::CMD_S2C_GAME_CHAT,           eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT,
        eMsgId::CMD_S2C_GAME_MAINTENANCE};

    RebuildItems FilterItems(RebuildItems list) const override;
    // Packets addressed to the player or to the whole table ("-1").
    static RebuildItems GetSelfMsgs(RebuildItems list);
    // From the last kick on (the kick included); all of it without a kick.
    static RebuildItems RemovePrivateKikeOutPreMsg(RebuildItems list);
    // Drops the player's own leave notices; other players' leaves stay.
    static RebuildItems RemoveLeaveMsg(RebuildItems list);
};

// For a player who sat in the recorded round and now watches: the inner
// filter's result with the player marked as a watcher in the first begin
// notice, the dealt hand emptied and the watcher-irrelevant packets gone.
class WatcherFilter : public IRebuildFilter {
public:
    static constexpr eMsgId kIgnored[] = {
        eMsgId::CMD_S2C_GAME_PICK,          eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND,
        eMsgId::CMD_S2C_GAME_SWITCH_TABLE,  eMsgId::CMD_S2C_GAME_MING_CARD_POCKER,
        eMsgId::CMD_S2C_GAME_GET_POKER,     eMsgId::CMD_S2C_GAME_RATIO_CARD,
        eMsgId::CMD_S2C_GAME_TEENPATTI_END};

    // A missing inner filter keeps every packet.
    explicit WatcherFilter(std::shared_ptr<const IRebuildFilter> inner);

    RebuildItems FilterItems(RebuildItems list) const override;
    // Marks the player as a watcher in the list's first begin notice, in place;
    // false when there is no such notice or the player is not in it.
    static bool TableHasMeBefore(std::vector<game::GamePlayItem>& list);
    static void FilterNoUseMsg(std::vector<game::GamePlayItem>& list);
    // The player's own drop, raise and watch acts.
    static bool IsIgnoreMsg(const game::GamePlayItem& item);
    static RebuildItems ChangeDataToWatcher(RebuildItems list);
    static void ChangeNotify(game::GamePlayItem& item);
    static void ChangeGameBegin(game::GamePlayItem& item);

private:
    std::shared_ptr<const IRebuildFilter> mDecord_;
};

}  // namespace poke

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// What the settlement boards and the pool result reach outside themselves:
// the 13-card controller's state and steps, whether a tutorial game runs,
// and the social link share. The views' registration installs the host over
// the running controller; tests install their own.
class ISettleHost {
public:
    virtual ~ISettleHost() = default;

    // Seats still at the table (any action state but "left the table").
    virtual int32_t SeatsAtTable() = 0;
    // The own seat exists and only watches.
    virtual bool SelfIsWatcher() = 0;
    // `nextRound` of the current deal's Begin; none before the first deal.
    virtual std::optional<int32_t> NextRoundSeconds() = 0;
    // The controller's last pool update, or none.
    virtual const game::PoolUpdate* PoolUpdate() = 0;
    // The pool result is done with the last update.
    virtual void ForgetPoolUpdate() = 0;
    // A 13-card table is open, and the controller still holds its room.
    virtual bool InGame() = 0;
    virtual bool RoomLive() = 0;

    virtual void SendNetMsg(eMsgId ms, const google::protobuf::Message* body) = 0;
    virtual void QuitGame() = 0;
    virtual void EnterNewGame() = 0;
    virtual void AsynCloseWeb() = 0;
    // Drops the pending new-deal action and the ended deal's data, before a
    // further tournament game is asked for.
    virtual void ClearForNextMatch() = 0;

    virtual bool IsInTutorial() = 0;
    // Shares a link on the social network; the service is started first
    // when it is not yet.
    virtual void ShareLink(const std::string& content, const std::string& title, const std::string& description,
                           const std::string& picture) = 0;
};

class SettleHost {
public:
    // The installed host, else one of no running game.
    static ISettleHost& Get();
    static void Install(std::shared_ptr<ISettleHost> host);
    // Tests: no host (no game runs).
    static void ResetForTests();
};

}  // namespace poke

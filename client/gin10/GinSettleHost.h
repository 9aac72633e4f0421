#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/gin10/GinJiesuanData.h"
#include "client/net/protocol/MsgId.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class GameObject;
}

namespace poke {

// What the round settlement view and the game result view reach outside
// themselves: the gin controller's records and steps, and the services that
// lie above the game (tutorial, login route, particles, rank changes). The
// app installs the host over the running controller; tests install their own.
class IGinSettleHost {
public:
    virtual ~IGinSettleHost() = default;

    // The controller's game result record, or none before the game over.
    virtual const GinJiesuanResultData* GameResult() = 0;
    // The round settlement view is done with the round record.
    virtual void ForgetRoundSettlement() = 0;
    // The result view is released: the result and the centre's copy of the
    // round record go.
    virtual void ForgetGameResult() = 0;
    // The player record of the first seat, in seat order, that has not left
    // and is not the own one; none when there is no such seat or record.
    virtual std::optional<common::PlayerInfo> Opponent() = 0;
    // Width of a hand card on the table.
    virtual float HandCardWidth() = 0;

    // This game's round settlement has handed over to the result: a result
    // view opened after that shows at once. The next new-game step forgets it.
    virtual bool ResultViewPosted() = 0;
    virtual void NoteResultViewPosted() = 0;

    virtual void EnterNewGame() = 0;
    virtual void SendNetMsg(eMsgId ms, const google::protobuf::Message* body) = 0;
    // Turns the server's trusteeship off when the player is in it.
    virtual void ChangeTrusteeship() = 0;
    virtual void QuitGame(bool quit) = 0;

    virtual bool IsInTutorial() = 0;
    // The current login route is the social network's.
    virtual bool IsFacebookLogin() = 0;
    // Shares a link on the social network; the service is started first when
    // it is not yet.
    virtual void ShareLink(const std::string& content, const std::string& title, const std::string& description,
                           const std::string& picture) = 0;
    // A season rank change waits to be shown.
    virtual bool RankUpdatePending() = 0;
    // Plays or stops the particle effect on `effect`, drawn on the UI layer
    // at `sortingOrder`.
    virtual void PlayParticles(engine::GameObject* effect, bool play, int sortingOrder) = 0;
};

class GinSettleHost {
public:
    // The installed host, else one of no running game.
    static IGinSettleHost& Get();
    static void Install(std::shared_ptr<IGinSettleHost> host);
    // Tests: no host (no game runs).
    static void ResetForTests();
};

}  // namespace poke

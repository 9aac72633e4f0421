#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/MsgId.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// One seat of a table as the lobby's private-table screens read it.
struct LobbySeat {
    common::PlayerInfo info;
    bool left = false;  // the seat's player has left the table
};

// The open table's seats (the shared table view sits in a game above the
// lobby). None installed: no table is open.
class ILobbyOpenTable {
public:
    virtual ~ILobbyOpenTable() = default;
    virtual std::vector<LobbySeat> Seats() = 0;
};

// The 10-card gin controller as the waiting room needs it; installed by the
// app once a gin game exists in the client.
class ILobbyGinTable {
public:
    virtual ~ILobbyGinTable() = default;
    // Seats whose player has not left.
    virtual int32_t GetPlayerCount() = 0;
    virtual std::vector<LobbySeat> Seats() = 0;
    // Sends on the gin game connection.
    virtual void SendNetMsg(eMsgId id, const google::protobuf::Message* body) = 0;
    // Leaves the gin table for the lobby.
    virtual void QuitGame(bool isQuit) = 0;
};

class PrivateTableHosts {
public:
    static void SetOpenTable(std::shared_ptr<ILobbyOpenTable> host);
    static void SetGinTable(std::shared_ptr<ILobbyGinTable> host);
    static ILobbyOpenTable* OpenTable();
    // None is logged once per ask, naming `why`.
    static ILobbyGinTable* GinTable(const char* why);
    static void ResetForTests();
};

// The room-time purchase in flight: one at a time, until the server answers
// or the answer is given up on.
class PrivateRoomOrder {
public:
    static constexpr double kAnswerSeconds = 10.0;
    // Marks a purchase as sent now (engine clock).
    static void Sent();
    // The server's answer arrived.
    static void Answered();
    // A purchase was sent less than kAnswerSeconds ago and is unanswered.
    static bool Pending();
    static void ResetForTests();
};

}  // namespace poke

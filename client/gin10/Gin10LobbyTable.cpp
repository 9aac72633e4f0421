/*
 * Adapts the gin controller to the lobby's gin table interface, so lobby code can count and list
 * seats, send and quit without holding the controller. Nothing is cached: each call asks
 * Gin10Rummy afresh, after a HasInstance check that keeps a mere query from creating the
 * singleton.
 */
#include "client/gin10/Gin10LobbyTable.h"

#include <memory>
#include <vector>

#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/table/WarpPlayer.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// A controller that is not running reads as an empty table with nothing to
// send on or leave.
class Gin10LobbyTable : public ILobbyGinTable {
public:
    int32_t GetPlayerCount() override {
        return Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().GetPlayerCount() : 0;
    }
    std::vector<LobbySeat> Seats() override {
        std::vector<LobbySeat> seats;
        if (!Gin10Rummy::HasInstance()) return seats;
        auto& players = Gin10Rummy::Instance().mWarpPlayers();
        for (int i = 0; i < players.Count(); ++i) {
            const std::shared_ptr<WarpPlayer>& seat = players[i];
            // A slot without player data is skipped, so the list can be shorter than Count(); a
            // player who left stays listed with the second field true.
            if (!seat || !seat->mGamePlayer) continue;
            seats.push_back({seat->mGamePlayer->info(), seat->mActionState() == ePlayerActionState::eLeaveTable});
        }
        return seats;
    }
    void SendNetMsg(eMsgId id, const google::protobuf::Message* body) override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().SendNetMsg(id, body);
    }
    void QuitGame(bool isQuit) override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().QuitGame(isQuit);
    }
};

}  // namespace

void InstallGin10LobbyTable() {
    ENGINE_SLOT_STATIC(poke, InstallGin10LobbyTable);
    PrivateTableHosts::SetGinTable(std::make_shared<Gin10LobbyTable>());
}

}  // namespace poke

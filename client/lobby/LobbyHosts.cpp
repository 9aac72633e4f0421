/*
 * Keeps one process-wide set of host objects through which the lobby session reaches code in other
 * layers. Each setter replaces one slot of the shared set and the matching getter reads that slot
 * back, so a getter returns null until its setter has run.
 */
#include "client/lobby/LobbyHosts.h"

#include <utility>

namespace poke {

namespace {

struct Hosts {
    std::shared_ptr<ILobbyLogin> login;
    std::shared_ptr<ILobbyGameEntry> gameEntry;
    std::shared_ptr<ILobbyPurchase> purchase;
    std::shared_ptr<ILobbyNeighbours> neighbours;
};

// Built on first use, so start-up code may install the hosts in any order.
Hosts& Installed() {
    static Hosts hosts;
    return hosts;
}

}  // namespace

void LobbyHosts::SetLogin(std::shared_ptr<ILobbyLogin> host) {
    ENGINE_SLOT_STATIC(LobbyHosts, SetLogin, host);
    Installed().login = std::move(host);
}

void LobbyHosts::SetGameEntry(std::shared_ptr<ILobbyGameEntry> host) {
    ENGINE_SLOT_STATIC(LobbyHosts, SetGameEntry, host);
    Installed().gameEntry = std::move(host);
}

void LobbyHosts::SetPurchase(std::shared_ptr<ILobbyPurchase> host) {
    ENGINE_SLOT_STATIC(LobbyHosts, SetPurchase, host);
    Installed().purchase = std::move(host);
}

void LobbyHosts::SetNeighbours(std::shared_ptr<ILobbyNeighbours> host) {
    ENGINE_SLOT_STATIC(LobbyHosts, SetNeighbours, host);
    Installed().neighbours = std::move(host);
}

// Returns a borrowed pointer: the slot keeps its share, and replacing or resetting the host may
// destroy the object behind it.
ILobbyLogin* LobbyHosts::Login() {
    ENGINE_SLOT_STATIC(LobbyHosts, Login);
    return Installed().login.get();
}

ILobbyGameEntry* LobbyHosts::GameEntry() {
    ENGINE_SLOT_STATIC(LobbyHosts, GameEntry);
    return Installed().gameEntry.get();
}

ILobbyPurchase* LobbyHosts::Purchase() {
    ENGINE_SLOT_STATIC(LobbyHosts, Purchase);
    return Installed().purchase.get();
}

ILobbyNeighbours* LobbyHosts::Neighbours() {
    ENGINE_SLOT_STATIC(LobbyHosts, Neighbours);
    return Installed().neighbours.get();
}

// Assigning an empty set gives up all four shares at once.
void LobbyHosts::ResetForTests() { Installed() = Hosts{}; }

}  // namespace poke

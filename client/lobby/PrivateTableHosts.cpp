/*
 * Keeps the open table and the gin table for the lobby, together with the send time of the latest
 * room-time purchase. All three sit in one function-local record: the setters take a share in the
 * ownership, and the getters lend raw pointers that are null while nothing is installed.
 * PrivateRoomOrder works on the time alone, so replacing a host does not touch a pending purchase.
 */
#include "client/lobby/PrivateTableHosts.h"

#include <optional>
#include <utility>

#include "client/core/CustomDebug.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {

struct Installed {
    std::shared_ptr<ILobbyOpenTable> table;
    std::shared_ptr<ILobbyGinTable> gin;
    std::optional<double> orderSentAt;
};

Installed& Hosts() {
    static Installed hosts;
    return hosts;
}

}  // namespace

void PrivateTableHosts::SetOpenTable(std::shared_ptr<ILobbyOpenTable> host) {
    ENGINE_SLOT_STATIC(PrivateTableHosts, SetOpenTable, host);
    Hosts().table = std::move(host);
}

void PrivateTableHosts::SetGinTable(std::shared_ptr<ILobbyGinTable> host) {
    ENGINE_SLOT_STATIC(PrivateTableHosts, SetGinTable, host);
    Hosts().gin = std::move(host);
}

ILobbyOpenTable* PrivateTableHosts::OpenTable() {
    ENGINE_SLOT_STATIC(PrivateTableHosts, OpenTable);
    return Hosts().table.get();
}

ILobbyGinTable* PrivateTableHosts::GinTable(const char* why) {
    ENGINE_SLOT_STATIC(PrivateTableHosts, GinTable, why);
    // The warning does not end the call: null still goes back, so the caller tests the result.
    if (!Hosts().gin) CustomDebug::LogWarning(std::string("no gin table in this client: cannot ") + why);
    return Hosts().gin.get();
}

void PrivateTableHosts::ResetForTests() {
    Hosts().table.reset();
    Hosts().gin.reset();
    Hosts().orderSentAt.reset();
}

void PrivateRoomOrder::Sent() {
    ENGINE_SLOT_STATIC(PrivateRoomOrder, Sent);
    Hosts().orderSentAt = engine::Clock::Instance().Now();
}

void PrivateRoomOrder::Answered() {
    ENGINE_SLOT_STATIC(PrivateRoomOrder, Answered);
    Hosts().orderSentAt.reset();
}

bool PrivateRoomOrder::Pending() {
    ENGINE_SLOT_STATIC(PrivateRoomOrder, Pending);
    const std::optional<double>& sent = Hosts().orderSentAt;
    // An order sent at 100.0 is pending at 109.9 and no longer at 110.0. The stored time stays
    // until Answered, a reset or the next Sent replaces it.
    return sent && engine::Clock::Instance().Now() - *sent < kAnswerSeconds;
}

void PrivateRoomOrder::ResetForTests() {
    Hosts().orderSentAt.reset();
}

}  // namespace poke

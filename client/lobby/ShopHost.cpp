/*
 * Holds the one installed store in a shared pointer and lends it as a raw pointer; with none
 * installed, Shop logs a warning and returns null, so the caller tests the result before using it.
 */
#include "client/lobby/ShopHost.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"

namespace poke {

namespace {

std::shared_ptr<ILobbyShop>& Installed() {
    static std::shared_ptr<ILobbyShop> host;
    return host;
}

}  // namespace

void ShopHost::SetShop(std::shared_ptr<ILobbyShop> host) {
    ENGINE_SLOT_STATIC(ShopHost, SetShop, host);
    Installed() = std::move(host);
}

ILobbyShop* ShopHost::Shop(const char* why) {
    ENGINE_SLOT_STATIC(ShopHost, Shop, why);
    if (!Installed()) CustomDebug::LogWarning(std::string("no store in this client: cannot ") + why);
    return Installed().get();
}

void ShopHost::ResetForTests() { Installed().reset(); }

}  // namespace poke

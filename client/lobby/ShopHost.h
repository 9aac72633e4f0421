#pragma once

#include <memory>

#include "engine/patch/PatchSlot.h"

namespace poke {

// The store's screens the lobby opens and closes (they sit above the lobby
// and the app installs them at start-up). The wallet turns the screen, so it
// is reached only through here, never by name.
class ILobbyShop {
public:
    virtual ~ILobbyShop() = default;
    virtual void OpenWallet() = 0;
    virtual void CloseWallet() = 0;
    // The table's room-time panel.
    virtual void CloseInnerPrivatePurchase() = 0;
};

class ShopHost {
public:
    static void SetShop(std::shared_ptr<ILobbyShop> host);
    // None is logged, naming `why`.
    static ILobbyShop* Shop(const char* why);
    static void ResetForTests();
};

}  // namespace poke

/*
 * Ties lobby and private-table view classes to the names UIManager opens them by. Nothing is
 * opened here; a name has to be registered before OpenView can build its class.
 */
#include "client/lobby/views/LobbyViews.h"

#include "client/lobby/views/LobbyBase.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/lobby/views/private_room.h"
#include "client/lobby/views/roundDetail_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterLobbyViews() {
    ENGINE_SLOT_STATIC(poke, RegisterLobbyViews);
    // These five names are spelled out, while the views below supply theirs through kName. A
    // changed literal must also change wherever the screen is opened by that string.
    UIManager::RegisterView<lobby_view_real1>("lobby_view_real1");
    UIManager::RegisterView<lobby_view_real2>("lobby_view_real2");
    UIManager::RegisterView<lobby_view_real3>("lobby_view_real3");
    UIManager::RegisterView<lobby_view_real4>("lobby_view_real4");
    UIManager::RegisterView<lobby_view_real5>("lobby_view_real5");
    UIManager::RegisterView<lobby_view_v2>(lobby_view_v2::kName);
    UIManager::RegisterView<newGameTips_view>(newGameTips_view::kName);
    // From here on come the private-table, purchase and round-detail screens, which need the same
    // registration as the lobby itself.
    UIManager::RegisterView<private_room>(private_room::kName);
    UIManager::RegisterView<privat_friends_view>(privat_friends_view::kName);
    UIManager::RegisterView<privateTablePurchase_view>(privateTablePurchase_view::kName);
    UIManager::RegisterView<roundDetail_view>(roundDetail_view::kName);
}

}  // namespace poke

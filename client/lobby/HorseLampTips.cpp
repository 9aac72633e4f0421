#include "client/lobby/HorseLampTips.h"

#include <memory>

#include "client/lobby/GameLobby.h"
#include "client/lobby/HorseLampFeed.h"
#include "client/ui/UIManager.h"
#include "client/ui/horseLamp_view.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {}

void HorseLampTips::Open(const std::string& con) {
    ENGINE_SLOT_STATIC(HorseLampTips, Open, con);
    GameLobby::Instance().mHorseLampCons.push_back(con);
    // When the view cannot open, the text waits for the next broadcast.
    auto* view = dynamic_cast<horseLamp_view*>(UIManager::Instance().GetHorseView());
    if (!view) return;
    if (!view->HasFeed()) view->SetFeed(std::make_shared<HorseLampFeed>());
    view->Open();
}

}  // namespace poke

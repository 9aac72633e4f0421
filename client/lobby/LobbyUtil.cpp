#include "client/lobby/LobbyUtil.h"

#include "client/core/CustomDebug.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::string LobbyUtil::GetLobbyType() {
    ENGINE_SLOT_STATIC(LobbyUtil, GetLobbyType);
    return kRealLobby;
}

void LobbyUtil::OpenLobbyView() {
    ENGINE_SLOT_STATIC(LobbyUtil, OpenLobbyView);
    const std::string name = GetLobbyType();
    auto opened = UIManager::Instance().OpenView(name, false, {});
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

}  // namespace poke

#include "client/texas/TexasInstall.h"

#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasLocalServer.h"
#include "client/texas/TexasWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallTexasTable() {
    ENGINE_SLOT_STATIC(poke, InstallTexasTable);
    enter::GameEntries::Install(
        enter::eGameEntry::Texas, [] { return std::make_unique<TexasEntry>(); }, &TexasWeb::MakeStarter);
    // The in-process server ("localServer" above 0): each request goes to the instance current then, so a
    // hand after the one that released its server reaches a fresh one.
    TexasWeb::SetLocalServerSource([]() -> ILocalServer* { return &TexasLocalServer::Instance(); });
}

}  // namespace poke

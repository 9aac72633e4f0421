#include "client/redblack/RedBlackInstall.h"

#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/rbWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallRedBlackTable() {
    ENGINE_SLOT_STATIC(poke, InstallRedBlackTable);
    enter::GameEntries::Install(
        enter::eGameEntry::RedBlack, [] { return std::make_unique<RedBlackEntry>(); },
        [] { return rbWeb::MakeHandle(); });
}

}  // namespace poke

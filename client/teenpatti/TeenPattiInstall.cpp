#include "client/teenpatti/TeenPattiInstall.h"

#include <memory>
#include <utility>

#include "client/lobby/GameEntryBase.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallTeenPattiTable(TeenPattiHooks hooks) {
    ENGINE_SLOT_STATIC(poke, InstallTeenPattiTable, hooks);
    using enter::eGameEntry;
    using enter::GameEntries;
    TeenPattiHooks::Set(std::move(hooks));
    GameEntries::Install(eGameEntry::TeenPatti, [] { return std::make_unique<TeenPattiEntry>(); },
                         &TeenpattiWeb::MakeHandle);
    GameEntries::Install(eGameEntry::TeenPattiGem, [] { return std::make_unique<TeenPattiGemEntry>(); },
                         &TeenpattiWeb::MakeHandle);
}

}  // namespace poke

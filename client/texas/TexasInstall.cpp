#include "client/texas/TexasInstall.h"

#include <memory>
#include <utility>

#include "client/lobby/GameEntryBase.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/texas/NewTexasStageSystem.h"
#include "client/texas/TexasConstData_lua.h"
#include "client/texas/TexasStage_lua.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallTexasTable() {
    ENGINE_SLOT_STATIC(poke, InstallTexasTable);
    enter::GameEntries::Install(
        enter::eGameEntry::Texas, [] { return std::make_unique<TexasEntry>(); }, &TexasWeb::MakeStarter);
    {
        // Stages and their animations.
        TexasSystemMakers makers = TexasSystemMakers::Get();
        makers.stages = [] { return SystemBase::Create<NewTexasStageSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
        XLuaMgr::AddLibraryOpener(&OpenTexasTypeLua);
        XLuaMgr::AddLibraryOpener(&OpenTexasStageLua);
    }
}

}  // namespace poke

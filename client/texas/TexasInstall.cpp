#include "client/texas/TexasInstall.h"

#include <memory>
#include <utility>

#include "client/lobby/GameEntryBase.h"
#include "client/texas/TexasAutoBuyInSystem.h"
#include "client/texas/TexasBetBtnSystem.h"
#include "client/texas/TexasBtnListenerSystem.h"
#include "client/texas/TexasEmojiShowSystem.h"
#include "client/texas/TexasPopShowSystem.h"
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

    // The table buttons, the action bar, the bubbles, the emoji and the auto buy-in.
    {
        TexasSystemMakers makers = TexasSystemMakers::Get();
        makers.buttons = [] { return SystemBase::Create<TexasBtnListenerSystem>(); };
        makers.betBar = [] { return SystemBase::Create<TexasBetBtnSystem>(); };
        makers.popShow = [] { return SystemBase::Create<TexasPopShowSystem>(); };
        makers.emoji = [] { return SystemBase::Create<TexasEmojiShowSystem>(); };
        makers.autoBuyIn = [] { return SystemBase::Create<TexasAutoBuyInSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
    }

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

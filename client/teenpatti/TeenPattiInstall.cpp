#include "client/teenpatti/TeenPattiInstall.h"

#include <memory>
#include <utility>

#include "client/lobby/GameEntryBase.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"
#include "client/teenpatti/TeenPattiEmojiSystem.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiExtensionSystem.h"
#include "client/teenpatti/TeenPattiObserverSystem.h"
#include "client/teenpatti/TeenPattiPanelSystem.h"
#include "client/teenpatti/TeenPattiShowPopSystem.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

template <typename T>
TeenPattiSystemMakers::Maker MakerOf() {
    return []() -> std::unique_ptr<ISystem> { return SystemBase::Create<T>(); };
}

// The round's systems and the switches they read from above.
void InstallSystems(const TeenPattiHooks& hooks) {
    TeenPattiSystemMakers makers = TeenPattiSystemMakers::Get();
    makers.buttons = MakerOf<TeenPattiBtnListenerSystem>();
    makers.showPop = MakerOf<TeenPattiShowPopSystem>();
    makers.emoji = MakerOf<TeenPattiEmojiSystem>();
    makers.panel = MakerOf<TeenPattiPanelSystem>();
    makers.extension = MakerOf<TeenPattiExtensionSystem>();
    makers.observer = MakerOf<TeenPattiObserverSystem>();
    TeenPattiSystemMakers::Set(std::move(makers));
    TeenPattiBtnListenerSystem::SetHooks({hooks.getSound, hooks.setSound, hooks.getVibration, hooks.setVibration});
    TeenPattiExtensionSystem::SetHooks({hooks.getVibration, hooks.vibrate});
    if (hooks.genderOf) TeenPattiShowPopSystem::SetGenderOfArea(hooks.genderOf);
}

}  // namespace

void InstallTeenPattiTable(TeenPattiHooks hooks) {
    ENGINE_SLOT_STATIC(poke, InstallTeenPattiTable, hooks);
    using enter::eGameEntry;
    using enter::GameEntries;
    InstallSystems(hooks);
    teenPatti_view::Register();
    TeenPattiHooks::Set(std::move(hooks));
    GameEntries::Install(eGameEntry::TeenPatti, [] { return std::make_unique<TeenPattiEntry>(); },
                         &TeenpattiWeb::MakeHandle);
    GameEntries::Install(eGameEntry::TeenPattiGem, [] { return std::make_unique<TeenPattiGemEntry>(); },
                         &TeenpattiWeb::MakeHandle);
}

}  // namespace poke

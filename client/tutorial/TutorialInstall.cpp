#include "client/tutorial/TutorialInstall.h"

#include <memory>

#include "client/core/CustomDebug.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/table/CardOperator.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

tutorialManager& Manager() { return tutorialManager::Instance(); }

void Trigger() { Manager().TriggerTutorial(); }

bool HasClickTarget() { return IsTutorialRunning() && Manager().NormalClickEventButton.IsAlive(); }

void ClearClickTarget() {
    if (tutorialManager::HasInstance()) Manager().NormalClickEventButton.Reset();
}

}  // namespace

bool IsTutorialRunning() {
    ENGINE_SLOT_STATIC(poke, IsTutorialRunning);
    return tutorialManager::HasInstance() && tutorialManager::Instance().IsInTutorial();
}

std::shared_ptr<IWebFuction> MakeTutorialConnection(IWebConfig* owner, int32_t type) {
    ENGINE_SLOT_STATIC(poke, MakeTutorialConnection, owner, type);
    auto web = std::make_shared<LuaLocalServer>(owner);
    auto bound = web->Init(tutorialManager::ServerNameOf(type));
    if (!bound) {
        CustomDebug::LogError(bound.error().message);
        return nullptr;
    }
    return web;
}

namespace {

void InstallGin10() {
    Gin10Rummy::Hooks game = Gin10Rummy::GetHooks();
    game.isInTutorial = &IsTutorialRunning;
    game.triggerTutorial = &Trigger;
    game.endTutorial = [] { Manager().ReleaseInsData(); };
    game.tutorialServer = [](Gin10Rummy& owner) { return MakeTutorialConnection(&owner, 1); };
    Gin10Rummy::SetHooks(std::move(game));
    // The gin stages tell the tutorial its table is up; the gin buttons act
    // only on the step that asks for them.
    Gin10StageHooks stages = Gin10StageHooks::Get();
    stages.isGinTutorial = [] { return IsTutorialRunning() && Manager().mTutorialType == 1; };
    stages.initTutorial = [] { Manager().InitData(); };
    Gin10StageHooks::Set(std::move(stages));
    Gin10BtnsListener::SetTutorialHooks({&IsTutorialRunning, &HasClickTarget, &ClearClickTarget, &Trigger});
}

}  // namespace

void InstallTutorial() {
    ENGINE_SLOT_STATIC(poke, InstallTutorial);
    InstallGin10();
    Gin13Rummy::Hooks game = Gin13Rummy::GetHooks();
    game.isInTutorial = &IsTutorialRunning;
    game.triggerTutorial = &Trigger;
    game.endTutorial = [] { Manager().ReleaseInsData(); };
    game.tutorialServer = [](Gin13Rummy& owner) { return MakeTutorialConnection(&owner, 0); };
    Gin13Rummy::SetHooks(std::move(game));

    // The hand's guided move and group end their steps.
    HandHooks hand = CardOperator::Hooks();
    hand.isInTutorial = &IsTutorialRunning;
    hand.triggerTutorial = &Trigger;
    CardOperator::SetHooks(std::move(hand));

    // The sort, group and gin-lock buttons act only on the step that asks for them.
    Gin13BtnsListener::SetTutorialHooks({&IsTutorialRunning, &HasClickTarget, &ClearClickTarget, &Trigger});
    Gin13ObjectiveModel::SetHooks({[] {
        if (!HasClickTarget()) return false;
        ClearClickTarget();
        Trigger();
        return true;
    }});

    // Pictures in texts light up with the rest of a guided screen.
    TFRichTextProxy::SetTutorialCheck(&IsTutorialRunning);

    enter::GameEntries::SetTutorial({[] { return Manager().mTutorialType; }, [] { Manager().InitData(); }});
}

}  // namespace poke

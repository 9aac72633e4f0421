/*
 * Connects the card tables to the tutorial by filling their hooks with functions that forward to
 * tutorialManager. InstallTutorial is the entry and sets up Gin10, Malay, Gin13 and the shared
 * hand, text and lobby hooks. The hooks hold no state of their own: each asks the manager when it
 * is called, so they can be installed before a tutorial runs. Tables are told apart by a type
 * number, where 0 is Gin13, 1 is Gin10, 2 is Rummy 500 and 3 is Malay.
 */
#include "client/tutorial/TutorialInstall.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/malayRy_view.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/game_view.h"
#include "engine/ui/RectTransform.h"
#include "client/table/CardOperator.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

tutorialManager& Manager() { return tutorialManager::Instance(); }

// Does not ask whether a tutorial is running. Every hook table that gets this function also gets
// IsTutorialRunning, so its user can ask first.
void Trigger() { Manager().TriggerTutorial(); }

// True while the current step waits for a click on a button that still exists. The running test
// comes first, so the manager is not reached when there is none.
bool HasClickTarget() { return IsTutorialRunning() && Manager().NormalClickEventButton.IsAlive(); }

// Without a manager there is no target to clear, so this does nothing then.
void ClearClickTarget() {
    if (tutorialManager::HasInstance()) Manager().NormalClickEventButton.Reset();
}

}  // namespace

// HasInstance guards the Instance call, so asking is fine before a manager exists and simply gives
// false.
bool IsTutorialRunning() {
    ENGINE_SLOT_STATIC(poke, IsTutorialRunning);
    return tutorialManager::HasInstance() && tutorialManager::Instance().IsInTutorial();
}

// Builds the local server that stands in for a network connection, with the script name chosen by
// the tutorial type. Returns null after logging if Init fails, so a caller has to be ready for
// that.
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

// Takes the current hooks, changes only the tutorial ones and sets them back, so hooks filled
// elsewhere are kept.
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
    // The type test keeps this false while another game's tutorial is running.
    stages.isGinTutorial = [] { return IsTutorialRunning() && Manager().mTutorialType == 1; };
    stages.initTutorial = [] { Manager().InitData(); };
    Gin10StageHooks::Set(std::move(stages));
    // The order matters: the first two take nothing and return bool, the last two return nothing,
    // so the compiler would not notice a swap within either pair.
    Gin10BtnsListener::SetTutorialHooks({&IsTutorialRunning, &HasClickTarget, &ClearClickTarget, &Trigger});
}

constexpr int32_t kMalayType = 3;

// The Malay table's own seam, and the manager's hooks for type 3. A filled
// hook stands for the manager's built-in look-ups, so it answers the other
// types as they do.
void InstallMalay() {
    MalayRyTutorialSeam seam = MalayRyTutorialSeam::Get();
    seam.isInTutorial = &IsTutorialRunning;
    // Gives no type at all while no tutorial runs, so a stale mTutorialType cannot be taken for a
    // running one.
    seam.tutorialType = []() -> std::optional<int32_t> {
        if (!IsTutorialRunning()) return std::nullopt;
        return Manager().mTutorialType;
    };
    seam.initData = [] { Manager().InitData(); };
    seam.triggerTutorial = &Trigger;
    seam.hasClickTarget = &HasClickTarget;
    seam.clearClickTarget = &ClearClickTarget;
    seam.endTutorial = [] {
        if (tutorialManager::HasInstance()) Manager().ReleaseInsData();
    };
    seam.tutorialServer = [](IWebConfig* owner) { return MakeTutorialConnection(owner, kMalayType); };
    MalayRyTutorialSeam::Set(std::move(seam));

    tutorialManager::Hooks hooks = tutorialManager::GetHooks();
    // The kind matters for type 2 only, where PickCard_DiscardPile_Ry500 searches the discard pile
    // and other kinds search the table. Other types, and cards that are not found, give null.
    hooks.findCard = [](int32_t type, guideType kind, int32_t value) -> engine::RectTransform* {
        engine::GameObject* card = nullptr;
        if (type == kMalayType) {
            card = MalayRyTableCardSingleGet::Instance().GetSingleCard(value, nullptr);
        } else if (type == 2) {
            card = kind == guideType::PickCard_DiscardPile_Ry500
                       ? DiscardPileSingleGet::Instance().GetSingleCard(value, nullptr)
                       : TableCardSingleGet::Instance().GetSingleCard(value, nullptr);
        }
        return card ? engine::RectTransform::Of(card) : nullptr;
    };
    hooks.guideGroup = [](int32_t type, const std::vector<engine::GameObject*>& cards) {
        if (type == kMalayType) {
            MalayRyHandCardsManager::Instance().SetGuideGroupEvent(cards);
        } else if (type == 2) {
            CardsControlManager::Instance().SetGuideGroupEvent(cards);
        }
    };
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // only the exact pointer type. The icons change only if the view is of that type, is not null
    // and belongs to the given tutorial type; otherwise nothing happens.
    hooks.setBottomIcons = [](int32_t type, const std::any& view, bool show) {
        if (const auto* malay = std::any_cast<malayRy_view*>(&view); malay && *malay && type == kMalayType) {
            (*malay)->SetBottomIconActive(show);
        } else if (const auto* gin = std::any_cast<game_view*>(&view); gin && *gin && type == 1) {
            (*gin)->SetBottomIconActive(show);
        } else if (const auto* r500 = std::any_cast<rummy500_view*>(&view); r500 && *r500 && type == 2) {
            (*r500)->SetBottomIconActive(show);
        }
    };
    tutorialManager::SetHooks(std::move(hooks));
}

}  // namespace

void InstallTutorial() {
    ENGINE_SLOT_STATIC(poke, InstallTutorial);
    InstallGin10();
    InstallMalay();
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
    // Returns true if a step was waiting for this click. The target is cleared before Trigger, so
    // one that is set during the trigger is not wiped.
    Gin13ObjectiveModel::SetHooks({[] {
        if (!HasClickTarget()) return false;
        ClearClickTarget();
        Trigger();
        return true;
    }});

    // Pictures in texts light up with the rest of a guided screen.
    TFRichTextProxy::SetTutorialCheck(&IsTutorialRunning);

    // The type is read from the manager at each call, not fixed at install time.
    enter::GameEntries::SetTutorial({[] { return Manager().mTutorialType; }, [] { Manager().InitData(); }});
}

}  // namespace poke

// The Malay table's seams, filled once: its parts were built apart and meet
// here, with what the app and the tutorial hand in from above.
#include "client/malay/MalayRyInstall.h"

#include <memory>
#include <utility>
#include <vector>

#include "client/lobby/GameEntryBase.h"
#include "client/malay/MalayRyBtnListenerSystem.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/malay/MalayRyOutside.h"
#include "client/malay/MalayRyPointTiper.h"
#include "client/malay/MalayRySelJokerPage.h"
#include "client/malay/MalayRySettleViews.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyWeb.h"
#include "client/malay/malayRy_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Function-local, so it is built on first use and can be read before Set; the hooks have to be
// tested for being empty until then.
MalayRyOutside& Outside() {
    static MalayRyOutside outside;
    return outside;
}

MalayRyTutorialSeam& Seam() {
    static MalayRyTutorialSeam seam;
    return seam;
}

MalayRyHandCardsManager& Hand() { return MalayRyHandCardsManager::Instance(); }

MalayRyData* Data() { return MalayRyDataUtil::mData(); }

// Starts from a copy of the current hooks, so entries not assigned below keep what they had. Most
// of the lambdas look the table data up at each call and do nothing when there is none, because
// the table can come and go after this one-time setup.
void InstallNet() {
    MalayRyNetSystem::Hooks net = MalayRyNetSystem::GetHooks();
    net.isInTutorial = [] { return MalayRyTutorialSeam::Get().Running(); };
    net.setTurnInfo = [](const game::Turn& turn) {
        if (MalayRyData* data = Data()) data->mTurn.SetTurnInfo(turn);
    };
    // The helper is put in the table data before the search runs, so code reached from the search
    // already sees the new one. The local pointer keeps it alive even if mHelper is replaced
    // meanwhile. False means no table or no hint.
    net.selfTurnHint = [](bool firstTurn) {
        MalayRyData* data = Data();
        if (!data) return false;
        auto helper = std::make_shared<SelfTurnHintHelper>();
        data->mHelper = helper;
        return helper->InitData(firstTurn);
    };
    // Same search with the helper that does not mark table groups; whether a hint was found is not
    // reported here.
    net.otherTurnHint = [](bool firstTurn) {
        MalayRyData* data = Data();
        if (!data) return;
        auto helper = std::make_shared<NoSelfTurnHintHelper>();
        data->mHelper = helper;
        helper->InitData(firstTurn);
    };
    net.pointTipPossible = [] { return MalayRyPointTiper::Instance().HasPossible(); };
    net.askFoldOperator = []() -> std::shared_ptr<IDiscardMidder> {
        return std::make_shared<MalayRyAskFlodOperatorMidder>();
    };
    // A new lap per call, from ids in seat order. The net system holds it and passes it back to
    // the three hooks below.
    net.makeRoundEnd = [](const std::vector<std::string>& ids) {
        return std::make_shared<MalayRyRoundEndMidder>(ids);
    };
    net.roundEndFold = [](MalayRyRoundEndMidder& lap, const std::string& id, game::S2CFold::FoldStatus status) {
        lap.Fresh(id, status);
    };
    net.roundEndCheck = [](MalayRyRoundEndMidder& lap, const std::string& id) { return lap.Check(id); };
    // Hides the marks by making CanShow false until the lap's NewCardsAniEnd.
    net.roundEndNewPass = [](MalayRyRoundEndMidder& lap) { lap.NewCardsAniBegin(); };
    net.removeHandCards = [](const std::vector<int32_t>& cards) {
        if (MalayRyData* data = Data()) data->mHandCard.RemoveLocalCards(cards);
    };
    net.confirmHand = [](const std::vector<int32_t>& cards) {
        if (MalayRyData* data = Data()) data->mHandCard.UpdateOrFreshServerCardsWhenSuccess(cards);
    };
    net.rollBackHand = [] {
        if (MalayRyData* data = Data()) data->mHandCard.UpdateOrFreshServerCardsWhenFail();
    };
    net.closeJokerPage = [] {
        // Read at call time, so a later MalayRyOutside::Set takes effect without installing again.
        if (const auto& close = MalayRyOutside::Get().closeJokerPage) close();
    };
    net.showTrusteeship = [](bool on) {
        const MalayRyData* data = Data();
        // Data, view and node may each be missing; the switch is then skipped.
        if (malayRy_view* view = data ? data->mView : nullptr; view && view->trusteeship_tr)
            view->trusteeship_tr->gameObject()->SetActive(on);
    };
    MalayRyNetSystem::SetHooks(std::move(net));
}

void InstallHints() {
    MalayRyHintHooks hints;
    // Here a hint or click becomes a real play: the strategies call this hook through Stick, and
    // the table data gets the item itself and not the shared pointer.
    hints.stickCards = [](const MalayRyItemPtr& item) {
        if (MalayRyData* data = Data(); data && item) data->StickCards(*item);
    };
    hints.freshHandCardsTips = [](const MalayRyKeyedItems& items) {
        // The tipper takes bare plays, so the keys are dropped; the order of first appearance is
        // kept.
        std::vector<MalayRyItemPtr> plays;
        plays.reserve(items.size());
        for (const auto& [key, item] : items) plays.push_back(item);
        MalayRyPointTiper::Instance().FreshHandCardsTips(plays);
    };
    MalayRyHintHelper::SetHooks(std::move(hints));
    // Filled by position: first the refresh of all tip points, then the one for given cards.
    // Swapping members in the hook struct means swapping them here.
    MalayRyPointTiper::SetHooks({[] { Hand().FreshAllHandCardsTipPoint(); },
                                 [](const std::vector<int32_t>& values) {
                                     // The list comes in const, so the hand manager is given a
                                     // local copy.
                                     std::vector<int32_t> cards = values;
                                     Hand().FreshHandCardsTipPoint(cards);
                                 }});
}

// The table buttons read the switches and the tutorial at each press, through
// `MalayRyOutside` and the tutorial's seam: the tutorial fills the seam later.
void InstallButtons() {
    // A maker and not an instance, so a new button system is built each time the maker is called.
    MalayRyEntryBase::SetButtonSystemMaker(
        []() -> std::unique_ptr<IMsg> { return SystemBase::Create<MalayRyBtnListenerSystem>(); });
}

void InstallSlots() {
    // A card without an object gives null, which the controller must accept.
    MalayRyTableGroupController::SetCardSource([](int32_t card) -> engine::RectTransform* {
        engine::GameObject* ob = MalayRyTableCardSingleGet::Instance().GetSingleCard(card, nullptr);
        return ob ? engine::RectTransform::Of(ob) : nullptr;
    });
    MalayRyTableGroupController::SetStickHandler([](int32_t slot) {
        // The tutorial hears of the press first, even when there is no strategy to run. Outside a
        // tutorial Trigger does nothing.
        MalayRyTutorialSeam::Get().Trigger();
        MalayRyData* data = Data();
        if (!data || !data->mCalc) return;
        // Held: a play may replace the strategy it runs in.
        std::shared_ptr<ICalcPossible> calc = data->mCalc;
        // mCalc decides what the press means: MalayRyClickCalcMidder plays the selected cards,
        // MalayRyHintCalcMidder the shown hint.
        calc->Calc(slot);
    });
    // Also by position: the running test, then the trigger. Both go through Get at each call, so
    // they follow a seam that is set later.
    MalayRyHandCardsManager::SetTutorialHooks({[] { return MalayRyTutorialSeam::Get().Running(); },
                                               [] { MalayRyTutorialSeam::Get().Trigger(); }});
}

}  // namespace

void MalayRyOutside::Set(MalayRyOutside outside) {
    ENGINE_SLOT_STATIC(MalayRyOutside, Set, outside);
    Outside() = std::move(outside);
}

const MalayRyOutside& MalayRyOutside::Get() {
    ENGINE_SLOT_STATIC(MalayRyOutside, Get);
    return Outside();
}

// Replaces the whole seam; a hook left empty in the new one is gone, not kept from the old.
void MalayRyTutorialSeam::Set(MalayRyTutorialSeam seam) {
    ENGINE_SLOT_STATIC(MalayRyTutorialSeam, Set, seam);
    Seam() = std::move(seam);
}

const MalayRyTutorialSeam& MalayRyTutorialSeam::Get() {
    ENGINE_SLOT_STATIC(MalayRyTutorialSeam, Get);
    return Seam();
}

// Calling an empty std::function throws, so the hook is tested first; an unfilled seam counts as
// no tutorial.
bool MalayRyTutorialSeam::Running() const {
    ENGINE_SLOT(MalayRyTutorialSeam, Running);
    return isInTutorial && isInTutorial();
}

// Does nothing unless the tutorial is running, so callers need no test of their own.
void MalayRyTutorialSeam::Trigger() const {
    ENGINE_SLOT(MalayRyTutorialSeam, Trigger);
    if (Running() && triggerTutorial) triggerTutorial();
}

// Takes the hooks by value because it completes them before storing them. The hooks installed at
// the end read MalayRyOutside and the tutorial seam when called, not now.
void InstallMalayRyTable(MalayRyOutside outside) {
    ENGINE_SLOT_STATIC(poke, InstallMalayRyTable, outside);
    using enter::eGameEntry;
    using enter::GameEntries;
    // Both entries share one maker and one starter; only the flag differs, false for Malay3 and
    // true for Malay4.
    GameEntries::Install(eGameEntry::Malay3, [] { return MalayRyEntryBase::Make(false); }, &MalayRyWeb::MakeStarter);
    GameEntries::Install(eGameEntry::Malay4, [] { return MalayRyEntryBase::Make(true); }, &MalayRyWeb::MakeStarter);
    malayRy_view::Register();
    // This hook and headPicture below are copied out while outside is still whole; after the move
    // into Set they could no longer be relied on.
    malayRy_view::SetRewardCheck(outside.canClaimReward);
    MalayRySettleViews::Register();
    MalayRySettleViews::SetPictureHook(outside.headPicture);
    // The default is filled in before Set so that closeJokerPage in the net hooks finds it; a
    // handler given by the caller wins.
    if (!outside.closeJokerPage) outside.closeJokerPage = [] { MalayRySelJokerPage::ResetOnTable(); };
    MalayRyOutside::Set(std::move(outside));
    InstallButtons();
    InstallNet();
    InstallHints();
    InstallSlots();
}

}  // namespace poke

// The Rummy 500 table's seams, filled once: its parts were built apart and
// meet here, with what the app hands in from above.
#include "client/rummy500/Rummy500Install.h"

#include <utility>
#include <vector>

#include "client/lobby/GameEntryBase.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/JokerSelectDetail.h"
#include "client/rummy500/RY500CardsGroupIntervalCalc.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500CardsGroup.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500DealingAni.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "client/rummy500/Ry500DesCalcMidder.h"
#include "client/rummy500/Ry500NorCalcMidder.h"
#include "client/rummy500/rummy500Detail_view.h"
#include "client/rummy500/rummy500_view.h"
#include "client/rummy500/ry500jiesuan_view.h"
#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

CardsControlManager& Fan() { return CardsControlManager::Instance(); }

// Returns the selection by value, so a caller's list does not change when the fan does.
std::vector<int32_t> Selected() { return Fan().GetSelectedCardsOrgDataList(); }

// The deal of the running round; a new one each deal.
std::unique_ptr<Rummy500DealingAni>& Deal() {
    // Kept in a static so that the end and dispose hooks reach the deal that the start hook made.
    static std::unique_ptr<Rummy500DealingAni> deal;
    return deal;
}

// Connects the table stages to the deal animation and the fan. The lambdas look up their objects
// when called, because at install time no table needs to exist.
void InstallStages(const Rummy500Outside& outside) {
    Rummy500StageHooks stages;
    stages.tutorialType = outside.tutorialType;
    stages.tutorialInitData = outside.tutorialInitData;
    stages.startDealing = [] {
        // Replaces the deal of the previous round, which is destroyed by the assignment.
        Deal() = std::make_unique<Rummy500DealingAni>();
        return Deal()->BeginAni({});
    };
    stages.endDealing = [] {
        // A stage may end without a deal having been started, for instance after fanDispose
        // dropped it.
        if (Deal()) Deal()->EndAni();
    };
    stages.fanInitialize = [] {
        // Set up first, then sorted, then laid out: the layout has to follow the sorted order.
        Fan().Initialize();
        Fan().Sort();
        Fan().RefreshCardList();
    };
    stages.fanDispose = [] {
        // The check avoids asking for the fan manager when there is none; the deal is dropped
        // either way.
        if (CardsControlManager::HasInstance()) Fan().Dispose();
        Deal().reset();
    };
    stages.closeSettleView = [] {
        if (Rummy500Data* data = Rummy500DataUtil::mData(); data && data->mSettleView) data->mSettleView->OnClickClose();
    };
    Rummy500StageHooks::Set(std::move(stages));
}

// Gives the buttons their settings and tutorial calls from outside, and the fan and joker panel
// from this table. The hooks are collected in one object and handed over in a single call.
void InstallButtons(const Rummy500Outside& outside) {
    Rummy500BtnListenerSystem::Hooks btns;
    btns.getSound = outside.getSound;
    btns.setSound = outside.setSound;
    btns.getVibration = outside.getVibration;
    btns.setVibration = outside.setVibration;
    btns.isInTutorial = outside.isInTutorial;
    btns.hasClickTarget = outside.hasClickTarget;
    btns.clearClickTarget = outside.clearClickTarget;
    btns.triggerTutorial = outside.triggerTutorial;
    btns.selectedCards = &Selected;
    btns.sortHand = [] {
        Fan().Sort();
        // Sorting is followed by a layout here as well, so the cards move to their new order.
        Fan().RefreshCardList();
    };
    btns.rstFan = [] { Fan().RstData(); };
    btns.pileTakeCard = [](const ICalcMidder* step) { return CardsControlManager::TakenPileCard(step); };
    // Looks up the view at each click and does nothing while the view or its joker node is
    // missing. The panel starts from the joker choice held in RummySeleData.
    btns.openJokerPanel = [] {
        rummy500_view* view = rummy500_view::mIns();
        if (!view || !view->jokerChose_tr) return;
        if (JokerSelectDetail* panel = JokerSelectDetail::Get(view->jokerChose_tr->gameObject()))
            panel->InitData(RummySeleData::Instance().mChooseJoker);
    };
    btns.closeJokerPanel = [] {
        rummy500_view* view = rummy500_view::mIns();
        if (!view || !view->jokerChose_tr) return;
        if (JokerSelectDetail* panel = JokerSelectDetail::Get(view->jokerChose_tr->gameObject())) panel->Dispose();
    };
    btns.openHelpPage = outside.openHelpPage;
    Rummy500BtnListenerSystem::SetHooks(std::move(btns));
    Rummy500ExtensionSystem::SetHooks({outside.vibrate});
}

void InstallHand() {
    Rummy500DiscardSystem::SetHandFan({&Selected, [] { Fan().RefreshCardList(); }});
    // Starts with empty tutorial hooks. InstallRummy500Table sets the real ones at its end, so
    // that call has to stay after InstallHand or it would be undone.
    CardsControlManager::SetTutorialHooks({});
}

// Fills two sets of hooks: one for the table refreshers, one for the meld slots. Both move cards
// through CardController but differ in what their callbacks receive.
void InstallMelds(const Rummy500Outside& outside) {
    Rummy500FreshHooks fresh;
    fresh.meldSlot = [](engine::GameObject* node) -> IRummy500MeldSlot* { return Rummy500CardsGroup::Get(node); };
    fresh.refreshCardList = [] { Fan().RefreshCardList(); };
    // Position and rotation are results, written into the caller's variables.
    fresh.fanSlot = [](int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot) {
        Fan().GetOrgPosAndRot(index, count, pos, rot);
    };
    fresh.rstFan = [] { Fan().RstData(); };
    fresh.flyCard = [](engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                       int32_t index, std::function<void(int32_t)> done) {
        if (CardController* c = CardController::Get(card)) {
            c->UpdateCardTransformByWorldCoord(pos, scale, rot, duration, index, std::move(done));
        } else if (done) {
            // A card without a controller counts as arrived at once, with its index. Code that
            // waits for a certain index still gets it: in a hand of 13, card 12 triggers the final
            // layout even if it could not fly.
            done(index);
        }
    };
    Rummy500FreshHooks::Set(std::move(fresh));

    Rummy500CardsGroup::Hooks slots;
    slots.interval = [](int32_t index, int32_t count, float frameWidth, float cardWidth) {
        // A new calculator for each call, so no frame or card width carries over from another
        // slot. Only the x part of its result is used as the interval.
        RY500CardsGroupIntervalCalc calc;
        calc.InitData(frameWidth, cardWidth);
        return calc.Calc(index, count).x;
    };
    slots.move = [](engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                    std::function<void()> arrived) {
        if (CardController* c = CardController::Get(card)) {
            // Meld slots have no use for an index, so 0 is passed and the wrapper drops it before
            // calling arrived.
            c->UpdateCardTransformByWorldCoord(pos, scale, rot, duration, 0,
                                               [arrived = std::move(arrived)](int32_t) {
                                                   if (arrived) arrived();
                                               });
        } else if (arrived) {
            arrived();
        }
    };
    // Read at each call, so a card width the fan sets later is picked up.
    slots.cardWidth = [] { return Fan().mCardWidth; };
    slots.selectedCards = &Selected;
    slots.isInTutorial = outside.isInTutorial;
    slots.triggerTutorial = outside.triggerTutorial;
    Rummy500CardsGroup::SetHooks(std::move(slots));
}

void InstallNet(const Rummy500Outside& outside) {
    // Starts from the hooks already set and replaces only those below, so others filled elsewhere
    // are kept. The other installers here begin with empty ones.
    Rummy500NetSystem::Hooks net = Rummy500NetSystem::GetHooks();
    net.isInTutorial = outside.isInTutorial;
    net.triggerTutorial = outside.triggerTutorial;
    net.releaseTutorialData = outside.releaseTutorialData;
    net.tutorialServer = outside.tutorialServer;
    net.resetHandFan = [] { Fan().RstData(); };
    // Each call makes a new step object, so no choice from an earlier step is carried into the
    // next; pileStep also ties its step to the given pile card.
    net.normalStep = []() -> std::shared_ptr<ICalcMidder> { return std::make_shared<Ry500NorCalcMidder>(); };
    net.pileStep = [](int32_t card) -> std::shared_ptr<ICalcMidder> { return std::make_shared<Ry500DesCalcMidder>(card); };
    net.setThrowCards = [](const std::vector<int32_t>& pile) { RummyThrowCardData::Instance().SetThrowCards(pile); };
    net.setSelectCard = [](int32_t card) { RummyThrowCardData::Instance().SetSelelctCard(card); };
    // These read or clear the views' static flags at call time, so the net system can ask without
    // including the views.
    net.isDetailOpen = [] { return rummy500Detail_view::isOpenRummy500Detail; };
    net.isMatchResultOpen = [] { return RummyTowJiesuanResult_view::isOpen; };
    net.clearMatchResultOpen = [] { RummyTowJiesuanResult_view::isOpen = false; };
    Rummy500NetSystem::SetHooks(std::move(net));
}

}  // namespace

// Takes the outside calls by value and passes them on by const reference, because several
// installers copy the same ones, such as isInTutorial. Moving a member out in one of them would
// leave it empty for the next.
void InstallRummy500Table(Rummy500Outside outside) {
    ENGINE_SLOT_STATIC(poke, InstallRummy500Table, outside);
    using enter::eGameEntry;
    using enter::GameEntries;
    // Registers factories, not entries: an entry object is made only when the factory is called.
    GameEntries::Install(eGameEntry::Rummy500, [] { return std::make_unique<Rummy500Entry>(); });
    GameEntries::Install(eGameEntry::Rummy500Tow, [] { return std::make_unique<Rummy500TowEntry>(); });
    Rummy500EntryBase::SetWifiMaker(outside.wifi);
    // The table view, the round board, the match result and the score history.
    rummy500_view::Register();
    Rummy500BoardViews::Register();
    Rummy500BoardViews::SetHooks({outside.isInTutorial, outside.headImage});
    rummy500_view::SetRewardCheck(outside.canClaimReward);
    Rummy500PlayerSystem::SetTutorialCheck(outside.isInTutorial);
    InstallStages(outside);
    InstallButtons(outside);
    InstallHand();
    InstallMelds(outside);
    InstallNet(outside);
    // Must follow InstallHand, which sets these hooks to empty.
    CardsControlManager::SetTutorialHooks({outside.isInTutorial, outside.triggerTutorial});
}

}  // namespace poke

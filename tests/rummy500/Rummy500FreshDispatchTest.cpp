// The refresh dispatcher: each slot to its refresher, the table melds' blink
// and layout posts turned into UI data, the joker choice, the deal's end and
// game over, and the seats' trusteeship marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500DeskCardsGroupsFre.h"
#include "client/rummy500/Rummy500DiscardAreaFre.h"
#include "client/rummy500/Rummy500DiscardFre.h"
#include "client/rummy500/Rummy500HandCardsAddFre.h"
#include "client/rummy500/Rummy500RankInfoUpdateFre.h"
#include "client/rummy500/Rummy500RstStateFre.h"
#include "client/rummy500/Rummy500TableRemainCardsFre.h"
#include "client/rummy500/Rummy500TipGroupResultFre.h"
#include "client/rummy500/Rummy500TipPickCardFre.h"
#include "client/rummy500/Rummy500TipsCardsGroupsFre.h"
#include "tests/rummy500/Rummy500FreshFixture.h"

namespace poke::test {
namespace {

// A refresher that notes its calls into one shared log: "F3" is Fresh of slot 3.
struct NotedFre : IUIFre {
    int slot;
    // Not owned. It points at the test's calls member, which outlives the refreshers because
    // TearDown destroys the dispatcher before the test object goes away.
    std::vector<std::string>* log;
    NotedFre(int s, std::vector<std::string>* l) : slot(s), log(l) {}
    void Fresh() override { log->push_back("F" + std::to_string(slot)); }
    // R marks a forced refresh and D a dispose, so one list shows which method ran, in which slot
    // and in what order.
    void ForceFresh() override { log->push_back("R" + std::to_string(slot)); }
    void Dispose() override { log->push_back("D" + std::to_string(slot)); }
};

class Dispatch : public Rummy500FreshScene {
protected:
    std::vector<std::string> calls;
    // Swaps the real refreshers for noting ones, and the registry takes ownership of them. Tests
    // of real behaviour leave this call out.
    void NoteEverySlot() {
        for (int i = 0; i < Rummy500FuncUi::kSlots; ++i)
            fresh->mModual().SetUi(i, std::make_unique<NotedFre>(i, &calls));
    }
};

TEST_F(Dispatch, EachSlotRunsItsOwnRefresherAndNoOtherSlotRunsAnything) {
    NoteEverySlot();
    for (int i = 0; i < Rummy500FuncUi::kSlots; ++i) {
        calls.clear();
        FreshUi(static_cast<eRummy500UI>(i));
        // Three posts per slot give F, R, F: a refresh by enum, a forced one by enum and a refresh
        // by plain int. Comparing the whole list also shows that no other slot ran.
        Post(eMsg::eForceFreshUI, static_cast<eRummy500UI>(i));
        // A script names the slot by its number.
        Post(eMsg::eFreshUI, i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(calls, (std::vector<std::string>{"F" + n, "R" + n, "F" + n}));
    }
    calls.clear();
    // With ten slots, 0 to 9, the value 10 is the first one past the end. Bad numbers are posted
    // both as enum and as int, because the two payload types are read separately.
    for (int bad : {-1, 10, 18}) {
        Post(eMsg::eFreshUI, static_cast<eRummy500UI>(bad));
        Post(eMsg::eForceFreshUI, bad);
    }
    // A post without a payload and one with a string are ignored as well; the text "3" is not
    // turned into slot 3.
    Post(eMsg::eFreshUI);
    Post(eMsg::eFreshUI, std::string("3"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatch, TheRegistryHoldsTheTenRefreshersBySlot) {
    // The position in this list is the slot number, so its order must match eRummy500UI: a
    // refresher in the wrong place would answer another slot's messages.
    const std::vector<const std::type_info*> kinds = {
        &typeid(Rummy500DiscardAreaFre),     &typeid(Rummy500TipsCardsGroupsFre), &typeid(Rummy500DeskCardsGroupsFre),
        &typeid(Rummy500HandCardsAddFre),    &typeid(Rummy500DiscardFre),         &typeid(Rummy500TableRemainCardsFre),
        &typeid(Rummy500RstStateFre),        &typeid(Rummy500TipPickCardFre),     &typeid(Rummy500TipGroupResultFre),
        &typeid(Rummy500RankInfoUpdateFre)};
    Rummy500FuncUi& registry = fresh->mModual();
    EXPECT_EQ(registry.GetUiModuleEleCount(), 10);
    for (int i = 0; i < 10; ++i) {
        IUIFre* fre = registry.GetUiModule(i);
        ASSERT_NE(fre, nullptr) << i;
        // Dereferencing the pointer makes typeid report the object's real class instead of the
        // IUIFre interface.
        EXPECT_EQ(typeid(*fre), *kinds[static_cast<size_t>(i)]) << i;
    }
    // Each call must return the same registry. A new one would lose the state that refreshers keep
    // between posts.
    EXPECT_EQ(&fresh->mModual(), &registry);
}

TEST_F(Dispatch, TheDealsEndDisposesInSlotOrderAndGameOverEndsTheDispatcher) {
    NoteEverySlot();
    // Subscribed after the dispatcher, so it sees a message only if the dispatcher passes it on.
    TableBus later({eMsg::eFreshUI, eMsg::eRY500SingleGameEnd, eMsg::eGameOver});
    Post(eMsg::eRY500SingleGameEnd);
    const std::vector<std::string> disposed = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};
    EXPECT_EQ(calls, disposed);
    // The same refreshers serve the next deal.
    calls.clear();
    // The reset slot is number 6, hence F6. Disposing at a deal's end leaves the refreshers
    // registered and usable.
    FreshUi(eRummy500UI::eRstState);
    EXPECT_EQ(calls, std::vector<std::string>{"F6"});

    calls.clear();
    Post(eMsg::eGameOver);
    EXPECT_EQ(calls, disposed);
    calls.clear();
    // After the game is over neither a refresh nor another deal's end reaches the refreshers.
    FreshUi(eRummy500UI::eRstState);
    Post(eMsg::eRY500SingleGameEnd);
    EXPECT_TRUE(calls.empty());
    // Nothing was kept from later subscribers.
    EXPECT_EQ(later.mPosts.size(), 5u);
}

TEST_F(Dispatch, OldDataIsForgottenWithoutDisposingAndTheNextUseBuildsNewRefreshers) {
    NoteEverySlot();
    // The noting refreshers are dropped with no D in the log, so whatever they still hold is not
    // cleaned up by this message.
    Post(eMsg::eClearOldData);
    FreshUi(eRummy500UI::eDiscardArea);
    EXPECT_TRUE(calls.empty());
    // The cast tells a rebuilt refresher from a noting one: slot 3 holds the real class again.
    EXPECT_NE(dynamic_cast<Rummy500HandCardsAddFre*>(fresh->mModual().GetUiModule(3)), nullptr);
}

TEST_F(Dispatch, TheJokerCheckOpensTheJokerChoice) {
    TableBus bus({eMsg::eOpenJokerSelectUi});
    Post(eMsg::eCheckJokerFixCard);
    EXPECT_EQ(bus.Of(eMsg::eOpenJokerSelectUi).size(), 1u);
}

// The blinks of the table melds' answer, through the blink refresher.
TEST_F(Dispatch, TheNewMeldBlinksWhereTheNextMeldWouldLie) {
    // maxIds is the highest slot in use, with -1 for an empty table; answer is the list of slots
    // as posted, and blinking is what must blink after it.
    struct Case {
        int32_t maxIds;
        std::vector<int32_t> answer;
        std::vector<int32_t> blinking;
    };
    // Slot 18 in an answer stands for a new meld and is moved to the highest used slot plus one:
    // -1 gives 0, 17 gives 18, and 3 turns {1, 18} into {1, 4}. The empty answer comes last, when
    // the slots of the case before it are still blinking, and has to stop them all.
    const Case cases[] = {
        {-1, {18}, {0}},
        {17, {18}, {18}},
        {3, {1, 18}, {1, 4}},
        {3, {}, {}},
    };
    for (const auto& c : cases) {
        data->mTableGroupData->mMaxIds = c.maxIds;
        // std::any matches exact types, so the payload is spelled out as a pointer to a const
        // vector; a pointer to a non-const one would be a different payload.
        Post(eMsg::eTableHintBlink, static_cast<const std::vector<int32_t>*>(&c.answer));
        std::vector<int32_t> on;
        // Before the first layout a node may have no slot component; such a slot counts as not
        // blinking.
        for (int32_t s = 0; s <= 18; ++s)
            if (NotedMeldSlot* slot = Slot(s); slot && slot->blinking) on.push_back(s);
        EXPECT_EQ(on, c.blinking) << "highest slot " << c.maxIds;
        for (int32_t s : on) EXPECT_EQ(Slot(s)->blinkTime, -1.f);
        // The refresher must take every queued entry, or the next answer would be handled together
        // with this one.
        EXPECT_TRUE(data->mUiData.GetTipsDeskGroupsDataList().empty());
    }
}

TEST_F(Dispatch, AStoppedBlinkOfAnEmptySlotDisposesItAndALaidMeldKeepsIts) {
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("5H 6H 7H"), "rival");
    // Slot 0 is the highest in use, so the 18 becomes slot 1, which holds no cards.
    const std::vector<int32_t> answer = {0, 18};
    Post(eMsg::eTableHintBlink, &answer);
    ASSERT_TRUE(Slot(0)->blinking && Slot(1)->blinking);
    // A baseline instead of a fixed number, as only the change caused by the stopped blink
    // matters.
    const int laidDisposes = Slot(0)->disposes;
    const std::vector<int32_t> none;
    Post(eMsg::eTableHintBlink, &none);
    EXPECT_FALSE(Slot(0)->blinking);
    EXPECT_FALSE(Slot(1)->blinking);
    EXPECT_EQ(Slot(0)->disposes, laidDisposes);
    // The noted slot 1 was never laid and reports itself empty, so stopping its blink also
    // disposes it, once.
    EXPECT_EQ(Slot(1)->disposes, 1);
}

TEST_F(Dispatch, AMeldTakesItsCardsFromTheHandOnlyWhileThePlayerMayAct) {
    struct Case {
        const char* who;
        bool ownTurn, drawn, handGives;
    };
    // Only the first row may change the hand. The second is the own turn before drawing, the third
    // a rival's meld with the same cards; in both the hand keeps all five.
    const Case cases[] = {
        {kSelf, true, true, true},
        {kSelf, true, false, false},
        {"rival", false, false, false},
    };
    for (const auto& c : cases) {
        TableBus bus({eMsg::eHintBtnActive});
        // Empties the table so that each case lays slot 0 as a new meld.
        data->mTableGroupData->RstData();
        data->mHandCardsData.SetDealCards(Cards("5H 6H 7H 9C KD"));
        // A reference into the live data: the writes below are what the code under test reads.
        auto& flags = data->mExData.mHintActiveData();
        flags._isOwnTurn = c.ownTurn;
        flags._isPickCard = c.drawn;
        // Set beforehand so that its fall to false shows that the changed hand needs its hints
        // worked out again.
        flags._isCalcFinish = true;
        fanRefreshes = 0;
        data->mTableGroupData->AddOrFreshServerGroup(0, Cards("5H 6H 7H"), c.who);
        // 5H 6H 7H 9C KD without the melded 5H 6H 7H leaves 9C KD.
        EXPECT_EQ(Names(*data->mHandCardsData.mClientCards),
                  Names(c.handGives ? Cards("9C KD") : Cards("5H 6H 7H 9C KD")))
            << c.who << c.drawn;
        EXPECT_EQ(flags._isCalcFinish, !c.handGives);
        EXPECT_EQ(bus.Of(eMsg::eHintBtnActive).size(), c.handGives ? 1u : 0u);
        EXPECT_GE(fanRefreshes, c.handGives ? 1 : 0);
        // The meld is laid out in every case; only the effect on the hand depends on who acts and
        // when.
        EXPECT_EQ(Slot(0)->laid.back(), Cards("5H 6H 7H"));
    }
}

TEST_F(Dispatch, AnEmptiedSlotIsLaidOutWithoutCards) {
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("5H 6H 7H"), "rival");
    data->mTableGroupData->AddOrFreshServerGroup(1, Cards("9D 9S 9C"), "rival");
    data->mTableGroupData->AddOrFreshServerGroup(1, {}, "rival");
    ASSERT_EQ(Slot(1)->laid.size(), 2u);
    // nullopt is how the noted slot records a null card pointer, so the emptied meld arrives as
    // null and not as an empty list.
    EXPECT_EQ(Slot(1)->laid.back(), std::nullopt);
    EXPECT_TRUE(data->mUiData.GetDeskGroupsDataList().empty());
}

TEST_F(Dispatch, TrusteeshipMarksFollowTheServerForTheOwnSeatAndASeenRival) {
    engine::GameObject* head = SeatRival();
    engine::GameObject* robot = head->Find("robot");
    // Builds the server's record for one player; the state is the mark's wanted visibility.
    auto change = [](const std::string& id, bool on) {
        game::S2CChangeTrusteeShip c;
        c.set_roleid(id);
        c.set_state(on);
        return c;
    };
    // The own seat's mark is a node of the view, a rival's is the "robot" child of its head. The
    // steps alternate between the two to show that a change to one leaves the other as it was.
    Post(eMsg::eRefTrusteeshipState, change(kSelf, true));
    EXPECT_TRUE(view->trusteeship_tr->gameObject()->activeSelf());
    Post(eMsg::eRefTrusteeshipState, change("rival", true));
    EXPECT_TRUE(robot->activeSelf());
    Post(eMsg::eRefTrusteeshipState, change(kSelf, false));
    EXPECT_FALSE(view->trusteeship_tr->gameObject()->activeSelf());
    EXPECT_TRUE(robot->activeSelf());
    // The handler posts its record by pointer.
    const auto off = change("rival", false);
    // Both forms of payload are accepted, the record itself and a pointer to it. The pointed-to
    // record has to live until the post returns, which this local does.
    Post(eMsg::eRefTrusteeshipState, &off);
    EXPECT_FALSE(robot->activeSelf());
    // No head, no record: nothing changes.
    Post(eMsg::eRefTrusteeshipState, change("stranger", true));
    Post(eMsg::eRefTrusteeshipState);
    EXPECT_FALSE(robot->activeSelf());
    EXPECT_FALSE(view->trusteeship_tr->gameObject()->activeSelf());
}

TEST_F(Dispatch, TheDealSetsEveryMarkAndOnlyTheMatchModeKeepsThePreviousGamesRecords) {
    engine::GameObject* robot = SeatRival()->Find("robot");
    for (PlayMethodType mode : {Play_Rummy500, Play_Rummy500Tow}) {
        GameLobby::Instance().mCurChooseGameType = mode;
        game::S2CChangeTrusteeShip kept;
        kept.set_roleid("rival");
        kept.set_state(true);
        // The one kept record is the rival's. In match mode it survives the deal's start and
        // switches its mark on; in the other mode the list is emptied and the mark stays off.
        data->trusteeShipList = {kept};
        robot->SetActive(false);
        // Switched on beforehand: with no record for the own seat, the start of the deal must turn
        // it off in both modes.
        view->trusteeship_tr->gameObject()->SetActive(true);
        Post(eMsg::eGameBegin);
        const bool match = mode == Play_Rummy500Tow;
        EXPECT_EQ(robot->activeSelf(), match) << mode;
        EXPECT_EQ(data->trusteeShipList.size(), match ? 1u : 0u) << mode;
        EXPECT_FALSE(view->trusteeship_tr->gameObject()->activeSelf()) << mode;
    }
}

}  // namespace
}  // namespace poke::test

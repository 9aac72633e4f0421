/*
 * Covers the state of one table: its place in the global registry, the hints, trusteeship, the
 * round reset, typed child nodes and seat positions. The tests enter a table of their own as the
 * player me, change its state through messages or direct writes, and read it back through the
 * queries. Cases in a loop share one data object, so a case either rebuilds what it needs or
 * builds on the step before it.
 */
#include <gtest/gtest.h>

#include "client/cards/RummyEmptyLinked.h"
#include "client/core/GlobalData.h"
#include "client/rummy500/Rummy500Data.h"
#include "tests/rummy500/Rummy500Fixture.h"

namespace poke {
namespace {

using test::Cards;
using test::EnterTable;
using test::Seat;

TEST(Rummy500Data, ATableIsRegisteredUnderItsKeyAndTheNextReplacesIt) {
    EXPECT_EQ(Rummy500DataUtil::mData(), nullptr);
    auto first = EnterTable();
    ASSERT_EQ(Rummy500DataUtil::mData(), first.get());
    EXPECT_EQ(first->getGlobalDataKey(), 11);
    EXPECT_EQ(first->mSelfId, "me");
    EXPECT_EQ(first->mSelfPlayerPos, -1);
    EXPECT_TRUE(first->mIsRoundReady);
    EXPECT_EQ(first->mNewGroupFlag, 18);
    EXPECT_EQ(first->mOutRangeNum, 9);
    ASSERT_TRUE(first->mTableGroupData);
    EXPECT_EQ(first->mTableGroupData->mMaxIds, -1);
    // Slot 18, the one named by mNewGroupFlag, holds a placeholder for a meld that does not exist
    // yet, so its type is checked and not its cards.
    EXPECT_NE(dynamic_cast<RummyEmptyLinked*>((*first->mTableGroupData->mLinks)[18].get()), nullptr);

    std::weak_ptr<Rummy500Data> gone = first;
    // The registry still holds the first table here. Entering the second must release that
    // reference, which the expired weak pointer proves.
    first.reset();
    auto second = EnterTable();
    EXPECT_EQ(Rummy500DataUtil::mData(), second.get());
    EXPECT_TRUE(gone.expired());
    // Leaving clears the cache; the registry's object is found again.
    second->mIsInGame = false;
    Rummy500DataUtil::ClearData();
    EXPECT_EQ(Rummy500DataUtil::mData(), second.get());
}

TEST(Rummy500Data, RemoveHintDataDropsOnlyTheHintWithTheSameCards) {
    struct Case {
        std::vector<const char*> hints;
        const char* removed;
        std::vector<const char*> left;
    } cases[] = {
        {{"3C 4C 5C", "9D 9S 9H"}, "9D 9S 9H", {"3C 4C 5C"}},
        // Same size, other cards: nothing goes.
        {{"3C 4C 5C", "9D 9S 9H"}, "3C 4C 6C", {"3C 4C 5C", "9D 9S 9H"}},
        // Order does not matter, size does.
        {{"3C 4C 5C", "3C 4C 5C 6C"}, "6C 5C 4C 3C", {"3C 4C 5C"}},
        {{"3C 4C 5C"}, "3C 4C", {"3C 4C 5C"}},
    };
    auto data = EnterTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        // The call under test removes from this list, so each case needs a fresh one.
        data->mHintData = std::make_shared<CardLists>();
        for (const char* h : c.hints) {
            CardList list = ListPool<int32_t>::Get();
            *list = Cards(h);
            data->mHintData->push_back(std::move(list));
        }
        // In the third case the four cards match the second hint in another order, while 3C 4C 5C
        // is merely contained in them and stays.
        data->RemoveHintData(Cards(c.removed));
        ASSERT_EQ(data->mHintData->size(), c.left.size());
        for (size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(*(*data->mHintData)[i], Cards(c.left[i]));
    }
    data->mHintData.reset();
    data->RemoveHintData(Cards("3C 4C 5C"));  // no hints yet: nothing to do
}

TEST(Rummy500Data, TheTrusteeshipListHoldsOneEntryPerRoleInTrusteeship) {
    auto data = EnterTable();
    auto change = [&](const char* id, bool on) {
        game::S2CChangeTrusteeShip msg;
        msg.set_roleid(id);
        msg.set_state(on);
        data->RefPlayerIsTrusteeship(msg);
    };
    struct Step {
        const char* id;
        bool on;
        size_t entries;
        bool rivalIn;
    } steps[] = {
        {"ghost", false, 0, false},  // off for a role never listed
        {"rival", true, 1, true},
        {"rival", true, 1, true},  // a second on adds nothing
        {"rival", false, 0, false},
    };
    for (const auto& s : steps) {
        // The steps run on one list, so each count depends on the step before: 0, 1, 1, 0.
        change(s.id, s.on);
        EXPECT_EQ(data->trusteeShipList.size(), s.entries) << s.id << " " << s.on;
        EXPECT_EQ(data->GetPlayerIsTrusteeship("rival"), s.rivalIn);
    }

    // The seated records decide; an unseated role's entry stays.
    change("gone", true);
    data->mPlayers.AddOrFreshPlayer(Seat("me", 0));
    data->mPlayers.AddOrFreshPlayer(Seat("rival", 1, true));
    data->mPlayers.AddOrFreshPlayer(Seat("calm", 2));
    // calm gets on the list although its seat record says no, and rival's record says yes without
    // a list entry, so the initialisation has to correct both.
    change("calm", true);
    data->mPlayers.FreshPlayerPos(Seat("me", 0));
    data->mPlayers.FreshPlayerPos(Seat("rival", 1));
    data->mPlayers.FreshPlayerPos(Seat("calm", 2));
    // Run twice to show that no second entry is added: rival and the unseated gone make two.
    data->InitPlayerIsTrusteeship();
    data->InitPlayerIsTrusteeship();
    EXPECT_EQ(data->trusteeShipList.size(), 2u);
    EXPECT_TRUE(data->GetPlayerIsTrusteeship("rival"));
    EXPECT_TRUE(data->GetPlayerIsTrusteeship("gone"));
    EXPECT_FALSE(data->GetPlayerIsTrusteeship("calm"));
}

TEST(Rummy500Data, TheHintButtonNeedsHintsTheOwnTurnTheDrawAndAFinishedSearch) {
    struct Case {
        bool hints, own, picked, finished, canHint, canOperate, canPack;
    } cases[] = {
        {true, true, true, true, true, true, false},
        {true, true, true, false, false, true, false},  // the search still runs
        {true, false, true, true, false, false, false},  // not the own turn
        {true, true, false, true, false, false, true},  // before the draw
        {false, true, true, true, false, true, false},  // no hint found
    };
    auto data = EnterTable();
    for (const auto& c : cases) {
        data->mHintData = std::make_shared<CardLists>();
        if (c.hints) {
            CardList list = ListPool<int32_t>::Get();
            *list = Cards("3C 4C 5C");
            data->mHintData->push_back(std::move(list));
        }
        // Taken by reference, so the writes below reach the data that the three queries read.
        HintActiveData& flags = data->mExData.mHintActiveData();
        flags._isOwnTurn = c.own;
        flags._isPickCard = c.picked;
        flags._isCalcFinish = c.finished;
        // A hint needs all four conditions. Operating needs the own turn after the draw and
        // packing the own turn before it, so no case allows both.
        EXPECT_EQ(data->mExData.CanBeHint(), c.canHint);
        EXPECT_EQ(data->IsCanBeOperator(), c.canOperate);
        EXPECT_EQ(data->IsCanBePack(), c.canPack);
    }
}

TEST(Rummy500Data, TheRoundResetKeepsTheNewMeldSlotTheTurnAndTheFlags) {
    auto data = EnterTable();
    TableGroupData& table = *data->mTableGroupData;
    const char* melds[] = {"3C 4C 5C", "9D 9S 9H", "JS QS KS", "2H 3H 4H", "7D 7C 7S", "AD 2D 3D"};
    for (int g = 0; g < 6; ++g) table.AddOrFreshServerGroup(g, Cards(melds[g]), "rival");
    // mMaxIds is the highest used index and not a count: six melds in slots 0 to 5 give 5, and an
    // empty table gives -1.
    ASSERT_EQ(table.mMaxIds, 5);
    data->mHandCardsData.SetDealCards(Cards("5H 6H 7H"));
    data->mDisCardsData.AddOrFreshServerCardsSingle(Cards("KD"), "-1");
    data->mTableRemainCardsNum = 30;
    data->mIsPlayStage = true;
    data->IsBeginGame = true;
    game::TurnPersianRummy turn;
    turn.set_id("me");
    data->mTurn.SetTurnInfo(turn);
    data->mExData.mHintActiveData()._isOwnTurn = true;
    data->mRummy500TowData.mIsBigSettle = true;
    data->mPlayers.AddOrFreshPlayer(Seat("me", 0));

    data->RstData();
    EXPECT_EQ(table.mMaxIds, -1);
    // Slots 0 to 17 must be empty again, but slot 18 has to keep its placeholder, or no new meld
    // could be offered in the next round.
    for (int g = 0; g < 18; ++g) EXPECT_EQ((*table.mLinks)[static_cast<size_t>(g)], nullptr) << g;
    EXPECT_NE(dynamic_cast<RummyEmptyLinked*>((*table.mLinks)[18].get()), nullptr);
    EXPECT_TRUE(data->mHandCardsData.mClientCards->empty());
    EXPECT_TRUE(data->mDisCardsData.mClientCards.empty());
    EXPECT_EQ(data->mTableRemainCardsNum, 0);
    EXPECT_FALSE(data->mIsPlayStage);
    EXPECT_FALSE(data->mRummy500TowData.mIsBigSettle);
    EXPECT_EQ(data->mPlayers.GetPlayerById("me"), nullptr);
    // What the next round still needs is untouched.
    EXPECT_TRUE(data->IsBeginGame);
    EXPECT_TRUE(data->mTurn.mIsMyTurn);
    EXPECT_TRUE(data->mExData.mHintActiveData()._isOwnTurn);

    // The new meld can still be offered, and is all that is.
    test::TableBus bus({eMsg::eTableHintBlink});
    // 5H 6H 7H is a run by itself and no other meld is left to extend, so slot 18 is the one slot
    // offered.
    const auto selection = Cards("5H 6H 7H");
    table.CalcTable(&selection);
    ASSERT_EQ(bus.Of(eMsg::eTableHintBlink).size(), 1u);
    EXPECT_EQ(bus.Of(eMsg::eTableHintBlink)[0].slots, std::vector<int32_t>{18});
}

// These two differ in nothing but their type, so a lookup can tell them apart by that alone.
struct Note : IRummy500Data {};
struct OtherNote : IRummy500Data {};

TEST(Rummy500Data, ChildNodesAreFoundByType) {
    auto data = EnterTable();
    // A null node is refused with 1; a stored one gives 0.
    EXPECT_EQ(data->AddData(nullptr), 1);
    EXPECT_EQ(data->GetData<Note>(), nullptr);
    auto a = std::make_shared<Note>();
    auto b = std::make_shared<OtherNote>();
    auto c = std::make_shared<Note>();
    for (const auto& n : std::vector<std::shared_ptr<IRummy500Data>>{a, b, c}) EXPECT_EQ(data->AddData(n), 0);
    // Two nodes match, and the one added first is returned.
    EXPECT_EQ(data->GetData<Note>(), a);
    // The bag starts with a foreign node to show that it is cleared before a and c go in, in the
    // order they were added.
    std::vector<std::shared_ptr<Note>> bag{std::make_shared<Note>()};
    EXPECT_EQ(data->GetDatas<Note>(&bag), 0);
    EXPECT_EQ(bag, (std::vector<std::shared_ptr<Note>>{a, c}));
    EXPECT_EQ(data->GetDatas<Note>(nullptr), 1);
}

TEST(Rummy500Player, SlotsCountOnFromTheOwnSeatOnceItIsKnown) {
    auto data = EnterTable();
    Rummy500Player& players = data->mPlayers;
    players.AddOrFreshPlayer(Seat("rival", 3));
    // Before the own record exists no slot can be worked out, and none is stored.
    EXPECT_EQ(players.TrnsltRltnPos(3), -1);
    // This refresh comes too early: the record stays, but its position remains -1 and the list of
    // placed players stays empty.
    players.FreshPlayerPos(Seat("rival", 3));
    EXPECT_TRUE(players.GetPlayers().empty());
    EXPECT_EQ(players.GetPlayerById("rival")->mPos, -1);

    players.AddOrFreshPlayer(Seat("me", 2));
    // With the own seat at 2 the expected slots follow (seat - 2 + 4) % 4, so seat 3 gives 1 and
    // seat 0 wraps round to 2.
    struct Case {
        int32_t serverSeat, slot;
    } cases[] = {{2, 0}, {3, 1}, {0, 2}, {1, 3}};
    for (const auto& c : cases) EXPECT_EQ(players.TrnsltRltnPos(c.serverSeat), c.slot) << c.serverSeat;

    // Positions are stored on refresh, so rival's has to be refreshed again now that the own seat
    // is known.
    players.FreshPlayerPos(Seat("me", 2));
    players.FreshPlayerPos(Seat("rival", 3));
    EXPECT_EQ(data->getPosIndex("rival"), 1);
    EXPECT_EQ(data->getPosIndex("me"), 0);
    EXPECT_EQ(data->getPosIndex("ghost"), -1);
    // The lookup goes by slot and not by server seat: rival sits on 3 and is found under 1.
    EXPECT_EQ(players.GetPlayerByPos(1), players.GetPlayerById("rival"));
    // No heads yet: no head object.
    EXPECT_FALSE(data->GetHeadObjByRoleId("rival"));
}

}  // namespace
}  // namespace poke

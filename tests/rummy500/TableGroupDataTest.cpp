/*
 * Checks how the table's melds change as server replies, the player's own lays and the game-over
 * message reach them. The tests build a fresh Table, drive it by AddOrFreshServerGroup or by
 * messages through MsgMgr, then read the slots, mMaxIds and the posts that the bus recorded. Slots
 * 0 to 17 hold melds, and slot 18 holds the node that stands for a new meld. A lay depends on its
 * order: the selection first, then the slot, then the joker choice.
 */
#include <gtest/gtest.h>

#include "client/cards/RummyEmptyLinked.h"
#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "tests/rummy500/Rummy500Fixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Cards;
using test::EnterTable;

// A table whose melds are laid by server replies, with its posts counted.
struct Table {
    // Declared first because melds refers into this object and members are initialised in order.
    // The bus comes last, so posts made by EnterTable are not counted.
    std::shared_ptr<Rummy500Data> data = EnterTable();
    TableGroupData& melds = *data->mTableGroupData;
    test::TableBus bus{{eMsg::eTableShowFresh, eMsg::eTableHintBlink, eMsg::eCheckJokerFixCard}};

    std::vector<int32_t> Slot(int g) const {
        const IRummyLinked* node = (*melds.mLinks)[static_cast<size_t>(g)].get();
        if (node == nullptr || node->GetInfo() == nullptr) return {};
        return *node->GetInfo();
    }
    bool NewMeldNodeStands() const {
        return dynamic_cast<RummyEmptyLinked*>((*melds.mLinks)[18].get()) != nullptr;
    }
    std::vector<std::vector<int32_t>> Freshes() const {
        std::vector<std::vector<int32_t>> out;
        for (const auto& p : bus.Of(eMsg::eTableShowFresh)) out.push_back(p.slots);
        return out;
    }
    std::vector<int32_t> LastBlink() const {
        auto blinks = bus.Of(eMsg::eTableHintBlink);
        // -99 stands for no blink post at all. An empty vector means a blink was posted with no
        // slots, which turns the highlights off, and the tests rely on the difference.
        return blinks.empty() ? std::vector<int32_t>{-99} : blinks.back().slots;
    }
    // The player's own lay, as the meld flow drives it: select, tap a slot, confirm.
    void LayOwn(const char* cards, int32_t slot, int32_t joker = 0) {
        const auto selection = Cards(cards);
        MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &selection);
        // The slot has to be stored before eNotifySelectGroup and the joker index before
        // eNoticeJokerResult, since the messages themselves carry neither.
        RummySeleData::Instance().SetGroupIdx(slot);
        MsgMgr::Instance().SendMsg(0, eMsg::eNotifySelectGroup);
        RummySeleData::Instance().SetJokersIdx(joker);
        MsgMgr::Instance().SendMsg(0, eMsg::eNoticeJokerResult);
    }
};

TEST(TableGroupData, AReplyEqualToTheOptimisticLayChangesNothing) {
    Table t;
    // A tap on 18 does not lay in slot 18: the cards go to the slot after the highest one in use,
    // here slot 0.
    t.LayOwn("5H 6H 7H", 18);
    EXPECT_EQ(t.Slot(0), Cards("5H 6H 7H"));
    EXPECT_EQ(t.melds.mMaxIds, 0);
    EXPECT_EQ(t.Freshes(), (std::vector<std::vector<int32_t>>{{0}}));
    EXPECT_EQ(t.bus.Of(eMsg::eCheckJokerFixCard).size(), 1u);
    EXPECT_TRUE(t.NewMeldNodeStands());

    struct Reply {
        const char* cards;
        size_t freshes;
        const char* shown;
    } replies[] = {
        {"7H 5H 6H", 1, "5H 6H 7H"},  // the same card set in another order
        {"5H 6H 7H 8H", 2, "5H 6H 7H 8H"},
        {"5H 6H 7H 8H", 2, "5H 6H 7H 8H"},
    };
    for (const auto& r : replies) {
        // The fresh counts are running totals. The first reply only reorders the cards and leaves
        // the total at 1, the second adds 8H and raises it to 2, and repeating it posts nothing
        // more.
        t.melds.AddOrFreshServerGroup(0, Cards(r.cards), "me");
        EXPECT_EQ(t.Freshes().size(), r.freshes) << r.cards;
        EXPECT_EQ(t.Slot(0), Cards(r.shown)) << r.cards;
    }
    // The next new meld takes the next slot.
    t.LayOwn("9D 9S 9C", 18);
    EXPECT_EQ(t.Slot(1), Cards("9D 9S 9C"));
    EXPECT_EQ(t.melds.mMaxIds, 1);
}

TEST(TableGroupData, AnExtensionPutsTheMeldsCardsFirst) {
    Table t;
    const char* melds[] = {"3C 4C 5C", "9D 9S 9H", "JS QS KS", "2H 3H 4H"};
    for (int g = 0; g < 4; ++g) t.melds.AddOrFreshServerGroup(g, Cards(melds[g]), "rival");
    t.LayOwn("5H 6H", 3);
    EXPECT_EQ(t.LastBlink(), std::vector<int32_t>{3});
    EXPECT_EQ(t.Slot(3), Cards("2H 3H 4H 5H 6H"));
    const auto shown = t.Slot(3);
    // The stored id is computed from the whole merged list, not from the two cards added.
    EXPECT_EQ(t.melds.mClientLinkIds[3], strategyUtil::GetListId(&shown));
    EXPECT_EQ(t.melds.mMaxIds, 3);
    EXPECT_EQ(t.Freshes().back(), std::vector<int32_t>{3});
}

TEST(TableGroupData, TheSelectionBlinksTheSlotsItJoins) {
    Table t;
    t.melds.AddOrFreshServerGroup(0, Cards("5C 6C 7C"), "rival");
    t.melds.AddOrFreshServerGroup(1, Cards("8D 8S 8H"), "rival");
    // Worked against 5C 6C 7C in slot 0 and 8D 8S 8H in slot 1: 8C extends the run and joins the
    // set, so both blink, while 8C 9C TC extends the run and is a run by itself, which adds slot
    // 18. KD fits nowhere and gives an empty list.
    struct Case {
        const char* selection;
        std::vector<int32_t> slots;
    } cases[] = {
        {"8C", {0, 1}},
        {"4C 8C 9C", {0}},  // both ends of the run at once; alone it is no run
        {"JH QH KH", {18}},
        {"8C 9C TC", {0, 18}},
        {"KD", {}},
        {"", {}},  // no selection: every highlight goes off
    };
    for (const auto& c : cases) {
        const auto selection = Cards(c.selection);
        MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &selection);
        EXPECT_EQ(t.LastBlink(), c.slots) << c.selection;
    }
    const size_t blinks = t.bus.Of(eMsg::eTableHintBlink).size();
    t.melds.CalcTable(nullptr);
    EXPECT_EQ(t.bus.Of(eMsg::eTableHintBlink).size(), blinks + 1);
    EXPECT_TRUE(t.LastBlink().empty());
}

TEST(TableGroupData, EmptyRepliesTakeMeldsBack) {
    // After three melds mMaxIds is 2. Emptying slot 2 lowers it to 1 without an error; emptying
    // slot 1 leaves it at 2 and logs one error, although the slot is cleared all the same.
    struct Case {
        int32_t emptied;
        int32_t maxAfter;
        bool logged;
    } cases[] = {
        {2, 1, false},  // the highest slot
        {1, 2, true},   // a middle slot: emptied too, the highest stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptied);
        Table t;
        const char* melds[] = {"3C 4C 5C", "9D 9S 9H", "JS QS KS"};
        for (int g = 0; g < 3; ++g) t.melds.AddOrFreshServerGroup(g, Cards(melds[g]), "rival");
        test::LogCapture log;
        t.melds.AddOrFreshServerGroup(c.emptied, {}, "rival");
        EXPECT_EQ(t.melds.mMaxIds, c.maxAfter);
        EXPECT_EQ((*t.melds.mLinks)[static_cast<size_t>(c.emptied)], nullptr);
        EXPECT_EQ(t.melds.mClientLinkIds[static_cast<size_t>(c.emptied)], 0u);
        EXPECT_EQ(t.Freshes().back(), std::vector<int32_t>{c.emptied});
        EXPECT_EQ(t.Freshes().size(), 4u);
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), c.logged ? 1u : 0u);
        // The same cards laid again rebuild the slot.
        t.melds.AddOrFreshServerGroup(c.emptied, Cards(melds[c.emptied]), "rival");
        EXPECT_EQ(t.Slot(c.emptied), Cards(melds[c.emptied]));
    }
}

TEST(TableGroupData, AReplyOutsideTheMeldSlotsLaysNothing) {
    // 18 is the new meld's own slot; -1 and 19 lie just outside the table. Each index is sent once
    // with cards and once empty, and both replies log an error.
    for (int32_t index : {18, -1, 19}) {
        SCOPED_TRACE(index);
        Table t;
        t.melds.AddOrFreshServerGroup(0, Cards("3C 4C 5C"), "rival");
        test::LogCapture log;
        t.melds.AddOrFreshServerGroup(index, Cards("9D 9S 9H"), "rival");
        t.melds.AddOrFreshServerGroup(index, {}, "rival");
        EXPECT_TRUE(t.NewMeldNodeStands());
        EXPECT_EQ(t.melds.mMaxIds, 0);
        EXPECT_EQ(t.Freshes().size(), 1u);
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 2u);
        // The new meld is still offered and still lands in slot 1.
        t.LayOwn("9D 9S 9C", 18);
        EXPECT_EQ(t.Slot(1), Cards("9D 9S 9C"));
        EXPECT_TRUE(t.NewMeldNodeStands());
    }
}

TEST(TableGroupData, AFullTableOffersNoNewMeld) {
    Table t;
    // mMaxIds is the highest slot in use, not a count: one meld in slot 17 makes the table full
    // even though slots 0 to 16 are empty.
    t.melds.AddOrFreshServerGroup(17, Cards("3C 4C 5C"), "rival");
    ASSERT_EQ(t.melds.mMaxIds, 17);
    test::LogCapture log;
    t.LayOwn("9D 9S 9C", 18);
    EXPECT_TRUE(t.LastBlink().empty());
    EXPECT_TRUE(t.NewMeldNodeStands());
    EXPECT_EQ(t.melds.mMaxIds, 17);
    EXPECT_EQ(t.Freshes().size(), 1u);
    // The meld in slot 17 still takes cards.
    t.LayOwn("6C", 17);
    EXPECT_EQ(t.LastBlink(), std::vector<int32_t>{17});
    EXPECT_EQ(t.Slot(17), Cards("3C 4C 5C 6C"));
    EXPECT_TRUE(t.NewMeldNodeStands());
}

TEST(TableGroupData, ATapOnAnEmptySlotDoesNothing) {
    Table t;
    t.melds.AddOrFreshServerGroup(0, Cards("3C 4C 5C"), "rival");
    for (int32_t slot : {4, 25, -3}) {
        // 6C would extend the run in slot 0, so it is the tapped slot that stops the lay: 4 is in
        // range but empty, 25 and -3 are out of range.
        RummySeleData::Instance().Init(Cards("6C"));
        RummySeleData::Instance().SetGroupIdx(slot);
        MsgMgr::Instance().SendMsg(0, eMsg::eNotifySelectGroup);
        MsgMgr::Instance().SendMsg(0, eMsg::eNoticeJokerResult);
    }
    EXPECT_TRUE(t.bus.Of(eMsg::eCheckJokerFixCard).empty());
    EXPECT_EQ(t.Freshes().size(), 1u);
    EXPECT_EQ(t.melds.mMaxIds, 0);
}

TEST(TableGroupData, GameOverEmptiesEverySlotAndStopsAnswering) {
    Table t;
    t.melds.AddOrFreshServerGroup(0, Cards("3C 4C 5C"), "rival");
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    for (const auto& slot : *t.melds.mLinks) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(t.melds.mMaxIds, -1);
    const auto selection = Cards("6C");
    MsgMgr::Instance().SendMsg(0, eMsg::eHandCardsTipsCalc, &selection);
    // No post at all is expected here, unlike the empty blink that an unmatched selection gives
    // during play.
    EXPECT_TRUE(t.bus.Of(eMsg::eTableHintBlink).empty());
}

}  // namespace
}  // namespace poke

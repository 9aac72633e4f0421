/*
 * Checks the table model of the Malay game without a view: group keys, set detection, grid size,
 * and the two copies of the table. The client copy (mClientDatas) takes an own play at once, while
 * the server copy (mServerDatas) changes only on a confirmation or a rival's play; a refusal puts
 * the client copy back to the server's. Changes queue records for groups, flags and booms in
 * MalayRyUi and post a refresh key, which MalayBus collects. The Table helper sets up confirmed
 * groups and empties those queues, so a test sees only the records of its own steps.
 */
#include <gtest/gtest.h>

#include "client/malay/MalayRyData.h"
#include "tests/malay/MalayFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Cards;
using test::MText;
using Kind = FreshTableItemData::eFreshEnum;

std::string Key(const char* cards) { return TabItemUniID(Cards(cards))._ID; }

TEST(MalayTableGroupsTest, AKeyNamesThePhysicalCards) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"5H 6H 7H", "7H 5H 6H", true},
        {"5H 6H X1=7H", "X1=4H 5H 6H", true},   // the joker's card takes no part
        {"5H' 6H 7H", "5H'' 6H 7H", true},      // copies 1 and 2 share a mask
        {"5H 6H 7H", "5H' 6H 7H", false},
        {"5H 6H X1", "5H 6H X2", false},
        {"QH", "KH", false},                     // wrapped to bits 0 and 1
    };
    // Sameness is checked in both directions, since a key that is too coarse would merge different
    // groups as surely as one that is too fine would split equal ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(Key(c.a) == Key(c.b), c.same);
    }
    // The jack of hearts sets bit 63.
    EXPECT_EQ(Key("JH"), std::to_string(INT64_MIN) + "00");
    // The key is three decimal numbers written without a separator: copy 0, the other copies, the
    // jokers. Here 1 + 2 + 16384 gives 16387, and the two zeros are the empty masks.
    EXPECT_EQ(Key("QH KH AC"), "16387" "0" "0");  // bits 0, 1 and 14
    // Jokers go to the third number whatever their copy, so both card masks stay 0 in front of the
    // 6.
    EXPECT_EQ(Key("X1 X2'"), "006");
}

TEST(MalayTableGroupsTest, AGroupIsASetWhenItsCardsStandForOneRank) {
    struct Case {
        const char* cards;
        bool set;
    } cases[] = {
        {"7H 7S X1=7H", true}, {"7H 7S", false},     {"", false},
        {"X1 X2 X1'", true},   {"5H 6H 7H", false},  {"7H 7S X1=8H", false},
    };
    // A joker counts as the card it stands for: as 7H it completes the sevens, as 8H it spoils
    // them. Jokers that stand for nothing still form a set, but two cards are too few.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(MalayRyTableData::IsSet(Cards(c.cards)), c.set);
        // The item's type has just two outcomes here: whatever is no set is filed as a sequence,
        // even the pair and the empty group.
        const auto item = MalayRyTableData::GetTableItem(Cards(c.cards), 0, "r");
        EXPECT_EQ(item->GetGroupType(), c.set ? eMalayRyTabGroupEnum::eSet : eMalayRyTabGroupEnum::eSequence);
    }
}

TEST(MalayTableGroupsTest, TheGridKeepsAFreeSlotUpTo23Groups) {
    struct Case {
        int groups;
        eTableWide wide;
    } cases[] = {{0, eTableWide::_3x3},  {8, eTableWide::_3x3},  {9, eTableWide::_3x4},  {11, eTableWide::_3x4},
                 {12, eTableWide::_4x4}, {16, eTableWide::_4x5}, {19, eTableWide::_4x5}, {20, eTableWide::_4x6},
                 {24, eTableWide::_4x6}};
    // The grid grows one group before it is full: 8 groups leave a cell of 3x3 free, the ninth
    // moves on to the 12 cells of 3x4. At 24 groups 4x6 is full and stays.
    for (const auto& c : cases) EXPECT_EQ(MalayRyFormat::WideFor(c.groups), c.wide) << c.groups;
    const MalayRyFormat format(eTableWide::_4x5);
    EXPECT_FLOAT_EQ(format.GetCardScaleRate().x, 0.74f);
    EXPECT_FLOAT_EQ(format.GetFrameScaleRate().x, 1.724f);
    EXPECT_FLOAT_EQ(format.GetFrameSize().x, 151.96f);
    EXPECT_FLOAT_EQ(format.GetFrameSize().y, 69.972f);
}

// The table of a round with the given groups confirmed by the server.
struct Table {
    explicit Table(std::vector<std::pair<int, const char*>> confirmed = {}) {
        data = EnterTable();
        for (const auto& [slot, cards] : confirmed) {
            EXPECT_TRUE(table().UpdateOrFreshServerTableDatas(Cards(cards), slot, "r", 0));
        }
        // Confirming the groups above queued records of its own; left in place they would spoil
        // the counts the tests make.
        ui().ClearFreshTableItemData();
        ui().ClearGroupFlagDatas();
        ui().ClearFreshBoomDatas();
    }
    MalayRyTableData& table() { return data->mTable; }
    MalayRyUi& ui() { return data->mUiData; }
    // Reads the client copy, what the player sees, while Confirmed() reads the server copy. Both
    // give "-" for a slot without a group.
    std::string Shown(int slot) {
        auto item = table().GetClientTableItem(slot);
        return item ? MText(item->Cards()) : "-";
    }
    std::string Confirmed(int slot) {
        auto it = table().mServerDatas.find(slot);
        return it == table().mServerDatas.end() ? "-" : MText(it->second->Cards());
    }
    std::shared_ptr<MalayRyData> data;
};

TEST(MalayTableGroupsTest, AnOwnPlayConfirmedAsShownOnlyFlagsTheAddedCards) {
    Table t({{0, "5H 6H 7H"}});
    test::MalayBus bus;
    // The slot already holds a group, so this is an update that carries the old cards, and the
    // next new index stays 1.
    t.table().AddFreshClientGroup(0, Cards("5H 6H 7H 8H"));
    ASSERT_EQ(t.ui().mFreshTableItemDatas.size(), 1u);
    EXPECT_EQ(t.ui().mFreshTableItemDatas[0]->_freshType, Kind::eUpdate);
    EXPECT_EQ(MText(*t.ui().mFreshTableItemDatas[0]->_oldDatas), "5H 6H 7H");
    EXPECT_EQ(t.table().GetNewGroupIndex(), 1);
    EXPECT_EQ(t.Confirmed(0), "5H 6H 7H");
    t.ui().ClearFreshTableItemData();

    // The server lists the same cards in another order. That is no change to the shown group, so
    // no table record follows, and the stored group is in rank order.
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatasWhenSuccess(Cards("8H 5H 6H 7H"), 0, 2));
    EXPECT_TRUE(t.ui().mFreshTableItemDatas.empty());
    ASSERT_EQ(t.ui().mFreshFlagDatas.size(), 1u);
    EXPECT_EQ(MText(t.ui().mFreshFlagDatas[0]->_cardsDatas), "8H");
    EXPECT_EQ(t.ui().mFreshFlagDatas[0]->_roleID, "me");
    EXPECT_EQ(t.ui().GetCurFlagData(), t.ui().mFreshFlagDatas[0]);
    ASSERT_EQ(t.ui().mFreshBoomDatas.size(), 1u);
    EXPECT_EQ(MText(t.ui().mFreshBoomDatas[0]->_cardsDatas), "8H");
    EXPECT_EQ(t.Confirmed(0), "5H 6H 7H 8H");
    EXPECT_EQ(t.table().mServerDatas.at(0)->GetRoleID(), "me");
    // The one eTableGroup comes from the own play; the confirmation adds only the flag and the
    // boom, in that order.
    EXPECT_EQ(bus.mKeys, (std::vector<eMalayRyUI>{eMalayRyUI::eTableGroup, eMalayRyUI::eGroupFlag,
                                                  eMalayRyUI::eTableBoom}));
}

TEST(MalayTableGroupsTest, CardsStillFlyingLeaveTheFlagAndBoomToTheirLanding) {
    Table t;
    // One moving card of the three is enough to hold the posts back.
    t.table().mIsCardMoving = [](int32_t plain) { return plain == test::Card("5H"); };
    t.table().AddFreshClientGroup(0, Cards("5H 6H 7H"));
    // Created after the own play, so the eTableGroup post of that play is not in the list.
    test::MalayBus bus;
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatasWhenSuccess(Cards("5H 6H 7H"), 0, 1));
    EXPECT_TRUE(bus.mKeys.empty());
    // The records are queued although nothing is posted, and no flag is current yet.
    EXPECT_EQ(t.ui().mFreshFlagDatas.size(), 1u);
    EXPECT_EQ(t.ui().mFreshBoomDatas.size(), 1u);
    EXPECT_EQ(t.ui().GetCurFlagData(), nullptr);
}

TEST(MalayTableGroupsTest, AConfirmationWithOtherJokerCardsCountsTheGroupOnce) {
    Table t;
    t.table().AddFreshClientGroup(0, Cards("X1=4H 5H 6H"));
    ASSERT_EQ(t.table().GetNewGroupIndex(), 1);
    t.ui().ClearFreshTableItemData();
    // The joker stood for 4H on the client and stands for 7H on the server, so the group must be
    // drawn again. The slot was counted when the own group was laid, and a second count would make
    // the next index 2.
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatasWhenSuccess(Cards("5H 6H X1=7H"), 0, 0));
    EXPECT_EQ(t.Shown(0), "5H 6H X1=7H");
    EXPECT_EQ(t.Confirmed(0), "5H 6H X1=7H");
    ASSERT_EQ(t.ui().mFreshTableItemDatas.size(), 1u);
    EXPECT_EQ(t.ui().mFreshTableItemDatas[0]->_freshType, Kind::eAdd);
    // The server copy had no group in this slot before, so all three cards are flagged, not just
    // the joker.
    ASSERT_EQ(t.ui().mFreshFlagDatas.size(), 1u);
    EXPECT_EQ(MText(t.ui().mFreshFlagDatas[0]->_cardsDatas), "5H 6H X1=7H");

    // The next own group goes to the next free slot.
    EXPECT_EQ(t.table().GetNewGroupIndex(), 1);
    t.table().AddFreshClientGroup(t.table().GetNewGroupIndex(), Cards("9S 9D 9C"));
    EXPECT_EQ(t.Shown(1), "9S 9D 9C");
    EXPECT_EQ(t.table().GetNewGroupIndex(), 2);
}

TEST(MalayTableGroupsTest, ARefusalRestoresTheServerTable) {
    Table t({{0, "5H 6H 7H"}, {1, "9S 9D 9C"}});
    ASSERT_EQ(t.table().GetNewGroupIndex(), 2);
    t.table().AddFreshClientGroup(0, Cards("4H 5H 6H 7H"));
    t.table().AddFreshClientGroup(2, Cards("JC QC KC"));
    // Slots 2 and 3 now exist on the client only, slot 0 differs from the server and slot 1 is
    // equal. The refusal must treat these three cases differently.
    t.table().AddFreshClientGroup(3, Cards("2D 3D 4D"));
    t.ui().ClearFreshTableItemData();
    test::MalayBus bus;
    t.table().UpdateOrFreshServerTableDatasWhenFail();

    EXPECT_EQ(t.table().GetNewGroupIndex(), 2);
    EXPECT_EQ(t.table().mClientDatas.size(), 2u);
    EXPECT_EQ(t.Shown(0), "5H 6H 7H");
    EXPECT_EQ(t.Shown(1), "9S 9D 9C");
    // Client-only slots in slot order, then the changed ones.
    const auto& records = t.ui().mFreshTableItemDatas;
    // Two removals and one update; slot 1 did not change and gets no record.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->_freshType, Kind::eRemove);
    EXPECT_EQ(records[0]->_tabItem->GetGroupIndex(), 2);
    EXPECT_EQ(MText(*records[0]->_oldDatas), "JC QC KC");
    EXPECT_EQ(records[1]->_tabItem->GetGroupIndex(), 3);
    EXPECT_EQ(records[2]->_freshType, Kind::eUpdate);
    EXPECT_EQ(MText(records[2]->_tabItem->Cards()), "5H 6H 7H");
    // The record's item holds the restored cards, and the old data holds the refused ones, so the
    // refresher can tell that 4H has to leave.
    EXPECT_EQ(MText(*records[2]->_oldDatas), "4H 5H 6H 7H");
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableGroup), 3);
    EXPECT_TRUE(t.ui().mFreshFlagDatas.empty());
    EXPECT_EQ(t.table().mServerDatas.size(), 2u);
}

TEST(MalayTableGroupsTest, ARivalGroupInThePendingSlotThenTheRefusalKeepsTheCount) {
    Table t({{0, "5H 6H 7H"}});
    t.table().AddFreshClientGroup(1, Cards("9S 9D 9C"));
    ASSERT_EQ(t.table().GetNewGroupIndex(), 2);
    // The rival's group replaces the pending one in both copies. Slot 1 is then no longer
    // client-only, so the refusal must neither remove it nor lower the count.
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatas(Cards("2C 3C 4C"), 1, "r", 0));
    t.table().UpdateOrFreshServerTableDatasWhenFail();
    EXPECT_EQ(t.Shown(1), "2C 3C 4C");
    // The index is kept as a count beside the map; counting slot 1 twice or dropping it once would
    // part it from the map's size of 2.
    EXPECT_EQ(t.table().GetNewGroupIndex(), static_cast<int32_t>(t.table().mClientDatas.size()));
}

TEST(MalayTableGroupsTest, ARivalPlayFlagsOnlyTheCardsItAdded) {
    Table t({{4, "5H 6H 7H"}});
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatas(Cards("5H 6H 7H 8H X1=9H"), 4, "r2", 3));
    EXPECT_EQ(t.Shown(4), "5H 6H 7H 8H X1=9H");
    EXPECT_EQ(t.Confirmed(4), "5H 6H 7H 8H X1=9H");
    ASSERT_EQ(t.ui().mFreshTableItemDatas.size(), 1u);
    EXPECT_EQ(t.ui().mFreshTableItemDatas[0]->_freshType, Kind::eUpdate);
    EXPECT_EQ(MText(*t.ui().mFreshTableItemDatas[0]->_oldDatas), "5H 6H 7H");
    ASSERT_EQ(t.ui().mFreshFlagDatas.size(), 1u);
    EXPECT_EQ(MText(t.ui().mFreshFlagDatas[0]->_cardsDatas), "8H X1=9H");
    EXPECT_EQ(t.ui().mFreshFlagDatas[0]->_roleID, "r2");
    ASSERT_EQ(t.ui().mFreshBoomDatas.size(), 1u);
    EXPECT_EQ(t.ui().mFreshBoomDatas[0]->_boom, 3);
    // The boom record carries the whole group of five, unlike the flag, which has only the two
    // added cards.
    EXPECT_EQ(MText(t.ui().mFreshBoomDatas[0]->_cardsDatas), "5H 6H 7H 8H X1=9H");

    // A rival's new group where neither copy holds the slot counts one more.
    ASSERT_TRUE(t.table().UpdateOrFreshServerTableDatas(Cards("2S 3S 4S"), 7, "r2", 0));
    // The index is the number of groups and not the lowest free slot: slots 4 and 7 are held, 0 is
    // free, and the result is still 2.
    EXPECT_EQ(t.table().GetNewGroupIndex(), 2);
}

TEST(MalayTableGroupsTest, AServerGroupOutsideTheSlotsOrWithoutCardsChangesNothing) {
    struct Case {
        int slot;
        const char* cards;
    } cases[] = {{-1, "2S 3S 4S"}, {24, "2S 3S 4S"}, {1000, "2S 3S 4S"}, {1, ""}, {0, ""}};
    // Slots run from 0 to 23, so -1 and 24 are the nearest values outside. Empty cards are refused
    // for a free slot and for a held one alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " [" << c.cards << "]");
        Table t({{0, "5H 6H 7H"}});
        // A pending 8H keeps the two copies different, so a refused call that touched either of
        // them would show up below.
        t.table().AddFreshClientGroup(0, Cards("5H 6H 7H 8H"));
        t.ui().ClearFreshTableItemData();
        test::MalayBus bus;
        test::LogCapture log;
        EXPECT_FALSE(t.table().UpdateOrFreshServerTableDatas(Cards(c.cards), c.slot, "r", 2));
        EXPECT_FALSE(t.table().UpdateOrFreshServerTableDatasWhenSuccess(Cards(c.cards), c.slot, 2));
        // One error for each of the two refused calls.
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 2u);
        EXPECT_EQ(t.Shown(0), "5H 6H 7H 8H");
        EXPECT_EQ(t.Confirmed(0), "5H 6H 7H");
        EXPECT_EQ(t.table().mClientDatas.size(), 1u);
        EXPECT_EQ(t.table().mServerDatas.size(), 1u);
        EXPECT_EQ(t.table().GetNewGroupIndex(), 1);
        EXPECT_TRUE(bus.mKeys.empty());
        EXPECT_TRUE(t.ui().mFreshTableItemDatas.empty() && t.ui().mFreshFlagDatas.empty() &&
                    t.ui().mFreshBoomDatas.empty());
    }
}

TEST(MalayTableGroupsTest, ChangesCompareCardsInRankOrder) {
    struct Case {
        const char* client;
        const char* server;
        bool change;
        const char* added;
    } cases[] = {
        {"5H 6H 7H", "7H 6H 5H", false, ""},
        {"5H 6H 7H 8H", "5H 6H 7H", true, "8H"},
        {"X1=4H 5H 6H", "5H 6H X1=7H", true, "X1=4H"},
        {"7H 7S 7D", "7S 7H 7D", true, ""},  // same rank, other order: changed, nothing new
    };
    // Both sides are put in rank order and then compared place by place. X1=4H sorts before 5H and
    // X1=7H after 6H, so that pair differs; equal ranks keep their given order, which is why the
    // sevens count as changed.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client << " / " << c.server);
        Table t({{0, c.server}});
        // Written straight into the map, past AddFreshClientGroup, so that the two copies differ
        // in the wanted way and nothing else is set off.
        t.table().mClientDatas[0] = MalayRyTableData::GetTableItem(Cards(c.client), 0, "me");
        EXPECT_EQ(MalayRyTableData::IsChange(*t.table().mClientDatas[0], *t.table().mServerDatas[0]), c.change);
        // Gives the client's cards that the server's group lacks. It looks for each card and not
        // for its place, so the reordered sevens add nothing.
        EXPECT_EQ(MText(t.table().GetTableItemData(0)), c.added);
    }
}

}  // namespace
}  // namespace poke

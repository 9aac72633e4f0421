/*
 * Checks the data of a round: its lifetime, the seating of its players, the trusteeship list and
 * the records queued for the display. EnterTable registers a round in GlobalData, and
 * MalayRyDataUtil::mData finds it there and caches it until ClearData. Players go in by two steps,
 * AddPlayer2IDDic for the record and then AddPlayer2PosDic for the seat, which is counted from the
 * own player's position and so needs the own record first. Refused seats are told by a logged
 * error and an mPos left at -1.
 */
#include <gtest/gtest.h>

#include "client/malay/MalayRyData.h"
#include "tests/malay/MalayFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Cards;
using test::Seat;

// Counts log lines, not occurrences: a line holding the text twice adds one.
int ErrorsWith(const test::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log.Texts(engine::LogType::Error)) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(MalayDataTest, ARoundIsRegisteredUnderKey14AndTheCacheKeepsItAlive) {
    EXPECT_EQ(MalayRyDataUtil::mData(), nullptr);
    EXPECT_EQ(MalayRyDataUtil::mData(), nullptr);  // looked up again, still none

    auto first = EnterTable();
    ASSERT_EQ(MalayRyDataUtil::mData(), first.get());
    EXPECT_EQ(first->getGlobalDataKey(), 14);
    EXPECT_EQ(first->mSelfId, "me");
    EXPECT_EQ(first->mBoomNums, 1);
    EXPECT_NE(dynamic_cast<MalayRyNormalOperatorMidder*>(first->mOperator.get()), nullptr);
    EXPECT_FALSE(first->mRoundEndMidder || first->mCardFormat || first->mHelper || first->mCalc || first->mHeadUi);
    EXPECT_FALSE(first->mIsPlayStage || first->mIsOut || first->mIsAuto || first->mIsInGame || first->isMyFirstTurn);
    EXPECT_EQ(first->mView, nullptr);
    EXPECT_EQ(first->mTable.GetNewGroupIndex(), 0);

    // The next round's entry replaces the registry's object while a handler
    // of the old round still runs: the cache keeps the old one alive.
    std::weak_ptr<MalayRyData> old = first;
    // Drops the test's own reference. Once SetData has replaced the registry's entry, only the
    // cache still owns the old round, so ClearData destroys it and the next lookup finds the
    // replacement.
    first.reset();
    auto replacement = std::make_shared<MalayRyData>("me");
    GlobalData::Instance().SetData(replacement);
    ASSERT_FALSE(old.expired());
    EXPECT_EQ(MalayRyDataUtil::mData(), old.lock().get());
    MalayRyDataUtil::ClearData();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(MalayRyDataUtil::mData(), replacement.get());
}

// Two empty types of the same shape, so a lookup can tell them apart only by type.
struct Leaf : IMalayRyData {};
struct OtherLeaf : IMalayRyData {};

// AddData and GetDatas return 0 on success and 1 for a null argument. A null child is not stored,
// and GetData returns the first child of the asked type in the order added.
TEST(MalayDataTest, TheNodeListsItsChildrenByKindInOrder) {
    MalayRyDataNodeBase node;
    EXPECT_EQ(node.AddData(nullptr), 1);
    EXPECT_EQ(node.GetData<Leaf>(), nullptr);
    auto a = std::make_shared<Leaf>();
    auto b = std::make_shared<OtherLeaf>();
    auto c = std::make_shared<Leaf>();
    for (const auto& n : std::vector<std::shared_ptr<IMalayRyData>>{a, b, c}) EXPECT_EQ(node.AddData(n), 0);
    EXPECT_EQ(node.GetData<Leaf>(), a);
    // The bag starts with a foreign entry to show that GetDatas replaces the contents instead of
    // appending to them.
    std::vector<std::shared_ptr<Leaf>> bag{std::make_shared<Leaf>()};
    EXPECT_EQ(node.GetDatas<Leaf>(&bag), 0);
    EXPECT_EQ(bag, (std::vector<std::shared_ptr<Leaf>>{a, c}));
    EXPECT_EQ(node.GetDatas<Leaf>(nullptr), 1);
}

// The seat is (position - own + seats) modulo the number of seats. With own position 2 of four,
// positions 0, 1 and 3 become seats 2, 3 and 1; with own position 1 of three, 0 and 2 become 2 and
// 1.
TEST(MalayDataTest, SeatsAreCountedFromTheOwnSeat) {
    struct Case {
        bool four;
        int own;
        std::vector<int> others;
        std::vector<int> seats;
    } cases[] = {
        {true, 2, {0, 1, 3}, {2, 3, 1}},
        {true, 0, {1, 2, 3}, {1, 2, 3}},
        {false, 1, {0, 2}, {2, 1}},
        {false, 2, {0, 1}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << (c.four ? " of four" : " of three"));
        auto data = EnterTable(c.four);
        MalayRyPlayer& players = data->mPlayer;
        std::vector<game::GamePlayer> all{Seat("me", c.own)};
        for (size_t i = 0; i < c.others.size(); ++i) all.push_back(Seat("p" + std::to_string(i), c.others[i]));
        // All records are entered before anyone is seated, since seating looks up the player's
        // record and the own one.
        for (const auto& p : all) players.AddPlayer2IDDic(p);
        for (const auto& p : all) players.AddPlayer2PosDic(p);
        EXPECT_EQ(players.GetPlayerByID("me")->mPos, 0);
        for (size_t i = 0; i < c.others.size(); ++i) {
            auto record = players.GetPlayerByID("p" + std::to_string(i));
            EXPECT_EQ(record->mPos, c.seats[i]);
            EXPECT_EQ(players.GetPlayerByPos(c.seats[i]), record);
            EXPECT_EQ(record->mState, eHeadState::eNormal);
        }
    }
}

// The own position is 0, so seat and position are the same number here. Players a and b both claim
// 1; a comes first and keeps it, while b has a record but no seat.
TEST(MalayDataTest, AKnownPlayerKeepsItsRecordAndATakenSeatStaysTaken) {
    auto data = EnterTable();
    MalayRyPlayer& players = data->mPlayer;
    for (const auto& p : {Seat("me", 0), Seat("a", 1), Seat("b", 1)}) players.AddPlayer2IDDic(p);
    auto a = players.GetPlayerByID("a");
    a->mCardsNum = 7;
    // A second entry for a known id changes nothing: the same record stays, with its old position
    // 1.
    players.AddPlayer2IDDic(Seat("a", 3));
    EXPECT_EQ(players.GetPlayerByID("a"), a);
    EXPECT_EQ(a->mPlayer.pos(), 1);  // not updated

    for (const auto& p : {Seat("me", 0), Seat("a", 1), Seat("b", 1)}) players.AddPlayer2PosDic(p);
    EXPECT_EQ(players.GetPlayerByPos(1), a);
    EXPECT_EQ(players.GetPlayerByID("b")->mPos, -1);
    // Seated again elsewhere: the first seat holds, and no seat names a player sitting at another.
    players.AddPlayer2PosDic(Seat("a", 3));
    EXPECT_EQ(a->mPos, 1);
    EXPECT_EQ(players.GetPlayerByPos(1), a);
    EXPECT_EQ(players.GetPlayerByPos(3), nullptr);
    // Walks the seated players only, so a's 7 becomes 20 and b stays at 0.
    players.InitHandCardsNum(20);
    EXPECT_EQ(a->mCardsNum, 20);
    EXPECT_EQ(players.GetPlayerByID("b")->mCardsNum, 0);  // not seated

    // Removal clears both the id and the seat lookup and hands the record back; a second removal
    // finds none and returns null.
    EXPECT_EQ(players.RemovePlayer("a"), a);
    EXPECT_EQ(players.GetPlayerByPos(1), nullptr);
    EXPECT_EQ(players.GetPlayerByID("a"), nullptr);
    EXPECT_EQ(players.RemovePlayer("a"), nullptr);
}

// Position 4 of four, 3 of three and -1 lie outside the table; position 1 is valid but cannot be
// turned into a seat without the own record. Each logs one error and leaves the seat map as it
// was.
TEST(MalayDataTest, ASeatOutsideTheTableOrBeforeTheOwnRecordSeatsNobody) {
    struct Case {
        bool four;
        bool ownKnown;
        int pos;
    } cases[] = {{true, true, 4}, {false, true, 3}, {true, true, -1}, {true, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << (c.ownKnown ? "" : " without the own record"));
        auto data = EnterTable(c.four);
        MalayRyPlayer& players = data->mPlayer;
        if (c.ownKnown) {
            players.AddPlayer2IDDic(Seat("me", 0));
            players.AddPlayer2PosDic(Seat("me", 0));
        }
        players.AddPlayer2IDDic(Seat("r", c.pos));
        // Created after the record is entered, so the single error counted belongs to the seating.
        test::LogCapture log;
        players.AddPlayer2PosDic(Seat("r", c.pos));
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
        EXPECT_EQ(players.GetPlayerByID("r")->mPos, -1);
        EXPECT_EQ(players.mPos2Players.size(), c.ownKnown ? 1u : 0u);
    }
}

TEST(MalayDataTest, TheSeatOrderLooksAtFourSeatsWhenFewerThanThreeSit) {
    auto data = EnterTable();
    MalayRyPlayer& players = data->mPlayer;
    for (const auto& p : {Seat("me", 1), Seat("x", 3)}) players.AddPlayer2IDDic(p);
    for (const auto& p : {Seat("me", 1), Seat("x", 3)}) players.AddPlayer2PosDic(p);
    test::LogCapture log;
    // Positions 1 and 3 become seats 0 and 2. With two seated, four seats are looked at, so the
    // empty seats 1 and 3 log one error each and are left out of the list.
    EXPECT_EQ(players.GetIDsLstByOrderPos(), (std::vector<std::string>{"me", "x"}));
    EXPECT_EQ(ErrorsWith(log, "the dic is wrong"), 2);

    // Three seated at 0, 1, 3: seats 0 to 2 are looked at, as written.
    players.AddPlayer2IDDic(Seat("y", 2));
    players.AddPlayer2PosDic(Seat("y", 2));
    EXPECT_EQ(players.GetIDsLstByOrderPos(), (std::vector<std::string>{"me", "y", "x"}));
}

// A role not yet listed is added whatever its state, as b is with false. A listed role is never
// added twice; true keeps it, and false removes it.
TEST(MalayDataTest, TheTrusteeshipListKeepsOneRecordPerRole) {
    struct Step {
        const char* id;
        bool on;
        std::vector<std::string> after;
    } steps[] = {
        {"a", true, {"a"}},  {"a", true, {"a"}},        {"b", false, {"a", "b"}},
        {"b", true, {"a", "b"}}, {"a", false, {"b"}}, {"b", false, {}},
    };
    auto data = EnterTable();
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.id << " " << s.on);
        game::S2CChangeTrusteeShip msg;
        msg.set_roleid(s.id);
        msg.set_state(s.on);
        data->RefPlayerIsTrusteeship(msg);
        std::vector<std::string> ids;
        for (const auto& e : data->trusteeShipList) ids.push_back(e.roleid());
        EXPECT_EQ(ids, s.after);
    }
}

// Slot and role must be equal, and the flag must hold all the other's cards, in any order. An
// empty list therefore matches, while 5H' does not, being the second deck's copy and a different
// value.
TEST(MalayDataTest, AFlagMatchesOnSlotRoleAndCardsItHolds) {
    const FreshFlagData flag(3, Cards("5H 6H 7H"), "a");
    struct Case {
        int slot;
        const char* role;
        const char* cards;
        bool match;
    } cases[] = {
        {3, "a", "", true},       {3, "a", "6H 5H", true}, {3, "a", "5H 6H 7H", true},
        {3, "a", "8H", false},    {2, "a", "", false},     {3, "b", "5H", false},
        {3, "a", "5H'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.role << " [" << c.cards << "]");
        EXPECT_EQ(flag.IsMatch(FreshFlagData(c.slot, Cards(c.cards), c.role)), c.match);
    }
}

// Boom records are compared by pointer, so an equal record made separately is queued as well, and
// removing one leaves the other. Removing a record twice does no harm. Slot indexes are compared
// by value, so the second 4 is ignored.
TEST(MalayDataTest, TheQueuesHoldEachRecordOnce) {
    MalayRyUi ui;
    auto boom = std::make_shared<FreshBoomData>(Cards("7H 7S 7D"), 2);
    auto same = std::make_shared<FreshBoomData>(Cards("7H 7S 7D"), 2);
    ui.AddFreshBoomData(boom);
    ui.AddFreshBoomData(boom);
    ui.AddFreshBoomData(same);  // equal, not the same record
    EXPECT_EQ(ui.GetFreshBoomDatas(), (std::vector<MalayRyUi::BoomRecord>{boom, same}));
    ui.RemoveFreshBoomData(boom);
    ui.RemoveFreshBoomData(boom);
    EXPECT_EQ(ui.GetFreshBoomDatas(), (std::vector<MalayRyUi::BoomRecord>{same}));
    ui.AddSupposeTableGroupTipsIndex(4);
    ui.AddSupposeTableGroupTipsIndex(4);
    ui.AddSupposeTableGroupTipsIndex(24);
    EXPECT_EQ(ui.GetSupposeTableGroupTipsIndexList(), (std::vector<int32_t>{4, 24}));
    ui.ClearSupposeTableGroupTipsIndexList();
    EXPECT_TRUE(ui.mSupposeTableGroupTipsList.empty());
}

}  // namespace
}  // namespace poke

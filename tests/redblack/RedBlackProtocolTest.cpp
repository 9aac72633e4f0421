// The protocol system: the server's messages into the table and the bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/social/ChatRedPoint.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

using Protocol = RedBlackFixture;

// Gives the ids in slot order, with an empty string for a slot nobody holds, so a whole table can
// be compared in one check.
std::vector<std::string> SlotIds(const RedBlackFightData& table) {
    std::vector<std::string> ids;
    for (int32_t i = 0; i < RedBlackFightPlayer::totalCount; ++i) ids.push_back(table.mPlayers.GetHeadId(i));
    return ids;
}

// Slots 0 to 2 take the richest, 3 to 5 the top winners, 6 the own player and 7 the remaining
// players. A short list leaves gaps in its own range instead of pulling the next list forward. The
// fake index is the listed slot that also holds the own player, or -1: "me" second among the
// richest gives 1, first among the winners gives 3 + 0 = 3.
TEST_F(Protocol, TheShowFillsTheSlotsByTheirPlaceInTheirOwnList) {
    struct Case {
        const char* what;
        std::vector<std::string> rich, win;
        std::vector<std::string> slots;
        int32_t fake;
    } cases[] = {
        {"own player absent", {"a", "b", "c"}, {"d", "e", "f"}, {"a", "b", "c", "d", "e", "f", "me", "other"}, -1},
        {"own player among the richest", {"a", "me", "c"}, {"d", "e", "f"}, {"a", "me", "c", "d", "e", "f", "me", "other"}, 1},
        {"own player a top winner", {"a", "b", "c"}, {"me", "e", "f"}, {"a", "b", "c", "me", "e", "f", "me", "other"}, 3},
        {"short lists leave slots empty", {"a"}, {}, {"a", "", "", "", "", "", "me", "other"}, -1},
        {"more than three are dropped", {"a", "b", "c", "x"}, {"d", "e", "f", "y"}, {"a", "b", "c", "d", "e", "f", "me", "other"}, -1},
    };
    for (const Case& c : cases) {
        auto table = Enter();
        // Listening starts after Enter(), so messages from entering the table don't mix with those
        // of the show.
        BusTap bus({eMsg::eFreshPlayer, eMsg::eRBConnectShow, eMsg::eFreshUI});
        PushShow(Show(c.rich, c.win, {10, 50, 100}, 130));
        EXPECT_EQ(SlotIds(*table), c.slots) << c.what;
        EXPECT_EQ(table->mPlayers.FakeSelfIdx(), c.fake) << c.what;
        // Three chip values are sent and the table has five places; the rest read as 0.
        EXPECT_EQ(table->mChipNums, (RBChipValues{10, 50, 100, 0, 0})) << c.what;
        // The show is built with 130 and the table is expected to hold 100, so the rate is capped
        // there.
        EXPECT_EQ(table->mBlueWinRate, 100) << c.what;
        EXPECT_EQ(table->mBetTime, 20) << c.what;
        auto own = table->SelfHead();
        ASSERT_TRUE(own) << c.what;
        // An own player found in a list takes that entry's gold. The richest carry 1000 + index
        // and the winners 2000 + index, so fake slot 1 gives 1001 and fake slot 3 gives 2000 + 3 -
        // 3 = 2000; with no listing it stays kOwnGold.
        EXPECT_EQ(own->mGold, c.fake < 0 ? kOwnGold : (c.fake < 3 ? 1000 + c.fake : 2000 + c.fake - 3)) << c.what;
        EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshPlayer, eMsg::eRBConnectShow, eMsg::eFreshUI})) << c.what;
        // Leaves the table and lets a frame run, so the next case enters from scratch.
        NetMgr::Instance().CloseGameWeb();
        Frame();
    }
}

// The changes are matched to slots by position, and the list may be shorter than the number of
// slots.
game::BlackRedSettle Settle(std::vector<int32_t> changes) {
    game::BlackRedSettle s;
    s.mutable_bluecard()->set_cardtype(1);
    s.mutable_redcard()->set_cardtype(2);
    s.set_winstate(true);
    for (int32_t c : changes) s.add_goldchange(c);
    return s;
}

TEST_F(Protocol, TheOwnPlayerInTwoSlotsIsSettledOnceByTheOwnSlot) {
    auto table = Enter();
    PushShow(Show({"a", "me", "c"}, {"d", "e", "f"}));
    // The own player sits second among the richest here, so this is 1001 and not kOwnGold.
    const int32_t before = table->SelfHead()->mGold;
    BusTap bus({eMsg::eRBSettlement});
    // The own player holds slots 1 and 6, with changes of 300 and 500. Only slot 6 counts: adding
    // both would give 800. Slot 0 gains 10, and slot 7 has its -40 recorded as a loss.
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle({10, 300, 0, 0, 0, 0, 500, -40}));
    EXPECT_EQ(table->SelfHead()->mGold, before + 500);
    EXPECT_EQ(table->SelfHead()->mWinNum, 500);
    EXPECT_EQ(table->mPlayers.GetHeadData(0)->mGold, 1000 + 10);
    EXPECT_EQ(table->mPlayers.GetHeadData(7)->mWinNum, -40);
    EXPECT_EQ(bus.Count(eMsg::eRBSettlement), 1);
    // The next round's table shows the settled golds until its own show.
    ASSERT_TRUE(RedBlackFightData::mShowData);
    // The stored show is updated along with the heads, since the next table is filled from it. Its
    // second richest entry is the own player and gets 1001 + 500 = 1501, again without the 300.
    EXPECT_EQ(RedBlackFightData::mShowData->richmanlist(0).headinfo().gold(), 1010);
    EXPECT_EQ(RedBlackFightData::mShowData->richmanlist(1).headinfo().gold(), before + 500);
}

TEST_F(Protocol, AnotherPlayerListedTwiceTakesBothSlotsValues) {
    auto table = Enter();
    // Player "a" holds slots 0 and 3. The expected base is the winner entry's 2000, not the
    // richest entry's 1000, and both changes are added to it: 2000 + 100 + 7 = 2107.
    PushShow(Show({"a", "b", "c"}, {"a", "e", "f"}));
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle({100, 0, 0, 7}));
    // Kept as the service sends it: both heads throw, so both are settled.
    EXPECT_EQ(table->mPlayers.GetHeadData("a")->mGold, 2000 + 100 + 7);
    EXPECT_EQ(table->SelfHead()->mGold, kOwnGold) << "missing changes read as 0";
}

TEST_F(Protocol, ASettleWithoutAStoredShowChangesNoStoredGolds) {
    auto table = Enter();
    LogCapture log;
    // No show has come yet, so there are no stored golds to update. The settle must still be kept
    // on the table with its eight changes, and handling it must neither log an exception nor
    // create a show.
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, Settle({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(RedBlackFightData::mShowData);
    EXPECT_EQ(table->mSettle.goldchange_size(), 8);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

game::PerPlayerRaiseInfo Entry(const std::string& id, int32_t flag) {
    game::PerPlayerRaiseInfo e;
    e.set_roleid(id);
    for (int i = 0; i < 10; ++i) e.add_goldlist(1);
    e.set_betflag(flag);
    return e;
}

// The entry under test is placed seventh, after six others with flag 0, so a flag read from the
// wrong entry would show up as blue.
game::TotalInfoPerSecond Second(const std::string& seventh, int32_t flag) {
    game::TotalInfoPerSecond s;
    for (int i = 0; i < 6; ++i) *s.add_richmanlist() = Entry("p" + std::to_string(i), 0);
    *s.add_richmanlist() = Entry(seventh, flag);
    return s;
}

// The side depends on both the id and the flag of the seventh entry: 0 is blue, 1 is red and 2
// gives no side. With someone else's id, even flag 1 leaves the side at none.
TEST_F(Protocol, TheOwnSideFollowsTheOwnEntrysFlag) {
    struct Case {
        const char* seventh;
        int32_t flag;
        eRBRaiseType side;
    } cases[] = {
        {"me", 0, eRBRaiseType::eBlue},
        {"me", 1, eRBRaiseType::eRed},
        {"me", 2, eRBRaiseType::eNone},
        {"someone", 1, eRBRaiseType::eNone},
    };
    for (const Case& c : cases) {
        auto table = Enter();
        PushShow(Show({"a"}, {"b"}));
        BusTap bus({eMsg::eRBFreshGolds, eMsg::eRBEachBet});
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, Second(c.seventh, c.flag));
        EXPECT_EQ(table->mRaiseType, c.side) << c.seventh << " " << c.flag;
        EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eRBFreshGolds, eMsg::eRBEachBet}));
        // The table keeps two seconds of raises. The first message fills only the current one;
        // when the second arrives, the earlier is kept as the previous one.
        EXPECT_TRUE(table->mNowRaiseInfo);
        EXPECT_FALSE(table->mPreRaiseInfo);
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, Second(c.seventh, c.flag));
        EXPECT_TRUE(table->mPreRaiseInfo);
        NetMgr::Instance().CloseGameWeb();
        Frame();
    }
}

game::PerPlayerInfo Other(const std::string& name, int32_t bet) {
    game::PerPlayerInfo p;
    p.mutable_headinfo()->set_name(name);
    p.mutable_headinfo()->set_icon(1);
    p.mutable_headinfo()->set_avator("");
    p.set_playername(name);
    p.set_recentbetgoldnum(bet);
    return p;
}

// The winner and the richest have the smallest bets, 1 and 2, so they can lead only because of
// their role. The others follow by falling bet: 50, 9, then the two fives.
TEST_F(Protocol, ThePlayerListPutsTheTopWinnerAndTheRichestFirstThenTheBiggestBets) {
    auto table = Enter();
    game::BlackRedOtherPlayerList list;
    *list.mutable_topwinplayer() = Other("win", 1);
    *list.mutable_toprichplayer() = Other("rich", 2);
    for (auto [name, bet] : std::vector<std::pair<const char*, int>>{{"x", 5}, {"y", 50}, {"z", 5}, {"w", 9}})
        *list.add_playerbetlist() = Other(name, bet);
    BusTap bus({eMsg::eRBPlayerListBack});
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, list);
    ASSERT_EQ(table->mPlayerList.size(), 6u);
    EXPECT_EQ(table->mPlayerList[0].playername(), "win");
    EXPECT_EQ(table->mPlayerList[1].playername(), "rich");
    EXPECT_EQ(table->mPlayerList[2].playername(), "y");
    EXPECT_EQ(table->mPlayerList[3].playername(), "w");
    // "x" and "z" bet the same and their order isn't promised, so the two names are sorted before
    // comparing.
    std::vector<std::string> equal = {table->mPlayerList[4].playername(), table->mPlayerList[5].playername()};
    std::sort(equal.begin(), equal.end());
    EXPECT_EQ(equal, (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(bus.Count(eMsg::eRBPlayerListBack), 1);
}

// A bubble is posted for each of the three chats, but a table line needs both some text and a
// sender who holds a slot. The empty text and the stranger therefore give a bubble and leave the
// unread count alone.
TEST_F(Protocol, ChatsBecomeBubblesAndOnlyKnownFreeTextBecomesATableLine) {
    struct Case {
        const char* sender;
        const char* text;
        int lines;
    } cases[] = {{"a", "<b>hi</b>", 1}, {"a", "", 0}, {"stranger", "hello", 0}};
    auto table = Enter();
    PushShow(Show({"a"}, {"b"}));
    for (const Case& c : cases) {
        // The counter belongs to a singleton and carries over between cases, so only its growth is
        // compared.
        const int32_t unread = ChatRedPoint::Instance().gameChat;
        BusTap bus({eMsg::eShowGameChatPop, eMsg::eRadioTableMsg});
        game::RoomChat chat;
        chat.set_id(c.sender);
        chat.set_enummessage(3);
        chat.set_messagecontext(c.text);
        Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
        EXPECT_EQ(bus.Count(eMsg::eShowGameChatPop), 1) << c.sender << c.text;
        EXPECT_EQ(bus.Count(eMsg::eRadioTableMsg), c.lines) << c.sender << c.text;
        EXPECT_EQ(ChatRedPoint::Instance().gameChat - unread, c.lines) << c.sender << c.text;
        if (c.lines) {
            // The table line is the last message recorded, so its payload is at the back. The cast
            // throws if the payload has another type.
            auto line = std::any_cast<globalChatDataItem>(bus.extras.back());
            EXPECT_EQ(line, (globalChatDataItem{"a", "name-a", "<b>hi</b>"})) << "relayed unchanged";
        }
    }
}

TEST_F(Protocol, OnlyBettingAndTheNextRoundStatusesDoAnything) {
    auto table = Enter();
    PushShow(Show({"a"}, {"b"}));
    BusTap bus({eMsg::ePlayStage, eMsg::eGameOver});
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 111));
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 222));
    // A repeated betting status is not ignored: the later end time replaces 111, and stage 1 is
    // requested again.
    EXPECT_EQ(table->mBetEndTime, 222);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::ePlayStage, eMsg::ePlayStage}));
    for (const std::any& stage : bus.extras) EXPECT_EQ(std::any_cast<int32_t>(stage), 1);

    // Each of these statuses carries 333, so one that was wrongly handled would show in the end
    // time even if it posted nothing.
    bus.seen.clear();
    for (auto status : {game::Statenotify::GameWaitPlayer, game::Statenotify::GameWaitBegin,
                        game::Statenotify::GameRunning, game::Statenotify::GameDeclare, game::Statenotify::GameSettle,
                        game::Statenotify::GameDismiss, game::Statenotify::GameOver,
                        game::Statenotify::GameWaitDestory})
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(status, 333));
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_EQ(table->mBetEndTime, 222);
    EXPECT_EQ(Table(), table);

    // The next round swaps the table in place. The old one ends and a new one asks for its stage,
    // but the server gets no quit and the same connection carries on.
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    EXPECT_EQ(bus.Count(eMsg::eGameOver), 1);
    EXPECT_EQ(bus.Count(eMsg::ePlayStage), 1) << "exactly one fresh table asks for stage 0";
    EXPECT_NE(Table(), table);
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "the ended table sends no quit";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb().get(), Wire()) << "the connection stays";
}

TEST_F(Protocol, ANewTablesHeadsAreFilledFromTheStoredShow) {
    Enter();
    PushShow(Show({"a", "b"}, {"c"}));
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    auto next = Table();
    // The new table starts with empty slots although a show is stored; they are filled only when
    // the heads report that they exist.
    EXPECT_EQ(next->mPlayers.GetHeadId(0), "");
    BusTap bus({eMsg::eHeadFreshDown});
    // This message makes the table read the stored show, players and chips alike, and then
    // announce that the heads are fresh.
    Post(eMsg::eHeadCreateDown);
    EXPECT_EQ(next->mPlayers.GetHeadId(1), "b");
    EXPECT_EQ(next->mChipNums[4], 1000);
    EXPECT_EQ(bus.Count(eMsg::eHeadFreshDown), 1);
}

// Wraps already serialised messages into one replay message, keeping their order. Each pair is a
// message id and its body, and code 0 is set on every item.
game::GamePlay Replay(const std::vector<std::pair<eMsgId, std::string>>& frames) {
    game::GamePlay play;
    play.set_game_id(1);
    play.set_role_id(kSelf);
    for (const auto& [id, body] : frames) {
        auto* item = play.add_list();
        item->set_inout("out");
        item->set_role_id("-1");
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(body);
    }
    return play;
}

// The replay runs a show, a betting stage, a next round and another betting stage. The third
// message builds a new table, so the fourth is handled by a table that didn't exist when the
// replay began, and that one must stay silent too.
TEST_F(Protocol, DuringAReplayBetsAndQuitsSendNothingEvenOnATableBuiltInsideIt) {
    auto table = Enter();
    table->SetCurrentSelectChip(0, true);
    int bets = 0;
    std::vector<bool> silent;
    // Each replayed stage request tries a bet and a quit, as touches and stages would.
    BusTap tap({eMsg::ePlayStage}, [&](eMsg, const std::any&) {
        ++bets;
        RedBlackBetRules::AreaOnClick(0);
        Post(eMsg::eQuitGame);
        RedBlackFightData* now = RedBlackFightDataUtil::mData();
        // Either sign will do: the current table is marked as rebuilding, or the net system
        // reports a replay. The second also covers a moment without a table, hence the null check
        // on the first.
        silent.push_back((now && now->mIsReBuild) || RedBlackFightNetSystem::IsReplaying());
    });
    // Taken after Enter(), so anything sent on entering is left out of the comparison.
    const size_t sentBefore = Wire()->sent.size();
    Push(eMsgId::CMD_S2C_GAME_PLAY,
         Replay({{eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show({"a"}, {"b"}).SerializeAsString()},
                 {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 5).SerializeAsString()},
                 {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound).SerializeAsString()},
                 {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet, 6).SerializeAsString()}}));
    // Two betting stages and the new table's own first request make at least three attempts. This
    // also keeps the comparison of "silent" below from passing on an empty list.
    EXPECT_GE(bets, 3);
    EXPECT_EQ(Wire()->sent.size(), sentBefore);
    EXPECT_EQ(silent, std::vector<bool>(silent.size(), true));
    EXPECT_NE(Table(), table) << "the replayed next round built a table";
    // Both signs must be off once the replay is over, or the live table would go on swallowing
    // bets. After its heads are filled, a single bet must reach the wire.
    EXPECT_FALSE(Table()->mIsReBuild);
    EXPECT_FALSE(RedBlackFightNetSystem::IsReplaying());
    Post(eMsg::eHeadCreateDown);
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(0));
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET), 1u) << "sending resumes after the replay";
}

// Mended: the enter reply's refusal used to show nothing.
TEST_F(Protocol, ARefusedEnterLeavesTheTableAndSaysWhy) {
    // Both refusals leave the table in the same way and differ only in how the player is told:
    // code 5 ends in a tip, code 169 in the maintenance box.
    struct Case {
        uint16_t code;
        bool maintenance;
    } cases[] = {{5, false}, {169, true}};
    for (const Case& c : cases) {
        auto table = Enter();
        // The recorder outlives a case, so old tips and boxes are cleared before counting.
        netTips->tips.clear();
        netTips->boxes.clear();
        BusTap bus({eMsg::eGameOver});
        Wire()->PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, c.code);
        // Fetched before the frame, because the connection is gone from NetMgr afterwards and the
        // quit can then be counted only through this pointer.
        TableWire* wire = Wire();
        Frame();
        EXPECT_EQ(bus.Count(eMsg::eGameOver), 1) << c.code;
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u) << c.code;
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr) << c.code;
        if (c.maintenance)
            EXPECT_EQ(netTips->boxes.size(), 1u) << "the maintenance box";
        else
            EXPECT_EQ(netTips->tips.size(), 1u) << "the common error";
        Frame();
    }
}

TEST_F(Protocol, AnAcceptedEnterChangesNothing) {
    auto table = Enter();
    BusTap bus({eMsg::eGameOver, eMsg::ePlayStage});
    Wire()->PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 0);
    Frame();
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_EQ(Table(), table);
    // Accepting the entry isn't enough to start play: the connection goes on waiting for the show,
    // and its heart is expected to run once the show has come.
    EXPECT_TRUE(rbWeb::Current()->WaitsForShow());
    PushShow(Show({"a"}, {"b"}));
    EXPECT_TRUE(rbWeb::Current()->HeartStarted());
}

TEST_F(Protocol, TheServersQuitLeavesTheTableAndQueuesTheBoxForTheLobby) {
    auto table = Enter();
    PushShow(Show({"a"}, {"b"}));
    TableWire* wire = Wire();
    Wire()->PushEmpty(eMsgId::CMD_S2C_GAME_QUIT);
    Frame();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    // No red/black handler is left: a late show reaches nothing.
    const RBChipValues chips = table->mChipNums;
    // Handed straight to NetMgr, since no game connection is left to push through. The chip values
    // of 7 would appear in the old table if anything still handled the show.
    NetMgr::Instance().AddServerMsg(TableWire::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW,
                                                     Show({"z"}, {}, {7, 7, 7, 7, 7}).SerializeAsString(), 0));
    Frame();
    EXPECT_EQ(table->mChipNums, chips);
    // A handler left behind here would respond to the heads of the next table as well.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eHeadCreateDown), 0);
}

}  // namespace
}  // namespace poke::test

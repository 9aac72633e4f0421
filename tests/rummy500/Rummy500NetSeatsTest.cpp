/*
 * Checks the messages around the seats and not the card play: players coming and going, the ways a
 * stay ends, time-outs, chat, gold, season rank and switching tables. Each test seats a table,
 * pushes server messages through the fixture and looks at the posted events, the toasts and boxes
 * shown, and what went out on the wire. Several results live in singletons such as TipsMessage,
 * ChatRedPoint and SeasonManager, which outlast a single push, so the tests clear them or note
 * their value first. The replay flag mIsReBuild is set in two tests to show that greetings and
 * warnings stay away while the rest still runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/content/lua/LuaRoleInfoSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/SeasonManager.h"
#include "client/social/ChatRedPoint.h"
#include "client/ui/TipsMessage.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/rummy500/Rummy500NetFixture.h"

namespace poke {
namespace {

using test::kOwn;
using test::NetBus;

struct Rummy500NetSeats : test::Rummy500NetTable {
    // The message id is a parameter because a leave and a kick have the same body, so one helper
    // can send both.
    void Leave(eMsgId id, const std::string& who) {
        game::LeaveTable leave;
        leave.set_id(who);
        Push(id, leave);
    }
    void TimeOut(int32_t count) {
        game::RoundTimeOutRsp timeout;
        timeout.set_count(count);
        Push(eMsgId::CMD_S2C_GAME_TIMEOUT, timeout);
    }
};

TEST_F(Rummy500NetSeats, ANewSeatIsPlacedAndGreetedWithALobbyPhrase) {
    Seated();
    NetBus bus({eMsg::eShowGameChatPop, eMsg::eFreshPlayer});
    game::RivalEnter enter;
    *enter.mutable_player() = test::SeatOf("r-d", 3);
    Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    // The new player's seat 3 is also position 3 here. The greeting is posted before the refresh,
    // as the sequence below requires.
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-d")->mPos, 3);
    ASSERT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eShowGameChatPop, eMsg::eFreshPlayer}));
    const auto& hello = std::any_cast<game::RoomChat>(bus.extras[0]);
    EXPECT_EQ(hello.id(), "r-d");
    const auto& phrases = GameLobby::Instance().mEnterContentIdx;
    // Any phrase from the lobby's list is accepted, so the test checks membership and not one
    // fixed number.
    EXPECT_NE(std::find(phrases.begin(), phrases.end(), hello.enummessage()), phrases.end());
    EXPECT_FALSE(hello.has_messagecontext());
    // The greeting is posted locally as if r-d had spoken; no chat request may go to the server
    // for it.
    EXPECT_TRUE(wire->Count(eMsgId::CMD_C2S_GAME_CHAT) == 0);

    // No greeting while a replay runs.
    bus.Clear();
    // The flag holds back the greeting alone: the seat refresh must still be posted, so the player
    // appears in a replay too.
    data->mIsReBuild = true;
    *enter.mutable_player() = test::SeatOf("r-e", 1);
    Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshPlayer}));
}

TEST_F(Rummy500NetSeats, ARivalsLeaveShowsItsNameAsTypedAndAnUnseatedOneChangesNothing) {
    Open();
    game::EnterGameRsp reply;
    *reply.add_players() = test::SeatOf(kOwn, 0);
    *reply.add_players() = test::SeatOf("r-b", 1, "<b>{0}{1}</b>");
    Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    NetBus bus({eMsg::eFreshPlayer, eMsg::eQuitGame, eMsg::eGameOver});
    // Comes before the real leave, while both lists are still empty, so that any event or toast
    // caused by an unknown role would show.
    Leave(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "r-x");
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_TRUE(test::QueuedToasts().empty());
    Leave(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "r-b");
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshPlayer}));
    // The name holds tags and number placeholders, and all of it must come out unchanged. Filling
    // placeholders again after the name was put in, or stripping tags, would alter this text.
    EXPECT_EQ(test::QueuedToasts(), (std::vector<std::string>{"<b>{0}{1}</b> left"}));
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-b"), nullptr);
    // Gone already: the second notice does nothing.
    Leave(eMsgId::CMD_S2C_GAME_RIVAL_KICK, "r-b");
    // The bus was not cleared, so the 1 is the refresh from the first notice and the kick has
    // added none.
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 1);
}

// The handlers that end the stay: whether a quit goes out, the box, and the hand reset.
TEST_F(Rummy500NetSeats, TheWaysTheServerEndsTheStay) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the table of cases can call its helpers without
        // capturing this.
        std::function<void(Rummy500NetSeats&)> push;
        bool quit;
        const char* title;
        const char* text;
        const char* button;
        bool fanReset;
    };
    // The first four ways send a quit and reset the hand. The last two, a third time-out and the
    // trusteeship quit, do neither and share one box. All six end the game once and close the
    // connection once.
    const Case cases[] = {
        {"own leave", [](Rummy500NetSeats& t) { t.Leave(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, kOwn); }, true,
         "TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18", true},
        {"own kick", [](Rummy500NetSeats& t) { t.Leave(eMsgId::CMD_S2C_GAME_RIVAL_KICK, kOwn); }, true,
         "TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18", true},
        {"host leave", [](Rummy500NetSeats& t) { t.PushEmpty(eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE); }, true,
         "TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_18", true},
        {"no money", [](Rummy500NetSeats& t) { t.PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); }, true,
         "TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16", true},
        {"third time-out", [](Rummy500NetSeats& t) { t.TimeOut(3); }, false, "OVERTIME_tips_1", "OVERTIME_tips_3",
         "SHARED_1", false},
        {"trusteeship quit", [](Rummy500NetSeats& t) { t.PushEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT); }, false,
         "OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::OpenedViews().clear();
        // The counter is set back by hand, since it is compared per case and not as a running
        // total.
        fanResets = 0;
        Seated();
        NetBus bus({eMsg::eGameOver});
        c.push(*this);
        EXPECT_EQ(bus.Count(eMsg::eGameOver), 1);
        // The count is per pass: the fifth case expects 0 after four cases that each sent a quit,
        // so seating the table has to begin with an unused wire.
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), c.quit ? 1u : 0u);
        EXPECT_EQ(wire->asyncCloses, 1);
        const auto boxes = test::OpenedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].button, c.button);
        EXPECT_EQ(fanResets, c.fanReset ? 1 : 0);
        net.reset();
    }
}

TEST_F(Rummy500NetSeats, NoMoneyAsksForTheAidOrOffersTheStoreByTheGems) {
    test::UseBuiltinContent();
    LuaRoleInfoSource::Install();
    // The next statement reads through this pointer, so the test must stop here if the table was
    // not loaded.
    ASSERT_NE(XLuaMgr::Instance().exchange_gold(), nullptr);
    // Whole gems against the balance in thousandths.
    const int expend = XLuaMgr::Instance().exchange_gold()->GetInt(1, "expend_gem") * 1000;
    struct Case {
        const char* what;
        int gold, gems;
        const char* button;  // "" no box: the aid was asked for
        int page;
    };
    // The two gem cases sit on either side of the limit. A price of 2 gems, for example, becomes
    // 2000 in the balance's unit: 2000 is enough and offers page 2, 1999 is short and offers page
    // 0.
    const Case cases[] = {
        {"bankrupt: the aid is asked for", 10, 0, "", 0},
        {"gems enough for the exchange", 5000, expend, "BUY_L_16", 2},
        {"gems short of the exchange", 5000, expend - 1, "SHARED_16", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameLobby::Instance().Player()->set_gold(c.gold);
        GameLobby::Instance().Player()->set_gem(c.gems);
        Seated();
        // Cleared after seating, so that just the views opened by the no-money message are
        // counted.
        test::OpenedViews().clear();
        PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY);
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
        const auto boxes = test::OpenedBoxes();
        // Tests the first character, which is the terminator for an empty string. This branch
        // leaves the loop body early and therefore has to drop the network object itself.
        if (!*c.button) {
            EXPECT_TRUE(boxes.empty());
            net.reset();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].button, c.button);
        // Runs the button's action as a click would. The store opens from here, and the page it
        // gets is the same case's choice seen from the other end.
        boxes[0].action();
        ASSERT_EQ(test::OpenedCount("store_view"), 1);
        for (const test::OpenedView& v : test::OpenedViews()) {
            // Other views may be in the list as well, so the page argument is read from the
            // store's entry alone.
            if (v.name != "store_view") continue;
            ASSERT_EQ(v.args.size(), 1u);
            EXPECT_EQ(std::any_cast<int>(v.args[0]), c.page);
        }
        net.reset();
    }
}

TEST_F(Rummy500NetSeats, TimeOutsBelowAndAboveThreeOnlyWarn) {
    Seated();
    data->mUiData.mPickCardTip = true;
    NetBus bus({eMsg::eGameOver, eMsg::eFreshUI, eMsg::eCloseJokerSelectUi});
    // Exactly 3 ends the stay, so the neighbours 2 and 4 are tried. A handler that compared with 3
    // or more would end the game at 4.
    for (int32_t count : {2, 4}) {
        TipsMessage::Instance().ClearTips();
        TimeOut(count);
        EXPECT_EQ(test::QueuedToasts(), (std::vector<std::string>{"TIPS_PJ_004"})) << count;
    }
    EXPECT_EQ(bus.Count(eMsg::eGameOver), 0);
    EXPECT_FALSE(data->mUiData.mPickCardTip);
    // The bus is not cleared between the passes, so the two refreshes of each time-out appear
    // twice, in the same order. The count of 2 for eCloseJokerSelectUi below adds up the same way.
    EXPECT_EQ(test::Refreshes(bus), (std::vector<eRummy500UI>{eRummy500UI::eTipsCardsGroups, eRummy500UI::eTipPickCard,
                                                               eRummy500UI::eTipsCardsGroups,
                                                               eRummy500UI::eTipPickCard}));
    EXPECT_EQ(bus.Count(eMsg::eCloseJokerSelectUi), 2);
    // Replayed time-outs warn no more.
    TipsMessage::Instance().ClearTips();
    data->mIsReBuild = true;
    TimeOut(2);
    EXPECT_TRUE(test::QueuedToasts().empty());
}

TEST_F(Rummy500NetSeats, ChatTrusteeshipGoldAndEmojiReachTheirParts) {
    Seated();
    NetBus bus({eMsg::eShowGameChatPop, eMsg::eRadioTableMsg, eMsg::eRefTrusteeshipState, eMsg::eR500RefGold,
                eMsg::eGameEmoji});
    // The unread count is a shared value that may not start at 0, so the checks compare with what
    // it was before.
    const int32_t unread = ChatRedPoint::Instance().gameChat;
    game::RoomChat phrase;
    phrase.set_id("r-b");
    phrase.set_enummessage(3);
    Push(eMsgId::CMD_S2C_GAME_CHAT, phrase);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eShowGameChatPop}));
    // A preset phrase makes a bubble but no list entry, and must not count as unread. Typed words
    // do both, which is why the count rises by 1 further down.
    EXPECT_EQ(ChatRedPoint::Instance().gameChat, unread);
    game::RoomChat words;
    words.set_id("r-b");
    words.set_messagecontext("gl");
    Push(eMsgId::CMD_S2C_GAME_CHAT, words);
    ASSERT_EQ(bus.Count(eMsg::eRadioTableMsg), 1);
    // The cast gives a copy, and binding it to a const reference keeps that copy alive to the end
    // of the test.
    const auto& item = std::any_cast<globalChatDataItem>(*bus.LastExtra(eMsg::eRadioTableMsg));
    EXPECT_EQ(item.name, "n-r-b");
    EXPECT_EQ(item.content, "gl");
    EXPECT_EQ(ChatRedPoint::Instance().gameChat, unread + 1);
    // Words from a role not seated make a bubble only.
    words.set_id("r-x");
    Push(eMsgId::CMD_S2C_GAME_CHAT, words);
    EXPECT_EQ(bus.Count(eMsg::eRadioTableMsg), 1);

    game::S2CChangeTrusteeShip trustee;
    trustee.set_roleid("r-c");
    trustee.set_state(true);
    Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, trustee);
    EXPECT_TRUE(data->GetPlayerIsTrusteeship("r-c"));
    EXPECT_EQ(bus.Count(eMsg::eRefTrusteeshipState), 1);

    game::GoldCoinChange gold;
    gold.set_role("r-b");
    gold.set_gold(10);
    Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, gold);
    // A rival's gold change must post nothing. The same message with the own role follows, so the
    // role is what decides.
    EXPECT_EQ(bus.Count(eMsg::eR500RefGold), 0);
    gold.set_role(kOwn);
    gold.set_gold(9100);
    Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, gold);
    ASSERT_EQ(bus.Count(eMsg::eR500RefGold), 1);
    // The event carries the new balance as an int32_t. The listener has to ask for that exact
    // type, since std::any does not convert between number types.
    EXPECT_EQ(std::any_cast<int32_t>(*bus.LastExtra(eMsg::eR500RefGold)), 9100);

    game::DynamicChat emoji;
    emoji.set_id("r-c");
    emoji.set_item(4);
    Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
    EXPECT_EQ(std::any_cast<game::DynamicChat>(*bus.LastExtra(eMsg::eGameEmoji)).item(), 4);
}

TEST_F(Rummy500NetSeats, ASeasonUpdateIsKeptOnlyWhenTheRankMoved) {
    Seated();
    // The season manager is shared, so an update kept from elsewhere is removed before its absence
    // is checked.
    SeasonManager::Instance().mRankUpdateInfo.reset();
    NetBus bus({eMsg::eFreshUI});
    game::SeasonInfoUpdateData season;
    season.mutable_lastitem()->set_index(2);
    season.mutable_lastitem()->set_inttergralscore(40);
    *season.mutable_nowitem() = season.lastitem();
    Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    EXPECT_FALSE(SeasonManager::Instance().mRankUpdateInfo);
    EXPECT_TRUE(test::Refreshes(bus).empty());
    // The index stays 2 and just the score goes from 40 to 55, so a change of score alone has to
    // count as a move.
    season.mutable_nowitem()->set_inttergralscore(55);
    Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    ASSERT_TRUE(SeasonManager::Instance().mRankUpdateInfo);
    EXPECT_EQ(SeasonManager::Instance().mRankUpdateInfo->nowitem().inttergralscore(), 55);
    EXPECT_EQ(test::Refreshes(bus), (std::vector<eRummy500UI>{eRummy500UI::eRankInfoUpdate}));
}

TEST_F(Rummy500NetSeats, ASwitchOfTableStartsANewRoundOnTheSameConnection) {
    Seated();
    NetBus bus({eMsg::ePlayStage, eMsg::eNextNewGame});
    // A reply with error 5 and no body must leave the round as it is. It is checked before the
    // good reply, which posts both events.
    PushEmpty(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 5);
    EXPECT_TRUE(bus.seen.empty());
    game::SwitchTableRsp reply;
    reply.set_gameid(99002);
    *reply.mutable_game_data()->add_players() = test::SeatOf(kOwn, 2);
    *reply.mutable_game_data()->add_players() = test::SeatOf("r-f", 3);
    Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, reply);
    EXPECT_EQ(test::Stages(bus), (std::vector<int32_t>{4}));
    // Seat 3 seen from the new own seat 2 is position 1. The connection must stay open through the
    // switch, as the close count of 0 confirms.
    EXPECT_EQ(data->mPlayers.GetPlayerById("r-f")->mPos, 1);
    EXPECT_EQ(wire->asyncCloses, 0);

    game::SwitchTableMoneystat refused;
    // State 1 must show nothing and state 0 must show the toast. The silent one is pushed first,
    // while the queue is still empty.
    refused.set_moneystat(1);
    Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, refused);
    EXPECT_TRUE(test::QueuedToasts().empty());
    refused.set_moneystat(0);
    Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, refused);
    EXPECT_EQ(test::QueuedToasts(), (std::vector<std::string>{"EXIT_tips_4"}));
}

}  // namespace
}  // namespace poke

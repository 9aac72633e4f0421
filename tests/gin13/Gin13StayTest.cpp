// The stay at a 13-card table through server frames: entering, seats arriving
// and leaving, chat, a reconnect mid-turn, and every way the server ends the stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/TextureHolder.h"
#include "client/core/GameInvoke.h"
#include "client/core/GlobalData.h"
#include "client/core/role/PlayMethodType.h"
#include "client/gin13/Gin13Entry.h"
#include "client/table/RoundInfo.h"
#include "engine/platform/Config.h"
#include "engine/time/Clock.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kOwnId;

// The wire ids of every server message the table handles.
const eMsgId kHandled[] = {
    eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, eMsgId::CMD_S2C_GAME_PLAYER_POS, eMsgId::CMD_S2C_GAME_PLAY,
    eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, eMsgId::CMD_S2C_GAME_NO_CARD, eMsgId::CMD_S2C_GAME_CHAT,
    eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_RIVAL_ENTER,
    eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_TURN,
    eMsgId::CMD_S2C_GAME_PICK, eMsgId::CMD_S2C_GAME_DISCARD, eMsgId::CMD_S2C_GAME_DECLARE,
    eMsgId::CMD_S2C_GAME_DECLARE_TURN, eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, eMsgId::CMD_S2C_GAME_UPLOAD_CARD,
    eMsgId::CMD_S2C_GAME_OVER, eMsgId::CMD_S2C_GAME_QUIT, eMsgId::CMD_S2C_GAME_RIVAL_QUIT,
    eMsgId::CMD_S2C_GAME_RIVAL_PICK, eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, eMsgId::CMD_S2C_GAME_FORCE_DISCARD,
    eMsgId::CMD_S2C_GAME_RET_ALL_DROP_CARD, eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT,
    eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, eMsgId::CMD_S2C_GAME_RIVAL_DROPED, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND,
    eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, eMsgId::CMD_S2C_GAME_RIVAL_KICK, eMsgId::CMD_S2C_GAME_POOL_UPDATE,
    eMsgId::CMD_S2C_GAME_ALL_POOL_POINT, eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, eMsgId::CMD_S2C_GAME_RIVAL_LEAVE,
    eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, eMsgId::CMD_S2C_GAME_SWITCH_TABLE,
    eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY,
    eMsgId::CMD_S2C_GAME_SEASON_INFO, eMsgId::CMD_S2C_GAME_DISMISS_TABLE, eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP,
    eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT, eMsgId::CMD_S2C_GAME_MAINTENANCE};

// Builds one table chat message. An empty text leaves the context field unset, and that makes the
// message a canned phrase told apart only by its number; a non-empty text makes it a typed line.
// The chat test relies on this difference, because typed lines are relayed to the table radio and
// phrases are not.
game::RoomChat Chat(const std::string& id, int32_t phrase, const std::string& text) {
    game::RoomChat chat;
    chat.set_id(id);
    chat.set_enummessage(phrase);
    if (!text.empty()) chat.set_messagecontext(text);
    return chat;
}

// Adds a log of bus events to the table fixture. The log covers the listed events from the end of
// SetUp on, so a test that wants only the effect of a later step calls bus->Clear() first.
struct Stay : test::Gin13Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin13Table::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{eMsg::eShowGameChatPop, eMsg::eRadioTableMsg,
                                                               eMsg::eGameChatInput, eMsg::eFreshPlayer,
                                                               eMsg::ePlayerLevelGame, eMsg::eEnterLobby});
    }
    void TearDown() override {
        // The log goes before the base fixture is torn down, the reverse of the order in SetUp.
        bus.reset();
        // The scheme setting lives in the global Config and would otherwise carry over into the
        // next test's table address.
        engine::Config::Clear("net.gameScheme");
        Gin13Table::TearDown();
    }
};

TEST_F(Stay, EnteringConnectsRegistersEveryHandlerAndSendsTheEnterRequestOnOpen) {
    // The capture starts before Enter() so that it holds the lines written while connecting and
    // sending the enter request. The loop further down searches them for the token, which must
    // reach the server but not the log.
    test::LogCapture log;
    Enter();
    EXPECT_TRUE(Gin13Rummy::mIsInGame);
    EXPECT_EQ(wire->connects, 1);
    EXPECT_EQ(GlobalData::GetData<IGameData>(eGlobalData::eGameData).get(), static_cast<IGameData*>(&Game()));
    // Exactly one handler per message id: none would mean the table ignores that message, two
    // would mean it is registered twice. The id is streamed as a number so that a failure names
    // the message.
    for (eMsgId id : kHandled) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << static_cast<int>(id);

    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    const auto enter = wire->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 99001);
    EXPECT_EQ(enter.gameinfo(), "table-info");
    EXPECT_EQ(enter.token(), test::kToken);
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "https://a.example/ann.png");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4200);
    // A first entry leaves the reconnect field out altogether, so the check is for presence and
    // not for false.
    EXPECT_FALSE(enter.has_reconnect());
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(test::kToken), std::string::npos) << line;

    // Entering again (the next tournament game) reuses the connection and registers once more.
    Game().EnterGame();
    // The connect count rises from 1 to 2 while the handler counts below stay at 1, so a repeated
    // entry replaces the registrations and does not stack a second set on top.
    EXPECT_EQ(wire->connects, 2);
    for (eMsgId id : kHandled) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << static_cast<int>(id);
}

// Checks how the address is put together: host, port and path stay the same in each row and only
// the scheme follows the setting. With nothing set it is ws, and a value other than ws or wss,
// such as http, also falls back to ws.
TEST_F(Stay, TheTableAddressTakesTheMatchReplyAndTheSchemeSetting) {
    struct Case {
        const char* setting;  // none: unset
        const char* address;
    };
    for (const Case& c : {Case{nullptr, "ws://10.1.2.3:7301/game"}, Case{"wss", "wss://10.1.2.3:7301/game"},
                          Case{"ws", "ws://10.1.2.3:7301/game"}, Case{"http", "ws://10.1.2.3:7301/game"}}) {
        // The setting is a null pointer in the first row, so it is swapped for a word before it is
        // used as text.
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        if (c.setting) engine::Config::Set("net.gameScheme", c.setting);
        else engine::Config::Clear("net.gameScheme");
        EXPECT_EQ(Game().GetHost(), c.address);
    }
    EXPECT_EQ(Game().GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
    EXPECT_EQ(Game().GetWebUniqueName(), "GameWeb_____");
}

// A request with no connection, or while a replay rebuilds the table, is
// dropped: not sent, and not kept to go out on the next connection.
TEST_F(Stay, RequestsWithoutAConnectionAreDropped) {
    game::Quit quit;
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    // Trying to send must not create a connection as a side effect; there is none until Enter().
    EXPECT_EQ(Game().Web(), nullptr);
    Enter();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "the dropped request came out later";
    ASSERT_FALSE(wire->sent.empty());
    // The enter request is the very first message on the wire, so nothing from before the
    // connection was queued ahead of it.
    EXPECT_EQ(wire->sent[0].ms, eMsgId::CMD_C2S_GAME_ENTER);

    Game().mStopSendMsg = true;  // a replay runs
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
    Game().mStopSendMsg = false;
    // The same request goes out once the flag is down. This shows that the flag alone held it
    // back, and that the one dropped during the replay was not kept: the count is 1 and not 2.
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u) << "the live connection sends";
}

TEST_F(Stay, TheEnterReplySeatsThePlayersWithTheOwnHeadAndPlaysTheEnterStage) {
    Seat();
    ASSERT_EQ(Game().mWarpPlayers().Count(), 3);
    ASSERT_NE(Game().mSelfPlayer(), nullptr);
    // The other seats carry names such as n-r-c, while the own seat shows Ann, the same name the
    // enter request sent.
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().headinfo().name(), "Ann");
    EXPECT_EQ(Game().GetPlayerById("r-b")->mGamePlayer->pos(), 1);
    // The whole list is compared, so the enter stage must be played exactly once and no other
    // stage with it.
    EXPECT_EQ(stages->played, (std::vector<int32_t>{static_cast<int32_t>(eGameStage::eEnterGame)}));
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 1);
}

TEST_F(Stay, AnArrivingPlayerIsGreetedOnlyLiveAndOnlyWithAGreetingToChoose) {
    Seat();
    game::RivalEnter enter;
    *enter.mutable_player() = test::Player("r-d", 3);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    // ASSERT and not EXPECT, because the next line dereferences the last event's payload and there
    // is none when no bubble was shown.
    ASSERT_EQ(bus->Count(eMsg::eShowGameChatPop), 1);
    const auto bubble = std::any_cast<game::RoomChat>(*bus->LastExtra(eMsg::eShowGameChatPop));
    EXPECT_EQ(bubble.id(), "r-d");
    const auto& greetings = GameLobby::Instance().mEnterContentIdx;
    // The phrase may be any of the lobby's greetings, so the test checks membership in the list
    // and not one fixed number.
    EXPECT_NE(std::find(greetings.begin(), greetings.end(), bubble.enummessage()), greetings.end());
    EXPECT_TRUE(Game().GetChatData().empty()) << "a greeting is not chat history";
    // The greeting is a bubble on this client only; no chat request goes to the server for it.
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHAT), 0u);

    // In a replay, and with no lobby session to hold the greetings, the seat comes without a bubble.
    Game().mIsRebuild = true;
    *enter.mutable_player() = test::Player("r-e", 4);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    // The replay flag is taken down before the next arrival, so that the missing lobby is the only
    // reason left for r-f to get no bubble.
    Game().mIsRebuild = false;
    // Drops the lobby instance that owns the greeting list. The arrival that follows must still be
    // seated without it.
    GameLobby::StaticRelease();
    *enter.mutable_player() = test::Player("r-f", 5);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    // Still the one bubble of r-d; neither r-e nor r-f added another, though both are seated
    // below.
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 1);
    EXPECT_NE(Game().GetPlayerById("r-e"), nullptr);
    EXPECT_NE(Game().GetPlayerById("r-f"), nullptr);
    // One refresh from the enter reply in Seat() and one for each of the three arrivals. The seat
    // list is refreshed even when the greeting is skipped.
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 4);
}

TEST_F(Stay, ChatKeepsTheLastThirtyAndRelaysTheTextOfSeatedPlayersUnchanged) {
    Seat();
    // Sends phrases 0 to 30, one more than the history holds. The phrase number doubles as a
    // sequence number: after the 31st chat phrase 0 is gone, the front is 1 and the back is 30.
    for (int i = 0; i < 31; ++i) wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat("r-b", i, ""));
    Frame();
    ASSERT_EQ(Game().GetChatData().size(), 30u);
    EXPECT_EQ(Game().GetChatData().front().enummessage(), 1) << "the first chat made room";
    EXPECT_EQ(Game().GetChatData().back().enummessage(), 30);
    // The limit applies to the history only; each of the 31 chats still pops its bubble.
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 31);
    EXPECT_EQ(bus->Count(eMsg::eRadioTableMsg), 0) << "canned phrases are not relayed";

    // Holds markup, an ampersand, a brace placeholder and a percent sign, the characters that
    // escaping, tag stripping or a formatting step would change. The relayed content must equal it
    // exactly.
    const std::string text = "<color=red>gg</color> & {0} 100%";
    bus->Clear();
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat("r-c", 0, text));
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, Chat("r-nobody", 0, "hello"));
    Frame();
    // Both chats pop a bubble, the one from r-nobody included. The seat lookup decides only about
    // the relay, which needs the player's name.
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 2);
    ASSERT_EQ(bus->Count(eMsg::eRadioTableMsg), 1) << "a chat from no seat is not relayed";
    const auto relayed = std::any_cast<globalChatDataItem>(*bus->LastExtra(eMsg::eRadioTableMsg));
    EXPECT_EQ(relayed.content, text);
    EXPECT_EQ(relayed.name, "n-r-c");
    EXPECT_EQ(relayed.id, "r-c");
    EXPECT_EQ(bus->Count(eMsg::eGameChatInput), 1);
    // The history was full before these chats, and it stays at thirty.
    EXPECT_EQ(Game().GetChatData().size(), 30u);
}

TEST_F(Stay, AnotherSeatLeavingIsMarkedAndToastedOnlyLive) {
    Seat();
    game::LeaveTable leave;
    leave.set_id("r-b");
    leave.set_lost_point(40);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    Frame();
    auto seat = Game().GetPlayerById("r-b");
    EXPECT_EQ(seat->mActionState(), ePlayerActionState::eLeaveTable);
    EXPECT_EQ(seat->mWinState, ePlayerWinState::eFail);
    // The points lost by leaving, 40 in the message, end up in the seat's mMisc.
    EXPECT_EQ(seat->mMisc, 40);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"n-r-b left"}));
    // The seat that left no longer counts, so three become two, yet GetPlayerById still finds it.
    // It stays in the list with its marks until the next game starts.
    EXPECT_EQ(Game().GetPlayerCount(), 2);
    EXPECT_EQ(std::any_cast<std::string>(*bus->LastExtra(eMsg::ePlayerLevelGame)), "r-b");

    // During a replay a seat is still marked as gone and ePlayerLevelGame is still sent, which
    // takes its count to 2 below. Only the toast is held back. The kick carries the same
    // LeaveTable body as an ordinary leave and ends in the same state.
    Game().mIsRebuild = true;
    leave.set_id("r-c");
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_KICK, leave);
    Frame();
    EXPECT_EQ(Game().GetPlayerById("r-c")->mActionState(), ePlayerActionState::eLeaveTable);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(bus->Count(eMsg::ePlayerLevelGame), 2);
    // The next new game clears the seats that left.
    Game().mIsRebuild = false;
    Game().EnterNewGameAction();
    // Three seats less r-b and r-c leaves only the own one.
    EXPECT_EQ(Game().mWarpPlayers().Count(), 1);
}

TEST_F(Stay, AReconnectMidTurnKeepsTheRoundAndEntersAgain) {
    Deal(Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S"));
    // The own turn starts with 8C as the up-card, AD as the pile card and 60 cards in the pile.
    Turn(kOwnId, Card("8C"), Card("AD"), 60);
    // Picks the pile card before the connection drops, so that the reconnect finds a turn that is
    // half done. The snapshot of the hand comes after it and is what must survive.
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("AD")));
    const std::vector<int32_t> hand = Hand();

    EXPECT_TRUE(Game().OnReConnect());
    EXPECT_EQ(wire->reconnects, 1);
    // The reconnect only starts a connection. The second enter request goes out when that
    // connection opens, just as on the first entry.
    wire->Open();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 2u);
    game::EnterGameRsp reply;
    *reply.add_players() = test::Player(kOwnId, 0);
    *reply.add_players() = test::Player("r-b", 1);
    *reply.add_players() = test::Player("r-c", 2);
    // Marks the reply as an answer to a returning player. The checks that follow want the hand,
    // the turn and the pick to be as they were before the break.
    reply.set_reconnect(true);
    wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    Frame();
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGameStage::eEnterGame));
    EXPECT_EQ(Hand(), hand);
    EXPECT_TRUE(Game().mIsMyTurn());
    EXPECT_TRUE(Game().isTurnPickCard());
    // 60 cards at the start of the turn less the one picked from the pile. A reply that reset the
    // round would lose this count.
    EXPECT_EQ(Game().GetRemainCardNum(), 59);
    EXPECT_TRUE(Gin13Rummy::mIsInGame);

    // The server's record of the game so far is replayed through the same handlers,
    // without what only makes sense live (here the automatic pick on a joker up-card).
    game::GamePlay play;
    play.set_game_id(99001);
    play.set_role_id(kOwnId);
    // Wraps a message the way the server's record holds it: the command id, code 0 and the
    // serialized body inside a pack. Items are replayed in the order in which they are added.
    auto add = [&](eMsgId id, const google::protobuf::Message& body) {
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(body.SerializeAsString());
        item->set_inout("out");
        item->set_role_id("-1");
    };
    game::Turn next;
    next.set_turn(2);
    next.set_id(kOwnId);
    // A joker lies face up on the own turn, the case in which a live table picks by itself. It is
    // chosen so that a replay which failed to hold back requests would show up as an extra pick.
    next.set_upcard(Card("X2"));
    next.set_pilecard(Card("9H"));
    next.set_pilenum(41);
    add(eMsgId::CMD_S2C_GAME_TURN, next);
    add(eMsgId::CMD_S2C_GAME_CHAT, Chat("r-b", 0, "missed while away"));
    // Counted before the replay, so the later check compares against what was already sent and
    // does not assume zero.
    const size_t picks = wire->Count(eMsgId::CMD_C2S_GAME_PICK);
    wire->Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    Frame();
    ASSERT_NE(Game().GetTurnData(), nullptr);
    EXPECT_EQ(Game().GetTurnData()->turn(), 2);
    // The pile count now comes from the recorded turn, 41, and no longer from the 59 kept across
    // the reconnect.
    EXPECT_EQ(Game().GetRemainCardNum(), 41);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PICK), picks);
    EXPECT_TRUE(Game().GetChatData().empty()) << "chat is not replayed";
    EXPECT_FALSE(Game().isRebuild());
    // Both replay flags must be down again at the end. A raised mStopSendMsg would silently drop
    // each request the player makes from here on.
    EXPECT_FALSE(Game().mStopSendMsg);
}

// Every way the server ends the stay leaves the table the same way and then
// tells the player why: a box, or a toast once back in the lobby.
TEST_F(Stay, EveryEndOfTheStayLeavesTheTableWithItsBoxOrLobbyToast) {
    // One way for the stay to end, with what the player must then see. A row leaves play at
    // Play_13 unless its box depends on the table's currency, as for the gem table.
    struct Case {
        const char* what;
        std::function<void(test::TableWire&)> end;
        std::vector<std::string> box;  // title, text, button; empty: no box
        const char* toast;             // after the lobby return; "" none
        bool sendsQuit;
        PlayMethodType play = Play_13;
    };
    const Case cases[] = {
        {"enter error", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 12); }, {},
         "SERVER_ERROR_12", false},
        {"final time-out", [](test::TableWire&) { Game().TryTimeOutCallBack(); }, {"NET_6", "NET_8", "TUT_MSG_BUTTON_2"},
         "", false},
        {"own kick",
         [](test::TableWire& w) {
             game::LeaveTable leave;
             leave.set_id(kOwnId);
             w.Push(eMsgId::CMD_S2C_GAME_RIVAL_KICK, leave);
         },
         {"TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18"}, "", false},
        {"no money, gold table", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); },
         {"TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16"}, "", false},
        {"no money, gem table", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); },
         {"TIPS_LACK_GOLD_1", "TIPS_LACK_GEM_2", "BUY_L_05"}, "", false, Play_13Gem},
        {"trusteeship time-out", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT); },
         {"OVERTIME_tips_1", "OVERTIME_tips_2", "SHARED_1"}, "", false},
        {"match time-out", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT); }, {},
         "REAL_LOBBY_3", true},
        {"host leave", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE); },
         {"TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_18"}, "", true},
        {"dismissal", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_DISMISS_TABLE); },
         {"SHARED_22", "PRIX_TIPS_20", "PRIX_TIPS_21"}, "", false},
        {"server quit", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_QUIT); }, {}, "", false},
    };
    // The cases share one test body, so each pass seats a new table and clears what the previous
    // one recorded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the table is entered, because the no-money message reads differently by play:
        // a gold table offers SHARED_16, a gem table BUY_L_05.
        GameLobby::Instance().mCurChooseGameType = c.play;
        Seat();
        // Remembers this pass's connection, whose close and quit counts are read after the stay
        // has ended.
        test::TableWire* table = wire;
        // The generation tells one controller from the next. Comparing it still works if a new
        // instance has been created since, where asking whether an instance exists would not.
        const uint64_t controller = Gin13Rummy::InstanceGeneration();
        // Seating may open views of its own; clearing them here makes the lobby count below belong
        // to the leave alone.
        test::OpenedViews().clear();
        bus->Clear();
        c.end(*table);
        Frame();

        EXPECT_NE(Gin13Rummy::InstanceGeneration(), controller) << "the controller was released";
        EXPECT_FALSE(Gin13Rummy::mIsInGame);
        EXPECT_EQ(table->asyncCloses, 1);
        EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_GAME_TURN), 0u);
        EXPECT_EQ(Opened(GameLobby::kLobbyView), 1);
        EXPECT_EQ(bus->Count(eMsg::eEnterLobby), 1);
        // Only the match time-out and the host leave are answered with a quit request. In the
        // other rows the table closes without sending one.
        EXPECT_EQ(table->Count(eMsgId::CMD_C2S_GAME_QUIT), c.sendsQuit ? 1u : 0u);
        const std::vector<test::Box> boxes = Boxes();
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ((std::vector<std::string>{boxes[0].title, boxes[0].text, boxes[0].button}), c.box);
        }
        const std::vector<std::string> toasts = Toasts();
        // Looks for the row's exact text, shown once. The first character of an empty string is
        // the null character, so a row without a toast expects a count of 0.
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), c.toast), *c.toast ? 1 : 0);
        // Toasts are held by a shared instance and would otherwise still be there for the next
        // row.
        TipsMessage::Instance().ClearTips();
    }
}

TEST_F(Stay, MaintenanceLeavesTheTableThenShowsTheMaintenanceBox) {
    Seat();
    test::TableWire* table = wire;
    game::MaintenanceInfo info;
    info.set_maintenancetime(1830);
    // The frame carries code 169 together with the maintenance time, and this pair leads to the
    // box. With code 33 below there is no body, and the player gets the tip SERVER_ERROR_33.
    table->Push(eMsgId::CMD_S2C_GAME_MAINTENANCE, info, 169);
    Frame();
    EXPECT_FALSE(Gin13Rummy::HasInstance());
    EXPECT_EQ(table->asyncCloses, 1);
    ASSERT_EQ(netTips->boxes.size(), 1u);
    EXPECT_EQ(netTips->boxes[0].title, "SHARED_22");

    // Any other code leaves too and shows the common error.
    Seat();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_MAINTENANCE, 33);
    Frame();
    EXPECT_FALSE(Gin13Rummy::HasInstance());
    EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_33"}));
}

TEST_F(Stay, TheGemTablesNoMoneyBoxOpensTheStoreOrTheWallet) {
    int wallets = 0;
    // The two passes differ only in mIsRemandCase: when true the box's button opens store_view,
    // when false it calls the wallet hook. The wallet counter runs across both passes, so it is 0
    // after the first and 1 after the second.
    for (bool storeMode : {true, false}) {
        SCOPED_TRACE(storeMode ? "store mode" : "wallet");
        GameLobby::Instance().mCurChooseGameType = Play_PoolGem;
        GameLobby::Instance().mIsRemandCase = storeMode;
        Seat();
        // Copies the hooks, changes one and sets them all back, because SetHooks takes the whole
        // set and a fresh one would lose the others.
        Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
        hooks.openWallet = [&] { ++wallets; };
        Gin13Rummy::SetHooks(hooks);
        test::OpenedViews().clear();
        wire->PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY);
        Frame();
        ASSERT_EQ(Boxes().size(), 1u);
        // Runs the button's action directly, as if the player had pressed it.
        Boxes()[0].action();
        EXPECT_EQ(Opened("store_view"), storeMode ? 1 : 0);
        EXPECT_EQ(wallets, storeMode ? 0 : 1);
    }
}

TEST_F(Stay, TheEntriesEnterTheControllerWithTheirTablesMakers) {
    Gin13EntryBase::InstallEntries();
    auto made = std::make_shared<test::StageLog>();
    // Gives the pool table a maker that returns this test's own stage log, so that the controller
    // can later be checked to hold that very object.
    Gin13EntryBase::SetMakers(eGin13Table::Pool, {[made] { return made; }, nullptr});
    std::unique_ptr<enter::GameEntryBase> pool = enter::GameEntries::MakeEntry(enter::eGameEntry::Gin13Pool);
    ASSERT_NE(dynamic_cast<Gin13PoolEntry*>(pool.get()), nullptr);
    EXPECT_EQ(pool->EnterGame(), 0);
    EXPECT_TRUE(Gin13Rummy::mIsInGame);
    // The same pointer, not just the same type: the entry handed the controller its own table's
    // maker.
    EXPECT_EQ(Game().mStage, made);
    // Entering raises the shared table flag and QuitGame() lowers it again, as checked further
    // down.
    EXPECT_TRUE(enter::GameEntries::TableFlags().gin13);
    EXPECT_NE(dynamic_cast<Gin13Entry*>(enter::GameEntries::MakeEntry(enter::eGameEntry::Gin13).get()), nullptr);
    EXPECT_NE(dynamic_cast<Gin13PRIXEntry*>(enter::GameEntries::MakeEntry(enter::eGameEntry::Gin13PRIX).get()),
              nullptr);
    Game().QuitGame();
    EXPECT_FALSE(enter::GameEntries::TableFlags().gin13);
    // A second leave on the fresh controller finds nothing to close and still returns to the lobby.
    bus->Clear();
    Game().QuitGame();
    EXPECT_EQ(bus->Count(eMsg::eEnterLobby), 1);
    EXPECT_FALSE(Gin13Rummy::mIsInGame);
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// Leaving frees what the table met and nobody needs: head pictures not
// looked up for over 100 s and not shown, built-in assets nobody holds; and
// it runs the game's release actions once.
TEST_F(Stay, LeavingFreesHeadPicturesUnusedForOverAHundredSecondsAndRunsTheReleaseActions) {
    Enter();
    auto& holder = TextureHolder::Instance();
    // Weak pointers let the test see when a texture is freed without keeping it alive. The strong
    // ones end with the inner block, which leaves the holder as the owner.
    std::weak_ptr<engine::Texture> stale, recent, edge;
    {
        auto make = [] { return std::make_shared<engine::Texture>("head", 1, 1, std::vector<uint8_t>(4)); };
        auto a = make(), b = make(), c = make();
        stale = a;
        recent = b;
        edge = c;
        holder.RegistTexture("https://a.example/stale.png", a);
        holder.RegistTexture("https://a.example/recent.png", b);
        holder.RegistTexture("https://a.example/edge.png", c);
    }
    // The clock advances 101, 99 and 1 seconds, so the leave comes at 201. The stale picture was
    // last touched at 0 and is 201 s old, the edge one at 101 and is 100 s old, the recent one at
    // 200 and is 1 s old. Only an age above 100 is freed, so exactly 100 is kept.
    engine::Clock::Instance().Advance(101);
    holder.GetTexture("https://a.example/edge.png");  // exactly 100 s before the leave
    engine::Clock::Instance().Advance(99);
    holder.GetTexture("https://a.example/recent.png");  // a second before it
    engine::Clock::Instance().Advance(1);
    std::weak_ptr<engine::Asset> builtin =
        AssetManager::BuiltinRes().Load("client_res/lua_table/view_effect/view_effect", engine::AssetType::Text);
    ASSERT_FALSE(builtin.expired()) << "kept by the built-in resources";
    auto invoke = std::make_shared<GameInvoke>();
    int released = 0;
    invoke->mReleaseAc.push_back([&released] { ++released; });
    GlobalData::Instance().AddOrFreshGlobalData(invoke);

    Game().QuitGame();

    // The holder must forget the address as well as free the picture, so that a later lookup finds
    // nothing.
    EXPECT_EQ(holder.GetTexture("https://a.example/stale.png"), nullptr);
    EXPECT_TRUE(stale.expired()) << "not looked up for 201 s: freed";
    EXPECT_FALSE(recent.expired());
    EXPECT_FALSE(edge.expired()) << "looked up 100 s ago: kept";
    EXPECT_TRUE(builtin.expired()) << "nobody held it";
    EXPECT_EQ(released, 1);
    // The list is emptied after it has run, so another leave cannot run the same actions again.
    EXPECT_TRUE(invoke->mReleaseAc.empty());
}

TEST_F(Stay, TheNextGameAnnouncementRunsTheResetArmedByTheDealOnce) {
    Deal(Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S"));
    Turn(kOwnId, Card("8C"), Card("AD"), 60);
    // Forgets the stages played by the deal and the turn, so that the list below shows only what
    // the announcement plays.
    stages->played.clear();
    game::NotifyBegin notify;
    notify.set_gameid(99001);
    notify.set_countdown(5);
    notify.set_point2gold(10);
    notify.set_round(4);
    *notify.add_players() = test::Player(kOwnId, 0);
    *notify.add_players() = test::Player("r-g", 3);
    wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    Frame();
    // The reset clears the old hand and turn first; the stage then goes back to the enter stage
    // for the coming game.
    EXPECT_TRUE(Hand().empty());
    EXPECT_EQ(Game().GetTurnData(), nullptr);
    EXPECT_EQ(stages->played, (std::vector<int32_t>{static_cast<int32_t>(eGameStage::eEnterGame)}));
    EXPECT_EQ(Game().mRound, 4);
    EXPECT_TRUE(Game().mIsPoolIsPlay);
    EXPECT_TRUE(Game().mIsGin13IsPlay);
    // The announcement lists the own seat too, but the own head stays in place, as with the enter
    // reply.
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().headinfo().name(), "Ann");
    EXPECT_NE(Game().GetPlayerById("r-g"), nullptr);
    // Nothing is armed until the next deal.
    wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    Frame();
    // The second announcement adds no stage. The first one used up the reset, and no deal came
    // between them to arm it again.
    EXPECT_EQ(stages->played.size(), 1u);
}

TEST_F(Stay, TheNextRoundOfAPrivateTableWaitsForTheHostsRoomTime) {
    struct Case {
        ePrivateGameState state;
        int32_t roomTimeLeft;
        bool stays;
    };
    for (const Case& c : {Case{ePrivateGameState::NoPrivate, 0, true}, Case{ePrivateGameState::PrivateMaster, 1, true},
                          Case{ePrivateGameState::PrivateMaster, 0, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " with " + std::to_string(c.roomTimeLeft) + " s");
        GameLobby& lobby = GameLobby::Instance();
        lobby.mPrivateGameState = c.state;
        // The room time is a moment on the server's clock, not a duration, so the row's seconds
        // are added to the present. With 1 s left the host may stay; with 0 the end equals now and
        // counts as run out. The non-private row also has 0 left but stays, since the limit binds
        // only the host.
        lobby.Player()->set_room_time(lobby.ServerTime() + c.roomTimeLeft);
        Seat();
        test::TableWire* table = wire;
        test::OpenedViews().clear();
        game::PrepareNextRound next;
        *next.add_players() = test::Player(kOwnId, 0);
        table->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
        Frame();
        EXPECT_EQ(Gin13Rummy::mIsInGame, c.stays);
        EXPECT_EQ(table->Count(eMsgId::CMD_C2S_GAME_QUIT), c.stays ? 0u : 1u);
        if (c.stays) {
            // The seats are taken afresh from the message: three were seated and only the one it
            // names remains.
            EXPECT_EQ(Game().mWarpPlayers().Count(), 1);
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].title, "TIPS_PRIVATE_TABLE_3");
        }
        // A pass that stayed still holds its controller. Releasing it makes the next pass enter
        // from the start.
        Gin13Rummy::StaticRelease();
    }
}

TEST_F(Stay, TableSwitchesGoldAndSeasonUpdatesAndTheLastRound) {
    Seat();
    // A refused switch shows the error and keeps the table.
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 40);
    // The error reply has no body, so the three seats must come through untouched.
    Frame();
    EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_40"}));
    EXPECT_EQ(Game().mWarpPlayers().Count(), 3);
    game::SwitchTableRsp moved;
    moved.set_gameid(99002);
    *moved.mutable_game_data()->add_players() = test::Player(kOwnId, 2);
    wire->Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, moved);
    Frame();
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 99002) << "the next enter names the new table";
    EXPECT_EQ(Game().mWarpPlayers().Count(), 1);

    // Sends both values of the money state; just one of the two raises a toast.
    for (int32_t stat : {1, 0}) {
        game::SwitchTableMoneystat money;
        money.set_moneystat(stat);
        wire->Push(eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, money);
    }
    Frame();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"EXIT_tips_4"}));

    // A separate log, because the fixture's own does not list eBuyGoldSuc.
    test::BusLog gold({eMsg::eBuyGoldSuc});
    // The change for r-b comes first with a gold of 1, then the own one with 5100. A single event
    // afterwards shows that another player's change neither touches the own purse nor announces a
    // purchase.
    for (const char* role : {"r-b", kOwnId}) {
        game::GoldCoinChange change;
        change.set_role(role);
        change.set_gold(role == std::string(kOwnId) ? 5100 : 1);
        wire->Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    }
    Frame();
    EXPECT_EQ(GameLobby::Instance().Player()->gold(), 5100);
    EXPECT_EQ(gold.Count(eMsg::eBuyGoldSuc), 1);

    std::vector<int32_t> seasons;
    std::vector<game::Over> boards;
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    hooks.seasonRankUpdate = [&](const game::SeasonInfoUpdateData& d) { seasons.push_back(d.nowitem().index()); };
    hooks.openRoundHistory = [&](const game::Over& over) { boards.push_back(over); };
    Gin13Rummy::SetHooks(hooks);
    // The first update goes from rank 3 to 3 with an equal score of 70 and must not reach the
    // hook. The second goes from 3 to 4 and does.
    for (int32_t now : {3, 4}) {
        game::SeasonInfoUpdateData season;
        season.mutable_lastitem()->set_index(3);
        season.mutable_lastitem()->set_inttergralscore(70);
        season.mutable_nowitem()->set_index(now);
        season.mutable_nowitem()->set_inttergralscore(70);
        season.set_totalrewardsgold(0);
        wire->Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    }
    game::PreRoundHistoryRsp history;
    history.set_havedata(false);
    history.mutable_gameover()->set_gameid(7);
    wire->Push(eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, history);
    // The same message is sent again with only the flag turned, so the flag alone decides between
    // the board and the toast TIPS_PJ_007.
    history.set_havedata(true);
    wire->Push(eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, history);
    Frame();
    EXPECT_EQ(seasons, std::vector<int32_t>{4}) << "an unchanged rank is no update";
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].gameid(), 7);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"EXIT_tips_4", "TIPS_PJ_007"}));
}

}  // namespace
}  // namespace poke

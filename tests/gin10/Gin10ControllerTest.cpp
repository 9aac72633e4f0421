// The gin controller's stay at a table: entering, the connection's answers,
// the seats, the new-game step, leaving, and every way the server ends the stay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/role/PlayMethodType.h"
#include "client/gin10/Gin10Entry.h"
#include "engine/platform/Config.h"
#include "tests/gin10/Gin10Fixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kOwnId;
using test::kRivalId;

// The wire ids of every server message the gin table handles.
const eMsgId kHandled[] = {
    eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY,   eMsgId::CMD_S2C_GAME_PLAY,
    eMsgId::CMD_S2C_GAME_ENTER,             eMsgId::CMD_S2C_GAME_RIVAL_ENTER,
    eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,      eMsgId::CMD_S2C_GAME_BEGIN,
    eMsgId::CMD_S2C_GAME_TURN,              eMsgId::CMD_S2C_GAME_PICK,
    eMsgId::CMD_S2C_GAME_DISCARD,           eMsgId::CMD_S2C_GAME_RIVAL_PICK,
    eMsgId::CMD_S2C_GAME_RIVAL_DISCARD,     eMsgId::CMD_S2C_GAME_FORCE_DISCARD,
    eMsgId::CMD_S2C_GAME_DECLARE,           eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME,
    eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, eMsgId::CMD_S2C_GAME_OVER,
    eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT,      eMsgId::CMD_S2C_GAME_CHAT,
    eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE,  eMsgId::CMD_S2C_GAME_GIN_GAMEOVER,
    eMsgId::CMD_S2C_GAME_RIVAL_LEAVE,       eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT,
    eMsgId::CMD_S2C_GAME_NO_CARD,           eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE,
    eMsgId::CMD_S2C_GAME_SWITCH_TABLE,      eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE,
    eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, eMsgId::CMD_S2C_GAME_SEASON_INFO,
    eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, eMsgId::CMD_S2C_GAME_RIVAL_KICK,
    eMsgId::CMD_S2C_GAME_MAINTENANCE};

// Fixture that adds a log of the lobby and fresh-player events to the gin table, plus a reader for
// the quit requests a connection has sent.
struct Controller : test::Gin10Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin10Table::SetUp();
        // Built after the base SetUp() and dropped before the base TearDown(), so the log lives
        // strictly inside the table fixture's lifetime.
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{eMsg::eEnterLobby, eMsg::eFreshPlayer});
    }
    void TearDown() override {
        bus.reset();
        // The scheme is process-wide configuration that one test changes. Without this, its last
        // value would still apply to the tests that run afterwards.
        engine::Config::Clear("net.gameScheme");
        Gin10Table::TearDown();
    }
    // The quit requests of a connection, as their `quit` fields (-1 unset).
    static std::vector<int> Quits(const test::TableWire& table) {
        std::vector<int> out;
        for (const test::TableWire::Sent& s : table.sent) {
            if (s.ms != eMsgId::CMD_C2S_GAME_QUIT) continue;
            // Each request is parsed again from the sent bytes. An unset field becomes -1, which
            // keeps it apart from an explicit 0; the host-leave row relies on this with {-1, 1}.
            game::Quit quit;
            EXPECT_TRUE(quit.ParseFromString(s.bytes));
            out.push_back(quit.has_quit() ? quit.quit() : -1);
        }
        return out;
    }
};

TEST_F(Controller, EnteringRegistersEveryHandlerOnceAndSendsTheEnterRequestOnOpen) {
    test::LogCapture log;
    // A value other than -1 is planted first, so the -1 expected below can only come from entering
    // the table.
    GinPokeData::SetDefalutJokerV(5);  // left by the developer screens
    Enter();
    EXPECT_TRUE(Gin10Rummy::mIsInGame);
    EXPECT_EQ(wire->connects, 1);
    EXPECT_EQ(GinPokeData::GetDefalutJokerV(), -1) << "gin has no wild rank";
    // The cast to IGameData* makes both sides the same base pointer, so this compares identity:
    // the registered game data is the controller itself.
    EXPECT_EQ(GlobalData::GetData<IGameData>(eGlobalData::eGameData).get(), static_cast<IGameData*>(&Game()));
    EXPECT_EQ(Game().mStage, stages);
    EXPECT_EQ(Game().mEnterGameCoinNum, 5000);
    // Exactly one handler per id matters: with none the message would go unanswered, and with two
    // it would be handled twice.
    for (eMsgId id : kHandled) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 1u) << static_cast<int>(id);

    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    const auto enter = wire->Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.gameid(), 55001);
    EXPECT_EQ(enter.gameinfo(), "gin-info");
    EXPECT_EQ(enter.token(), test::kToken);
    EXPECT_EQ(enter.name(), "Bea");
    EXPECT_EQ(enter.avator(), "https://a.example/bea.png");
    EXPECT_EQ(enter.icon(), 4);
    EXPECT_EQ(enter.gold(), 5000);
    EXPECT_FALSE(enter.has_reconnect());
    // The login token travels in the enter request checked above, but no captured log line may
    // contain it.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(test::kToken), std::string::npos) << line;

    // A reconnect's open sends the same enter again, even while a replay blocks other requests.
    Game().mStopSendMsg_ = true;
    // Opening the same connection again stands for the reconnect. The count goes from 1 to 2
    // although mStopSendMsg_ is set, so the enter request does not obey that flag, unlike the quit
    // request in the replay test further down.
    wire->Open();
    Game().mStopSendMsg_ = false;
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_ENTER), 2u);
}

TEST_F(Controller, TheConnectionsAnswers) {
    struct Case {
        const char* setting;  // none: unset
        const char* address;
    };
    // Of these settings only "wss" changes the scheme. An unset value and an unsupported one such
    // as "http" both end in "ws", while host, port and path stay the same.
    for (const Case& c : {Case{nullptr, "ws://10.4.5.6:7410/game"}, Case{"wss", "wss://10.4.5.6:7410/game"},
                          Case{"http", "ws://10.4.5.6:7410/game"}}) {
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        // The null row must really clear the setting, because an empty or leftover value would be
        // a different case.
        if (c.setting) engine::Config::Set("net.gameScheme", c.setting);
        else engine::Config::Clear("net.gameScheme");
        EXPECT_EQ(Game().GetHost(), c.address);
    }
    EXPECT_EQ(Game().GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
    EXPECT_EQ(Game().GetWebUniqueName(), "gin10rummy");
    EXPECT_EQ(Game().getGlobalDataKey(), 4);
    // Dropping the match comes last, since the addresses above are built while it exists. Without
    // a match the answer is an empty string, not a crash or a partial address.
    GinEntryUtil::mGinMatchInfo().reset();
    EXPECT_EQ(Game().GetHost(), "");
}

TEST_F(Controller, TheKnockLimitComesFromTheMatchDetail) {
    // One way the match can look when the strategy is created: the function edits the shared match
    // info, and the rest is the limit and the logged error expected from it.
    struct Case {
        const char* what;
        std::function<void()> match;
        int32_t limit;
        const char* error;  // "" none
    };
    // The rows edit the same match info one after another, so their order matters. "no match" has
    // to stay last, because the other rows dereference the pointer that it resets. Only knock_gin
    // set to true gives 0; a false value, a lacking detail and a lacking match all fall back to
    // 10.
    const Case cases[] = {
        {"knock_gin set", [] { GinEntryUtil::mGinMatchInfo()->mutable_game_detail()->set_knock_gin(true); }, 0, ""},
        {"knock_gin false", [] { GinEntryUtil::mGinMatchInfo()->mutable_game_detail()->set_knock_gin(false); }, 10,
         ""},
        {"no detail", [] { GinEntryUtil::mGinMatchInfo()->clear_game_detail(); }, 10,
         "matchinfo.game_detail is null!!"},
        {"no match", [] { GinEntryUtil::mGinMatchInfo().reset(); }, 10, "matchinfo is null!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.match();
        // The capture starts after the match was edited, so the errors it holds belong to
        // CreateStrategy() alone.
        test::LogCapture log;
        Game().CreateStrategy();
        EXPECT_EQ(Game().KnockLimit(), c.limit);
        ASSERT_NE(Game().mStrategy, nullptr);
        // The controller and its strategy each expose the limit, and the two have to agree.
        EXPECT_EQ(Game().mStrategy->mCanKikeVal, c.limit);
        // Rows without an error text demand that nothing was logged as an error, so an ordinary
        // match cannot fall back to 10 noisily.
        if (*c.error) EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
        else EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(Controller, RequestsAreDroppedWithoutAConnectionOrDuringAReplay) {
    game::Quit quit;
    // Sent before Enter(), when there is no connection yet. The zero count after entering shows
    // that the request was discarded, not queued for later.
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    Enter();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "the dropped request came out later";
    Game().mStopSendMsg_ = true;
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
    Game().mStopSendMsg_ = false;
    // The same call gets through once the flag is cleared. The final count of 1 belongs to this
    // request alone, so the one blocked during the replay was not kept either.
    Game().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
}

TEST_F(Controller, SeatsAreFoundByExactRoleIdAndCountedUntilTheyLeave) {
    EXPECT_EQ(Game().mSelfPlayer(), nullptr) << "before the enter reply";
    Seat();
    ASSERT_NE(Game().mSelfPlayer(), nullptr);
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().headinfo().name(), "Bea") << "the own login's head";
    // A prefix of the rival's id and the same id in capitals both find nothing, so the lookup
    // compares the whole id and respects case.
    EXPECT_EQ(Game().GetPlayerById("g-ri"), nullptr);
    EXPECT_EQ(Game().GetPlayerById("G-RIV"), nullptr);
    EXPECT_EQ(Game().GetPlayerCount(), 2);
    game::LeaveTable leave;
    leave.set_id(kRivalId);
    leave.set_lost_point(12);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    Frame();
    // The player count and the seat list part here: the count drops from 2 to 1 while the seat can
    // still be found, which the win-state checks below depend on.
    EXPECT_EQ(Game().GetPlayerCount(), 1);
    EXPECT_EQ(Game().mWarpPlayers().Count(), 2) << "the seat stays";
    EXPECT_EQ(Game().Get3TimesKickOut(), 2000);
    // Naming the winner also settles the other seat: the rival becomes eWin and the own seat
    // eFail, even though the rival has already left the table.
    Game().FreshPlayerWinState(kRivalId);
    EXPECT_EQ(Game().GetPlayerById(kRivalId)->mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(Game().mSelfPlayer()->mWinState, ePlayerWinState::eFail);
}

TEST_F(Controller, TheNewGameStepResetsTheTableOnceWhateverEndsTheRound) {
    Seat();
    // The stage log records the new-game step as 0, so one entry of 0 means the step ran once
    // while the players were being seated.
    ASSERT_EQ(stages->played, (std::vector<int32_t>{0})) << "the enter reply fires the step at once";
    const int ends = stages->ends;
    // The step is one-shot. Seating has used it up, and this call adds nothing because only a deal
    // arms it again.
    Game().EnterNewGame();
    EXPECT_EQ(stages->played.size(), 1u) << "not armed again until a deal";

    struct Trigger {
        const char* what;
        std::function<void(test::TableWire&)> fire;
    };
    // The four triggers are combined in every ordered pair, each with itself too, which makes 16
    // runs. Whichever comes first must do the reset and the second must find it done.
    const Trigger triggers[] = {
        {"the settlement view", [](test::TableWire&) { Game().EnterNewGame(); }},
        {"next round",
         [](test::TableWire& w) {
             game::PrepareNextRound next;
             *next.add_players() = test::GinPlayer(kOwnId, 0);
             *next.add_players() = test::GinPlayer(kRivalId, 1);
             w.Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
         }},
        {"notify begin",
         [](test::TableWire& w) {
             game::NotifyBegin notify;
             notify.set_gameid(1);
             notify.set_countdown(3);
             notify.set_point2gold(200);
             w.Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
         }},
        {"switch table", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_SWITCH_TABLE); }},
    };
    // Each pair of triggers after a deal resets once.
    for (const Trigger& first : triggers) {
        for (const Trigger& second : triggers) {
            SCOPED_TRACE(std::string(first.what) + " then " + second.what);
            // The deal arms the new-game step again for this pair. Without it neither trigger
            // would play anything, and the count below would be 0.
            game::Begin begin;
            begin.set_gameid(1);
            begin.set_joker(-1);
            wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
            Frame();
            // Cleared after the deal, so only what the two triggers play is counted.
            stages->played.clear();
            first.fire(*wire);
            Frame();
            second.fire(*wire);
            Frame();
            // Other stages may be played in between, so only the zeros are counted. A count of 2
            // would mean that the second trigger reset the table again.
            EXPECT_EQ(std::count(stages->played.begin(), stages->played.end(), 0), 1);
        }
    }
    EXPECT_GT(stages->ends, ends);
}

// Every way of leaving the table ends the same way: the quit request, the
// handlers gone, the lobby on the gin tab, the controller released.
TEST_F(Controller, EveryEndOfTheStayLeavesTheTableWithItsBox) {
    // One way for the stay to end, with the box it shows and the quit fields it sends. All other
    // consequences are the same for every row and are checked in the loop.
    struct Case {
        const char* what;
        std::function<void(test::TableWire&)> end;
        std::vector<std::string> box;  // title, text, button; empty: no box of the table's own
        std::vector<int> quits;        // the `quit` field of each quit request sent (-1 unset)
    };
    // Most rows send a single quit with field 1. The host's leave sends two requests, the first
    // with the field unset, and the result view's QuitGame(false) sends 0.
    const Case cases[] = {
        {"enter error", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 12); }, {}, {1}},
        {"final time-out", [](test::TableWire&) { Game().TryTimeOutCallBack(); },
         {"NET_6", "NET_8", "TUT_MSG_BUTTON_2"}, {1}},
        {"own kick",
         [](test::TableWire& w) {
             game::LeaveTable leave;
             leave.set_id(kOwnId);
             w.Push(eMsgId::CMD_S2C_GAME_RIVAL_KICK, leave);
         },
         {"TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18"}, {1}},
        {"trusteeship quit", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT); },
         {"OVERTIME_tips_1", "OVERTIME_tips_2", "SHARED_1"}, {1}},
        {"host leave", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE); },
         {"TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_5"}, {-1, 1}},
        {"maintenance 169",
         [](test::TableWire& w) {
             game::MaintenanceInfo info;
             info.set_maintenancetime(600);
             w.Push(eMsgId::CMD_S2C_GAME_MAINTENANCE, info, 169);
         },
         {}, {1}},
        {"maintenance, another code", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_MAINTENANCE, 33); },
         {}, {1}},
        {"no money", [](test::TableWire& w) { w.PushEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY); },
         {"TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16"}, {1}},
        {"the result view's leave", [](test::TableWire&) { Game().QuitGame(false); }, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat();
        // Connection, generation and stage are taken before the end is triggered. Afterwards
        // Game() returns a fresh controller, so the old stay could no longer be inspected through
        // it.
        test::TableWire* table = wire;
        const uint64_t controller = Gin10Rummy::InstanceGeneration();
        // A shared copy keeps the stage log alive after the controller that used it is gone.
        std::shared_ptr<test::StageLog> stage = stages;
        const int ends = stage->ends;
        test::OpenedViews().clear();
        bus->Clear();
        // One chat line is planted so that the empty list checked after the end proves it was
        // cleared, not that it had never been filled.
        GameLobby::Instance().tableChatDatas.push_back(globalChatDataItem{kRivalId, "n", "hi"});
        c.end(*table);
        Frame();
        EXPECT_TRUE(GameLobby::Instance().tableChatDatas.empty());

        // The generation number changes when the instance is replaced, so the release can be seen
        // without touching the old object.
        EXPECT_NE(Gin10Rummy::InstanceGeneration(), controller) << "the controller was released";
        EXPECT_FALSE(Gin10Rummy::mIsInGame);
        EXPECT_EQ(table->asyncCloses, 1);
        EXPECT_EQ(Quits(*table), c.quits);
        EXPECT_GT(stage->ends, ends);
        for (eMsgId id : kHandled) EXPECT_EQ(NetMgr::Instance().HandlerCount(id), 0u) << static_cast<int>(id);
        ASSERT_EQ(Opened(GinEntryUtil::kMainLobbyView), 1);
        for (const test::OpenedView& v : test::OpenedViews()) {
            // Other views may have been opened as well, so only the lobby's entry is examined. Its
            // single argument must be a PlayMethodType, as any_cast throws on any other type, and
            // it selects the gin tab.
            if (v.name != GinEntryUtil::kMainLobbyView) continue;
            ASSERT_EQ(v.args.size(), 1u);
            EXPECT_EQ(std::any_cast<PlayMethodType>(v.args[0]), Play_Gin);
        }
        EXPECT_EQ(bus->Count(eMsg::eEnterLobby), 1);
        // The controller was registered as the current game data on entering. Leaving must take it
        // out, or the registry would go on offering a released table.
        EXPECT_EQ(GlobalData::Instance().GetData(static_cast<int32_t>(eGlobalData::eGameData)), nullptr);
        const std::vector<test::Box> boxes = Boxes();
        // An empty list means that no box may appear at all, so a row that gains an unexpected box
        // fails here.
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ((std::vector<std::string>{boxes[0].title, boxes[0].text, boxes[0].button}), c.box);
        }
        // Boxes live in a singleton that outlasts the table, so they are cleared before the next
        // row counts its own.
        TipsMessage::Instance().ClearTips();
    }
    // What the two maintenance rows told the player, through the network's own boxes and tips.
    ASSERT_EQ(netTips->boxes.size(), 1u);
    // Code 169 produced the box and code 33 the tip, whose key ends in the code itself. Code 12
    // from the enter-error row does not appear among these tips, because it takes the toast route
    // tested next.
    EXPECT_EQ(netTips->boxes[0].title, "SHARED_22");
    EXPECT_EQ(netTips->tips, (std::vector<std::string>{"SERVER_ERROR_33"}));
}

TEST_F(Controller, AnEnterErrorIsToldAtTheNextLobbyEntry) {
    Seat();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 12);
    Frame();
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    const std::vector<std::string> toasts = Toasts();
    // The code is appended to the key, so 12 becomes SERVER_ERROR_12. It has to appear exactly
    // once among any other toasts.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "SERVER_ERROR_12"), 1);
}

TEST_F(Controller, AFreshControllerLeavesWithoutAQuitOrAStage) {
    Gin10Rummy& fresh = Game();
    EXPECT_EQ(fresh.Web(), nullptr);
    // Nothing was entered, so there is no connection to send a quit on and no stage to end. The
    // lobby is still announced and opened, just as after a normal stay.
    fresh.QuitGame(true);
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    EXPECT_EQ(stages->ends, 0);
    EXPECT_EQ(bus->Count(eMsg::eEnterLobby), 1);
    EXPECT_EQ(Opened(GinEntryUtil::kMainLobbyView), 1);
}

TEST_F(Controller, InATutorialALostLinkEndsTheTutorialInsteadOfReconnecting) {
    int ended = 0;
    bool tutorial = false;
    // Starts from the installed hooks and replaces only the tutorial ones, so the fixture's
    // connection hook stays in force.
    Gin10Rummy::Hooks hooks = Gin10Rummy::GetHooks();
    // The flag is captured by reference, so the test can switch the tutorial on in the middle of a
    // stay.
    hooks.isInTutorial = [&] { return tutorial; };
    hooks.endTutorial = [&] {
        ++ended;
        Game().QuitGame(true);
    };
    // Gives the tutorial a server to connect to. The second Seat() runs with the flag already true
    // and could not enter without one, as the next test shows.
    hooks.tutorialServer = hooks.connection;
    Gin10Rummy::SetHooks(hooks);

    Seat();
    // Outside a tutorial the controller accepts the reconnect and the connection is asked once.
    // Inside one it returns false, ends the tutorial and shows a box instead.
    EXPECT_TRUE(Game().OnReConnect());
    EXPECT_EQ(wire->reconnects, 1);
    EXPECT_EQ(ended, 0);

    tutorial = true;
    test::OpenedViews().clear();
    EXPECT_FALSE(Game().OnReConnect());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "TUT_TIT_07");

    // The final time-out in a tutorial ends it too, with the time-out box.
    Seat();
    test::OpenedViews().clear();
    // The end hook has now run twice, once for each lost link. The box text tells the two apart:
    // TUT_TIT_07 for the refused reconnect and NET_8 for the final time-out.
    Game().TryTimeOutCallBack();
    EXPECT_EQ(ended, 2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "NET_8");
}

TEST_F(Controller, ATutorialWithoutItsServerEndsAsALinkThatFinallyFailed) {
    int ended = 0;
    // Starts from empty hooks on purpose: the tutorial is on, but no tutorialServer is set.
    Gin10Rummy::Hooks hooks;
    hooks.isInTutorial = [] { return true; };
    // This hook only counts and does not quit, so mIsInGame being false below is not its doing.
    hooks.endTutorial = [&] { ++ended; };
    Gin10Rummy::SetHooks(hooks);
    test::LogCapture log;
    Game().EnterGame();
    EXPECT_EQ(Game().Web(), nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "NET_8");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "there is no tutorial server"));
}

TEST_F(Controller, TheResultHandOverIsRememberedUntilTheNextNewGame) {
    Seat();
    EXPECT_FALSE(Game().IsResultHandOverPosted());
    // The note is only a flag on the controller. The rest of the test finds out which events clear
    // it.
    Game().NoteResultHandOver();
    EXPECT_TRUE(Game().IsResultHandOverPosted());
    // The deal is needed for more than its own check: it arms the new-game step, without which the
    // EnterNewGame() below would do nothing and the flag would stay set.
    game::Begin begin;
    begin.set_gameid(1);
    begin.set_joker(-1);
    wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    Frame();
    EXPECT_TRUE(Game().IsResultHandOverPosted()) << "a deal is not a new game";
    Game().EnterNewGame();
    EXPECT_FALSE(Game().IsResultHandOverPosted());
    // Set once more, so that the false after QuitGame() is a real change. Game() then returns a
    // new controller, which starts without the note.
    Game().NoteResultHandOver();
    Game().QuitGame(false);
    EXPECT_FALSE(Game().IsResultHandOverPosted()) << "a fresh controller";
}

TEST_F(Controller, TheEntryEntersTheControllerWithTheInstalledStageMaker) {
    auto made = std::make_shared<test::StageLog>();
    // The maker captures the log by value and returns that same object each time, so the checks
    // can compare pointers. The second maker is left null, and GetCreator() then returns null.
    Gin10Entry::SetMakers({[made] { return made; }, nullptr});
    Gin10Entry entry;
    EXPECT_EQ(entry.GetState(), made);
    EXPECT_EQ(entry.GetCreator(), nullptr);
    EXPECT_EQ(entry.EnterGame(), 0);
    EXPECT_TRUE(Gin10Rummy::mIsInGame);
    EXPECT_EQ(Game().mStage, made);
    // The makers are static, so they are emptied here. Otherwise later entries would keep
    // receiving this test's stage.
    Gin10Entry::SetMakers({});
}

}  // namespace
}  // namespace poke

/*
 * Checks the life of a Malay table from the lobby's side: entering, announcing the player, moving
 * to the next round, failing connections, leaving, and the choice of transport. Each test enters
 * through the lobby's own functions, acts as the server through the recorded connection and then
 * compares what is left: the held systems, the message subscribers, the network handlers, the
 * views and the pooled cards. Those counts are the core of it, since a round that is not fully
 * taken down shows up as a duplicate or a leftover. Seat count, failure sequences and transport
 * settings are covered by parameter tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/localserver/MalayRyPokerServerWeb.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyWeb.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "engine/platform/Config.h"
#include "game.pb.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/malay/MalayEntryFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kSelf;

// Compared as a whole vector, so the order in which the entry holds its systems matters as well as
// their names.
const std::vector<std::string> kRoundSystems = {
    "MalayRyNetSystem",         "MalayRyStageMgrSystem", "MalayRyUIFreshSystem", "MalayRyPopShowSystem",
    "MalayRyBtnListenerSystem", "MalayRyPlayerSystem",   "MalayRyEmojiSystem"};

// A system made from above this layer: it only has to be held in its place.
class StandInButtons : public IMsg {
public:
    bool HandleMsg(int32_t, eMsg, const std::any&) override { return false; }
};

// The parameter is true for a four-seat table and false for a three-seat one.
class MalayEntryTest : public test::MalayEntryTable, public ::testing::WithParamInterface<bool> {};

TEST_P(MalayEntryTest, TheLobbyEntersTheTableThenTheOpenConnectionAnnouncesThePlayer) {
    const bool four = GetParam();
    // Capturing starts before the table is entered, so the token search further down covers the
    // log of the entering and of the request.
    test::LogCapture log;
    EnterFromLobby(four);

    MalayRyData* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->mSelfId, kSelf);
    EXPECT_EQ(table->mIsFourTable, four);
    EXPECT_TRUE(table->mIsInGame);
    EXPECT_TRUE(table->mIsInMatch);
    ASSERT_NE(table->mView, nullptr);
    EXPECT_EQ(ShownView(malayRy_view::kViewName), table->mView);
    // The connection has not opened yet, so the systems and handlers must already be in place when
    // the first reply can arrive.
    EXPECT_EQ(MalayRyEntryBase::HeldSystems(), kRoundSystems);
    EXPECT_EQ(MalayHandlers(), MalayRyNetSystem::HandledIds().size());
    // Built before the connection connects; nothing is announced before it opens.
    ASSERT_EQ(wires.size(), 1u);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), wires[0]);
    EXPECT_EQ(Wire().connects, 1);
    // Connecting alone must not announce the player; the request waits for the connection to open.
    EXPECT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_ENTER), 0u);

    OpenWire();
    ASSERT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    const auto enter = Wire().Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    // These values come from the login and the stored match in the fixture's setup.
    EXPECT_EQ(enter.token(), "tok-secret");
    EXPECT_EQ(enter.gameid(), 0x5003);
    EXPECT_EQ(enter.gameinfo(), "malay-table-9");
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "pic-7");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4200);
    // A first entry leaves the reconnect field unset.
    EXPECT_FALSE(enter.has_reconnect());
    // The token belongs in the request only, so it may not appear in any captured log line.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;

    MalayRyWeb* web = MalayRyWeb::Current();
    ASSERT_NE(web, nullptr);
    // With no scheme configured the address starts with ws, followed by the ip and port of the
    // match.
    EXPECT_EQ(web->GetHost(), "ws://127.0.0.1:9100/game");
    EXPECT_EQ(web->GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
    EXPECT_EQ(web->GetWebUniqueName(), "malayRyWeb");
    // The lobby asks whether a Malay table is open through the data's flag.
    Seated(four);
    EXPECT_EQ(Table()->mPlayer.GetAllPlayers().size(), four ? 4u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Seats, MalayEntryTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Four" : "Three"; });

using MalayEntryFlowTest = test::MalayEntryTable;

TEST_F(MalayEntryFlowTest, TheButtonSystemIsHeldBetweenThePopUpsAndTheSeats) {
    // The maker returns a different type, yet the list must still show the usual button system
    // name in its usual position. The reported name therefore belongs to the place and not to the
    // object held there.
    MalayRyEntryBase::SetButtonSystemMaker([] { return std::make_unique<StandInButtons>(); });
    EnterFromLobby();
    EXPECT_EQ(MalayRyEntryBase::HeldSystems(), kRoundSystems);
}

TEST_F(MalayEntryFlowTest, TheNextRoundIsANewTableOnTheSameConnection) {
    EnterFromLobby();
    OpenWire();
    Seated();
    // A weak pointer, so that the test itself does not keep the old round's data alive and spoil
    // the check for expiry.
    std::weak_ptr<MalayRyData> first = MalayRyDataUtil::Shared();
    // The handle reads as null once the old view is destroyed, which a plain pointer could not
    // show.
    engine::Handle<malayRy_view> firstView(Table()->mView);

    // The notice lists three players although the table has four seats. The seat count checked
    // below must therefore be carried over and not taken from the number of players.
    game::PrepareNextRound next;
    *next.add_players() = test::Seat(kSelf, 0);
    *next.add_players() = test::Seat("b", 1);
    *next.add_players() = test::Seat("c", 2);
    Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame(2);

    MalayRyData* table = Table();
    ASSERT_NE(table, nullptr);
    // An old system or callback that still shared the data would keep this from expiring.
    EXPECT_TRUE(first.expired()) << "the old round's data outlived its round";
    EXPECT_TRUE(table->mIsInGame);
    EXPECT_TRUE(table->mIsFourTable);
    // The notice's players sit in the new round.
    ASSERT_NE(table->mPlayer.GetPlayerByID("b"), nullptr);
    EXPECT_EQ(table->mPlayer.GetPlayerByID("b")->mPos, 1);
    EXPECT_FALSE(firstView.Get()) << "the old round's view is still open";
    ASSERT_NE(table->mView, nullptr);
    // Same connection, no second announcement, one set of handlers and one stage machine.
    EXPECT_EQ(wires.size(), 1u);
    EXPECT_EQ(Wire().connects, 1);
    EXPECT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    EXPECT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
    EXPECT_EQ(MalayHandlers(), MalayRyNetSystem::HandledIds().size());
    EXPECT_EQ(MalayRyEntryBase::HeldSystems(), kRoundSystems);
    // A stage machine left from the first round would make this 2, and each stage would then be
    // handled twice.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::ePlayStage), 1);
    // Going to the next round must not pass through the lobby.
    EXPECT_EQ(Opened("lobby_view_v2"), 0);
}

TEST_F(MalayEntryFlowTest, TheGameAddressTakesItsSchemeFromTheSetting) {
    EnterFromLobby();
    MalayRyWeb* web = MalayRyWeb::Current();
    ASSERT_NE(web, nullptr);
    // A null setting stands for no configured value. Only "wss" changes the scheme; "http" still
    // gives ws, like no setting at all.
    struct Row {
        const char* setting;
        const char* host;
    };
    // The token travels in the enter request: the secure scheme when the setting asks for it.
    const Row rows[] = {{nullptr, "ws://127.0.0.1:9100/game"},
                        {"wss", "wss://127.0.0.1:9100/game"},
                        {"http", "ws://127.0.0.1:9100/game"}};
    // One connection object is asked again after each change, so the setting has to be read at the
    // time of the call.
    for (const Row& row : rows) {
        if (row.setting) {
            engine::Config::Set("net.gameScheme", row.setting);
        } else {
            engine::Config::Clear("net.gameScheme");
        }
        EXPECT_EQ(web->GetHost(), row.host) << (row.setting ? row.setting : "(none)");
    }
    // The configuration is shared by the whole process, so the key is removed again for later
    // tests.
    engine::Config::Clear("net.gameScheme");
}

// Steps: 'f' the connection fails (the transport calls OnReConnect), 'o' it opens, 'e' the player enters
// again from the lobby.
struct FailureRow {
    // An 'e' also opens the new connection, so "fffef" means three failures, a fresh entry with an
    // open connection, and one more failure.
    const char* steps;
    // Connections made by the table itself after a failure, not counting those the player entered
    // by hand.
    size_t reentries;
    bool inGameAtEnd;
};

class MalayReconnectTest : public test::MalayEntryTable, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(MalayReconnectTest, FailedConnectionsReenterAtMostTwiceInARow) {
    const FailureRow& row = GetParam();
    // A three-seat table, because the four-seat one is the fixture's default and a lost seat count
    // would go unnoticed there.
    EnterFromLobby(false);
    OpenWire();
    int failures = 0;
    // Starts at 1 for the entry above.
    size_t enters = 1;
    for (const char* s = row.steps; *s; ++s) {
        if (*s == 'o' || *s == 'e') {
            if (*s == 'e') {
                EnterFromLobby(false);
                ++enters;
            }
            OpenWire();
            continue;
        }
        ++failures;
        // Fetched on each pass, since re-entering replaces the connection object.
        MalayRyWeb* web = MalayRyWeb::Current();
        ASSERT_NE(web, nullptr);
        EXPECT_FALSE(web->OnReConnect());
        Frame(2);
    }
    // For "fffef": the entry makes one connection, two failures add one each, the third is
    // refused, the new entry adds one and the last failure another. That is 2 entries + 3
    // re-entries = 5.
    EXPECT_EQ(wires.size(), enters + row.reentries);
    // The lobby opens on each failure, whether or not the table is entered again afterwards.
    EXPECT_EQ(Opened("lobby_view_v2"), failures);
    MalayRyData* table = Table();
    // The data object is still there after a refused attempt, with only its in-game flag cleared.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->mIsInGame, row.inGameAtEnd);
    // A re-entered table keeps its seat count.
    EXPECT_FALSE(table->mIsFourTable);
    EXPECT_EQ(MalayHandlers(), row.inGameAtEnd ? MalayRyNetSystem::HandledIds().size() : 0u);
    if (row.inGameAtEnd) {
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), wires.back());
        EXPECT_EQ(wires.back()->connects, 1);
    } else {
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    }
}

// Two failures in a row re-enter and the third does not. In "fofff" the opening clears the count,
// so one re-entry before it and two after it make 3, and the last failure ends outside the game.
INSTANTIATE_TEST_SUITE_P(Runs, MalayReconnectTest,
                         ::testing::Values(FailureRow{"fff", 2, false},
                                           // An open connection starts the count again.
                                           FailureRow{"fofff", 3, false}, FailureRow{"ffof", 3, true},
                                           // The refused third attempt starts it again too.
                                           FailureRow{"fffef", 3, true}),
                         [](const auto& param) {
                             // Spells the steps out to get a valid test name: "ffof" becomes
                             // FailFailOpenFail.
                             std::string name;
                             for (const char* s = param.param.steps; *s; ++s)
                                 name += *s == 'f' ? "Fail" : *s == 'o' ? "Open" : "Enter";
                             return name;
                         });

TEST_F(MalayEntryFlowTest, LeavingReturnsEveryHandlerSystemAndCard) {
    EnterFromLobby();
    OpenWire();
    Seated();
    game::Begin begin;
    for (int32_t c : test::Cards("3H 4H 5H 9C 9D X1 KS")) begin.add_cards(c);
    begin.set_turn(20);
    Push(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    // The deal's end lays the row from the pool.
    MalayRyHandCardsManager::Instance().RefreshCardList();
    Frame();
    // Without this the last check could pass as 0 == 0, with no card ever made.
    ASSERT_GT(cardsMade, 0);
    // Taken before leaving, because afterwards the network manager no longer has the connection;
    // `wires` keeps the object alive.
    test::TableWire* wire = &Wire();

    Stage(5);
    Frame(3);

    // The quit goes before the close.
    ASSERT_FALSE(wire->sent.empty());
    // Being the last message sent, the quit shows that the table said goodbye while the connection
    // still took messages.
    EXPECT_EQ(wire->sent.back().ms, eMsgId::CMD_C2S_GAME_QUIT);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    EXPECT_EQ(Opened("lobby_view_v2"), 1);
    EXPECT_EQ(ShownView(malayRy_view::kViewName), nullptr);
    const MalayRyData* table = Table();
    // Both outcomes count as left: the data is gone, or it remains but is marked as out of the
    // game.
    EXPECT_TRUE(!table || !table->mIsInGame);
    EXPECT_EQ(MalayHandlers(), 0u);
    EXPECT_TRUE(MalayRyEntryBase::HeldSystems().empty());
    // One subscriber left on any of these would still react to messages when no table is open.
    for (eMsg ms : {eMsg::eGameOver, eMsg::ePlayStage, eMsg::eFreshUI, eMsg::eForceFreshUI, eMsg::eFreshPlayer,
                    eMsg::eFreshTurn, eMsg::eRstHead, eMsg::eGameViewCreate, eMsg::eHeadCreateDown,
                    eMsg::eGameNetMsgSend, eMsg::eQuitGame, eMsg::eGameEmoji, eMsg::eShowGameChatPop})
        EXPECT_EQ(MsgMgr::Instance().SubscriberCount(ms), 0) << static_cast<int>(ms);
    EXPECT_TRUE(MalayRyHandCardsManager::Instance().CardsList().empty());
    // Each card made is idle again, so none was lost with the closed view or kept by the hand.
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), cardsMade);
}

// Which connection a Malay table gets, as the lobby reads "localServer" and a tutorial runs or not.
struct TransportRow {
    const char* name;
    // The setting's value; none: the content has no table to read.
    std::optional<float> localServer;
    // When set, the test installs a tutorial seam that reports a running tutorial and supplies its
    // own connection.
    bool tutorial;
    // The transport expected to serve the table: the tutorial's, the in-process demo server, or a
    // connection from the fixture's maker.
    enum Kind { Tutorial, Demo, Socket } kind;
};

class MalayTransportTest : public test::MalayEntryTable, public ::testing::WithParamInterface<TransportRow> {
protected:
    void TearDown() override {
        // The table is taken down while the content loader is still set; the loader is removed
        // last.
        MalayEntryTable::TearDown();
        LuaAssets::SetLoader(nullptr);
    }
};

TEST_P(MalayTransportTest, TheLobbyAndTheConnectionReadTheSettingAlike) {
    const TransportRow& row = GetParam();
    // Without a value no content is loaded at all, so the setting can't be read.
    if (row.localServer) {
        test::UseBuiltinContent();
        // The number becomes Lua source text: -0.5 is written as -0.500000.
        auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = " + std::to_string(*row.localServer));
        ASSERT_TRUE(ran.ok()) << ran.error().message;
    }
    // Declared outside the block because the seam's lambda fills it by reference and the switch
    // below compares against it.
    std::shared_ptr<test::TableWire> tutorialWire;
    if (row.tutorial) {
        MalayRyTutorialSeam seam;
        seam.isInTutorial = [] { return true; };
        seam.tutorialServer = [&tutorialWire](IWebConfig* owner) {
            // Kept out of `wires`, so an empty `wires` later shows that the ordinary maker was not
            // used.
            tutorialWire = std::make_shared<test::TableWire>(owner);
            return tutorialWire;
        };
        MalayRyTutorialSeam::Set(std::move(seam));
    }
    // The lobby's tile: served in process the table opens at once, else the match is asked for.
    GinEntryUtil::enterMalay4();
    Frame();
    // Only the socket case needs a match first. The tile alone must open nothing, and calling the
    // entry function then plays the part of the arriving match reply.
    if (row.kind == TransportRow::Socket) {
        EXPECT_EQ(MalayRyWeb::Current(), nullptr) << "entered without a match reply";
        GinEntryUtil::Malay4Enter();
        Frame();
    }
    MalayRyWeb* web = MalayRyWeb::Current();
    ASSERT_NE(web, nullptr);
    ASSERT_NE(web->Transport(), nullptr);
    // The network manager has to hold the same object as the table's connection, or messages would
    // go out on a different transport.
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), web->Transport());
    switch (row.kind) {
        case TransportRow::Tutorial:
            EXPECT_EQ(web->Transport(), tutorialWire);
            EXPECT_TRUE(wires.empty());
            break;
        case TransportRow::Demo:
            // The demo server is recognised by its type, since the table makes it itself and the
            // test holds no pointer to compare with.
            EXPECT_NE(std::dynamic_pointer_cast<MalayRyPokerServerWeb>(web->Transport()), nullptr);
            EXPECT_TRUE(wires.empty());
            break;
        case TransportRow::Socket:
            ASSERT_EQ(wires.size(), 1u);
            EXPECT_EQ(web->Transport(), wires[0]);
            break;
    }
    ASSERT_NE(Table(), nullptr);
    EXPECT_TRUE(Table()->mIsInGame);
}

// Zero itself already selects the demo server, as does 2, while -0.5 and an absent table lead to
// the socket. The tutorial row uses 0, which alone would give the demo server, to show that a
// running tutorial comes first.
INSTANTIATE_TEST_SUITE_P(
    Settings, MalayTransportTest,
    ::testing::Values(TransportRow{"DemoAtZero", 0.f, false, TransportRow::Demo},
                      TransportRow{"DemoAbove", 2.f, false, TransportRow::Demo},
                      TransportRow{"TutorialOverTheSetting", 0.f, true, TransportRow::Tutorial},
                      TransportRow{"SocketBelowZero", -0.5f, false, TransportRow::Socket},
                      TransportRow{"SocketWithoutTheTable", std::nullopt, false, TransportRow::Socket}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace poke

/*
 * Drives the table's connection owner from the choice of transport to the final return to the
 * lobby. A starter made by TexasWeb enters through the entry flow, and the owner then holds either
 * an in-process link or a WebSocket, which NetMgr shares as the game connection. The tests read
 * the outcome from recorders: a server that notes message ids, or the fixture's fake wires.
 * Failures are fed in through OnReConnect, and their effect is read one frame later. The Lua
 * setting, the loader and the scheme are process-wide, so the fixture clears the loader and the
 * scheme after each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/localserver/LocalServerWeb.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasInstall.h"
#include "client/texas/TexasWeb.h"
#include "engine/platform/Config.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

// An in-process server that writes down what reaches it.
struct HeardServer : ILocalServer {
    // Filled together with senders, so the same index in both lists describes one message.
    std::vector<eMsgId> ids;
    std::vector<std::string> senders;
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message*) override {
        senders.push_back(id);
        ids.push_back(ms);
    }
};

class TexasConnection : public TexasTable {
protected:
    // The base goes first, so the table is taken down while the Lua loader is still in place.
    void TearDown() override {
        TexasTable::TearDown();
        LuaAssets::SetLoader(nullptr);
        engine::Config::Clear("net.gameScheme");
    }
    void SetLocalServer(float value) {
        UseBuiltinContent();
        // to_string writes a float with six decimals, so 1 becomes "1.000000", which Lua reads as
        // a number. The content is loaded first because the line assigns into a table that has to
        // exist.
        auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = " + std::to_string(value));
        ASSERT_TRUE(ran.ok()) << ran.error().message;
    }
};

struct TransportRow {
    const char* name;
    // No value means the content is never loaded and the setting is absent, which is a different
    // case from a setting of 0.
    std::optional<float> localServer;
    bool inProcess;
};

void PrintTo(const TransportRow& row, std::ostream* os) { *os << row.name; }

class TexasTransport : public TexasConnection, public ::testing::WithParamInterface<TransportRow> {};

// Both transports share one entry path; the type of the connection tells which was chosen. The
// fake wires must then be one connected wire for a WebSocket and none for the in-process link.
TEST_P(TexasTransport, OnlyASettingAboveZeroServesTheTableInProcess) {
    const TransportRow& row = GetParam();
    if (row.localServer) SetLocalServer(*row.localServer);
    HeardServer server;
    TexasWeb::SetLocalServerSource([&server]() -> ILocalServer* { return &server; });
    TexasEntry entry;
    std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
    enter::WarpEntry::EnterGame(entry, *web);
    web.reset();
    ASSERT_NE(TexasWeb::Current(), nullptr) << "the owner outlives the entry flow's handle";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), TexasWeb::Current()->Connection());
    auto* local = dynamic_cast<WarpLocalServerWeb*>(TexasWeb::Current()->Connection().get());
    if (!row.inProcess) {
        EXPECT_EQ(local, nullptr);
        EXPECT_EQ(wires.size(), 1u);
        EXPECT_EQ(wires[0]->connects, 1);
        return;
    }
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(wires.empty());
    // The in-process link opens 0.03 s after EntryConnect; then the enter request reaches the server.
    Frame(0.02);
    EXPECT_TRUE(server.ids.empty());
    // The clock stands at 0.02 s before this frame and at 0.04 s after it, past the 0.03 s
    // opening; one more frame lets the request go out.
    Frame(0.02);
    Frame(0.02);
    EXPECT_EQ(server.ids, std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_ENTER});
    EXPECT_EQ(server.senders, std::vector<std::string>{kSelf});
}

INSTANTIATE_TEST_SUITE_P(Table, TexasTransport,
                         ::testing::Values(TransportRow{"noSetting", std::nullopt, false},
                                           TransportRow{"minusOne", -1.f, false}, TransportRow{"zero", 0.f, false},
                                           TransportRow{"one", 1.f, true}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// The source is asked again at every send and not once at the start, so a server swapped in
// mid-game gets the next message. The lambda captures the pointer by reference to make the swap
// visible.
TEST_F(TexasConnection, EachRequestReachesTheServerCurrentAtThatMoment) {
    SetLocalServer(1.f);
    HeardServer first, second;
    ILocalServer* current = &first;
    TexasWeb::SetLocalServerSource([&current] { return current; });
    TexasEntry entry;
    std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
    enter::WarpEntry::EnterGame(entry, *web);
    // Three frames make 0.06 s, enough for the link to open and the enter to reach the first
    // server.
    for (int i = 0; i < 3; ++i) Frame(0.02);
    current = &second;
    game::Quit quit;
    TexasWeb::Current()->SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    // With no server the message is dropped and one error is logged; neither recorder gains an id.
    current = nullptr;
    LogCapture log;
    TexasWeb::Current()->SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    EXPECT_EQ(first.ids, std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_ENTER});
    EXPECT_EQ(second.ids, std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_QUIT});
    EXPECT_EQ(log.Count(engine::LogType::Error, "local server"), 1);
}

TEST_F(TexasConnection, TheEnterRequestCarriesTheMatchAndThePlayerAndIsNeverLogged) {
    LogCapture log;
    Enter();
    ASSERT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_ENTER), 1u);
    game::EnterGame enter = Wire().Last<game::EnterGame>(eMsgId::CMD_C2S_GAME_ENTER);
    EXPECT_EQ(enter.token(), "tok-secret");
    EXPECT_EQ(enter.gameid(), 0x7001);
    EXPECT_EQ(enter.gameinfo(), "holdem-table-3");
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "pic-7");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 5000);
    // A plain enter leaves this field unset rather than setting it to false.
    EXPECT_FALSE(enter.has_reconnect());
    // The token goes out on the wire but may not show up in any log line, and the capture covers
    // the whole entry.
    EXPECT_EQ(log.Count("tok-secret"), 0);
    EXPECT_EQ(TexasWeb::Current()->GetWebUniqueName(), "texasPokerWeb");
    EXPECT_EQ(TexasWeb::Current()->GetS2CHeart(), eMsgId::CMD_S2C_GAME_KEEPALIVE);
}

TEST_F(TexasConnection, EnteringFadesOverToTheTableMusic) {
    Enter();
    // The fade runs over frames, so the music is checked only after it has had time to finish.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(Heard(TexasEntry::kTableMusic), 1);
}

TEST_F(TexasConnection, TheAddressFollowsTheGameScheme) {
    Enter();
    EXPECT_EQ(TexasWeb::Current()->GetHost(), "ws://127.0.0.1:9300/game");
    // The scheme is read on each GetHost() call, so a change shows without entering again.
    engine::Config::Set("net.gameScheme", "wss");
    EXPECT_EQ(TexasWeb::Current()->GetHost(), "wss://127.0.0.1:9300/game");
}

// Runs the failure count to its end: failures 1 and 2 each bring a new table and a new wire,
// failure 3 brings neither.
TEST_F(TexasConnection, TwoFailuresInARowRebuildTheTableAndTheThirdLeavesIt) {
    Seated({Seat(kSelf, 0), Seat("a", 1)});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        TexasData* before = Data();
        EXPECT_FALSE(TexasWeb::Current()->OnReConnect());
        Frame();
        EXPECT_NE(Data(), before);
        // The first wire came from the seating, so after attempt 1 there are 2 wires and the new
        // one is at index 1.
        ASSERT_EQ(wires.size(), static_cast<size_t>(attempt + 1));
        EXPECT_EQ(wires[attempt]->connects, 1);
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), wires[attempt]);
    }
    // A weak pointer, since a shared one would itself keep the owner alive and expired() could not
    // become true.
    std::weak_ptr<TexasWeb> last = TexasWeb::Current();
    EXPECT_FALSE(TexasWeb::Current()->OnReConnect());
    Frame();
    EXPECT_EQ(wires.size(), 3u) << "no new connection";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    EXPECT_TRUE(last.expired());
    // One opening per failure: the two rebuilds pass through the lobby too.
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 3);
    EXPECT_TRUE(Data()->mIsQuit);
}

// Two failures use up the rebuilds, and the reply then clears the count. The next failure rebuilds
// again and makes wire 4; with the old count it would have left the table with 3.
TEST_F(TexasConnection, AnEnterReplyResetsTheFailureCount) {
    Seated({Seat(kSelf, 0)});
    TexasWeb::Current()->OnReConnect();
    Frame();
    TexasWeb::Current()->OnReConnect();
    Frame();
    Wire().Open();
    game::EnterGameRsp reply;
    *reply.add_players() = Seat(kSelf, 0);
    Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    TexasWeb::Current()->OnReConnect();
    Frame();
    EXPECT_EQ(wires.size(), 4u);
    EXPECT_FALSE(Data()->mIsQuit);
}

// Calls the entry and the connect by hand instead of through WarpEntry, to set the quit flag
// between the two steps.
TEST_F(TexasConnection, AnOwnerWhoseTableHasLeftSendsNoEnter) {
    TexasEntry entry;
    std::unique_ptr<enter::IWebEntryConnect> web = TexasWeb::MakeStarter();
    entry.EnterGame();
    Data()->mIsQuit = true;
    web->EntryConnect();
    EXPECT_EQ(Wire().connects, 0);
    // Even a link that opens anyway must not send the enter for a table that has quit.
    Wire().Open();
    EXPECT_EQ(Wire().Count(eMsgId::CMD_C2S_GAME_ENTER), 0u);
}

// The lobby serves hold'em in process from 0 up, the table only above 0: at exactly 0 the lobby's local reply
// (no address, port 2) gets a WebSocket, which fails through the reconnect path back to the lobby.
TEST_F(TexasConnection, AtExactlyZeroTheTableFailsThroughItsReconnectsToTheLobby) {
    SetLocalServer(0.f);
    // Null puts the real connection back in place of the fake wires, so the failures here are
    // genuine.
    TexasWeb::SetConnectionMaker(nullptr);
    InstallTexasConnection();
    GinEntryUtil::enterTexas();
    Frame();
    ASSERT_NE(TexasWeb::Current(), nullptr);
    EXPECT_EQ(TexasWeb::Current()->GetHost(), "ws://:2/game");
    int tables = 0;
    TexasData* seen = nullptr;
    // At most 2400 frames of 0.1 s, or 240 s of engine time, so a table that never quits ends the
    // loop and fails the check below.
    for (int i = 0; i < 2400 && !(Data() && Data()->mIsQuit); ++i) {
        Frame(0.1);
        // A new data object means a new table. seen starts as null, so the first table counts as 1
        // and the two rebuilds bring it to 3.
        if (Data() != seen) {
            seen = Data();
            ++tables;
        }
    }
    ASSERT_NE(Data(), nullptr);
    EXPECT_TRUE(Data()->mIsQuit);
    EXPECT_EQ(tables, 3) << "the first table and two rebuilds";
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    EXPECT_GE(OpenedCount("lobby_view_v2"), 3);
    enter::GameEntries::ResetForTests();
}

}  // namespace
}  // namespace poke::test

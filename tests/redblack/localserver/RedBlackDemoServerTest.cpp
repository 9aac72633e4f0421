// The red/black demo server on its own: the round's timeline, the bets it
// counts, the per-second totals it reports and the end of a left table's round.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/redblack/rbWeb.h"
#include "client/redblack/localserver/RedBlackServerWeb.h"
#include "client/redblack/localserver/redBlackLocalServer.h"
#include "common.pb.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "engine/time/Time.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Server = redBlackLocalServer;
using Counts = std::array<int32_t, kRBCounterCount>;

// Drives the demo server through a real installed connection and judges it by the frames it sends
// back. The fixture registers a handler for each server message and stores every frame with its
// stepped time and wall clock; tests then enter, bet, advance to a time counted from the enter,
// and filter that list. The server is a single shared instance whose player records are also read
// directly, to compare them with what was reported. A round belongs to the installed connection,
// so installing or closing one decides which round may still speak.
constexpr double kFrame = 1.0 / 30.0;
constexpr const char* kSelf = "me";

// A minimal connection owner: it refuses reconnects, names no heartbeat or host, and just counts
// how often a connection reports success.
class Owner : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { ++connected; }
    std::string GetWebUniqueName() override { return "red/black owner"; }
    void TryTimeOutCallBack() override {}
    int connected = 0;
};

// Frames with other ids are not recorded, so the expected timelines cover exactly these six kinds.
const std::vector<eMsgId> kServerIds = {
    eMsgId::CMD_S2C_GAME_ENTER,          eMsgId::CMD_S2C_GAME_BLACKRED_SHOW,   eMsgId::CMD_S2C_GAME_BLACKRED_TURN,
    eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND,
};

// One frame heard: its id, the stepped time and the wall clock at arrival.
struct Heard {
    eMsgId ms;
    double at;
    int64_t utc;
    std::string body;
    template <class M>
    M As() const {
        // Partial parsing accepts a message with required fields missing, so a reply with no field
        // set still decodes and its defaults can be checked.
        M m;
        m.ParsePartialFromString(body);
        return m;
    }
};

class RedBlackDemoServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any enter, because the server lists the logged-in player under this id
        // among its records.
        test::LogInAs(kSelf, "Me", 5000);
        auto hear = [this](S2CMsgData d) {
            // Copies the bytes, so the stored frame does not depend on the message's buffer after
            // the handler returns.
            std::string body(reinterpret_cast<const char*>(d.ob.data()), d.ob.size());
            heard.push_back({d.ms, engine::Time::time(), engine::Time::UtcNowMs(), std::move(body)});
        };
        for (eMsgId id : kServerIds) NetMgr::Instance().RegistHandle(id, NetHandler(this, "heard", hear), false);
        web = Install();
        // The connection reports its success within these frames, not inside Connect.
        Frames(2);
    }

    void TearDown() override {
        // Both settings are static and outlive the fixture; clearing them keeps one test's table
        // connection from reaching the next test.
        rbWeb::DropCurrent();
        rbWeb::SetConnectionMaker(nullptr);
    }

    std::shared_ptr<IWebFuction> Install() {
        std::shared_ptr<IWebFuction> w = RedBlackServerWeb::Make(&owner);
        // Installed before it connects, so that by the time anything is sent it is already the
        // game connection the server's round depends on.
        NetMgr::Instance().SetGameWeb(w);
        w->Connect();
        return w;
    }
    double Enter() {
        game::EnterGame enter;
        enter.set_token("t");
        enter.set_gameid(0x7007);
        enter.set_gameinfo("rb");
        web->SendMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
        // The enter reply and the show arrive inside SendMsg, so this time is also the zero point
        // of the round's timeline.
        return engine::Time::time();
    }
    void Bet(int32_t area, int32_t chip) {
        game::onceRaise bet;
        // Area and chip together pick a counter at area * 5 + chip: Bet(1, 2) raises counter 7 and
        // Bet(2, 4) counter 14, the last one.
        bet.set_type(static_cast<game::onceRaise::RaiseType>(area));
        bet.set_index(static_cast<game::onceRaise::BetIndex>(chip));
        web->SendMsg(eMsgId::CMD_C2S_GAME_BLACKRED_BET, &bet);
    }
    // Runs to a time measured from t0 rather than for a span, so overshoots do not add up. It
    // stops on the first frame at or past the target, and returns at once if that has passed.
    static void RunTo(double t0, double seconds) {
        while (engine::Time::time() - t0 < seconds) Frames(1);
    }
    std::vector<Heard> Of(eMsgId ms) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.ms == ms) out.push_back(h);
        return out;
    }
    // One instance serves all connections, so its records remain readable after a connection is
    // gone.
    static Server& Demo() { return Server::Instance(); }

    Owner owner;
    std::shared_ptr<IWebFuction> web;
    std::vector<Heard> heard;
};

// Every frame but the per-second totals, with its time from the enter.
TEST_F(RedBlackDemoServer, TheRoundRunsAtItsTimesAndTheNextOneStartsByItself) {
    const double t0 = Enter();
    ASSERT_EQ(heard.size(), 2u) << "the enter reply and the show come inside the enter call";
    EXPECT_EQ(heard[0].ms, eMsgId::CMD_S2C_GAME_ENTER);
    const auto reply = heard[0].As<game::EnterGame>();
    EXPECT_EQ(reply.token(), "") << "an enter reply with no field set";
    EXPECT_EQ(reply.gameid(), 0);
    EXPECT_EQ(heard[1].ms, eMsgId::CMD_S2C_GAME_BLACKRED_SHOW);
    // Long enough for the second settlement at 59 s but short of that round's end at 37 + 37 = 74
    // s, which fixes the number of rows below.
    RunTo(t0, 62);

    // Betting opens at 2 s and lasts 20 s, and the settlement stays 15 s: 2 + 20 + 15 = 37. The
    // second round repeats the same offsets from there, giving 39 and 59.
    struct Row {
        eMsgId ms;
        int32_t status;  // of a state notice, else -1
        double at;
    } rows[] = {
        {eMsgId::CMD_S2C_GAME_ENTER, -1, 0},
        {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, -1, 0},
        {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, game::Statenotify::GameWaitBegin, 2},
        {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, game::Statenotify::GamePlayerBet, 2},
        {eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, -1, 22},
        {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, -1, 37},
        {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, game::Statenotify::GameNextRound, 37},
        {eMsgId::CMD_S2C_GAME_ENTER, -1, 37},
        {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, -1, 37},
        {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, game::Statenotify::GameWaitBegin, 39},
        {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, game::Statenotify::GamePlayerBet, 39},
        {eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, -1, 59},
    };
    std::vector<Heard> timeline;
    // Leaves out the per-second totals; their number varies slightly with frame timing and would
    // shift the rows.
    for (const Heard& h : heard)
        if (h.ms != eMsgId::CMD_S2C_GAME_BLACKRED_RAISE) timeline.push_back(h);
    ASSERT_EQ(timeline.size(), std::size(rows));
    for (size_t i = 0; i < timeline.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(timeline[i].ms, row.ms) << i;
        if (row.status >= 0) {
            EXPECT_EQ(timeline[i].As<game::Statenotify>().status(), row.status) << i;
        }
        // Each delay runs at the first frame after its time; the later ones
        // start from earlier ones, so they may lag a frame each.
        EXPECT_GE(timeline[i].at - t0, row.at - 1e-6) << i;
        // The allowance of 5.5 frames is about 0.18 s, enough for one frame of lag on each chained
        // delay. No frame may come early.
        EXPECT_LT(timeline[i].at - t0, row.at + 5.5 * kFrame) << i;
    }
    // Betting ends with the settlement.
    const auto bet = timeline[3].As<game::Statenotify>();
    // The end time is in wall-clock milliseconds, 20 s after the notice arrived, matching the
    // show's waiting time of 20.
    EXPECT_EQ(bet.betendtime(), timeline[3].utc + 20000);
    EXPECT_NEAR(static_cast<double>(bet.betendtime() - timeline[4].utc), 0, 2 * 1000 * kFrame);
    // The second round runs on the same connection; nothing connects again.
    EXPECT_EQ(owner.connected, 1);
}

TEST_F(RedBlackDemoServer, TheShowListsSixNamedPlayersAndTheTablesChips) {
    Enter();
    // Entry 0 is the enter reply, so the show is entry 1.
    const auto show = heard.at(1).As<game::BeginGameShow>();
    std::vector<std::string> rich, win;
    for (const auto& p : show.richmanlist()) rich.push_back(p.roleid());
    for (const auto& p : show.winmanlist()) win.push_back(p.roleid());
    EXPECT_THAT(rich, ElementsAre("rick0", "rick1", "rick2"));
    EXPECT_THAT(win, ElementsAre("winman0", "winman1", "winman2"));
    for (const auto* list : {&show.richmanlist(), &show.winmanlist()})
        for (const game::playerInfo& p : *list) {
            EXPECT_EQ(p.headinfo().avator(), "");
            EXPECT_GE(p.headinfo().icon(), 10);
            EXPECT_LE(p.headinfo().icon(), 19);
            EXPECT_GE(p.headinfo().gold(), 10000);
            EXPECT_LE(p.headinfo().gold(), 99999);
        }
    EXPECT_THAT(show.jettonpos(), ElementsAre(500, 1000, 3000, 5000, 10000));
    EXPECT_EQ(show.bluewinrate(), 30);
    EXPECT_EQ(show.waitbettime(), 20);

    std::vector<std::string> ids;
    // The order of the records matters elsewhere: the six heads come first, the own player is at
    // index 6, and ten others follow, 17 in all.
    for (const auto& record : Demo().players) ids.push_back(record.roleId);
    EXPECT_THAT(ids, ElementsAre("rick0", "rick1", "rick2", "winman0", "winman1", "winman2", kSelf, "other0", "other1",
                                 "other2", "other3", "other4", "other5", "other6", "other7", "other8", "other9"));
}

TEST_F(RedBlackDemoServer, EverySettlementShowsTheSameCardsAndChanges) {
    const double t0 = Enter();
    // Covers the settlements at 22 s and 59 s, one from each round.
    RunTo(t0, 60);
    const std::vector<Heard> settles = Of(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE);
    ASSERT_EQ(settles.size(), 2u);
    // Comparing the raw bytes covers all fields at once, including those not checked below.
    EXPECT_EQ(settles[0].body, settles[1].body);
    const auto settle = settles[0].As<game::BlackRedSettle>();
    EXPECT_THAT(settle.bluecard().cards(), ElementsAre(17, 18, 19));
    EXPECT_THAT(settle.redcard().cards(), ElementsAre(17, 18, 19));
    EXPECT_EQ(settle.bluecard().cardtype(), 1);
    EXPECT_EQ(settle.redcard().cardtype(), 2);
    EXPECT_TRUE(settle.winstate());
    EXPECT_THAT(settle.goldchange(), ElementsAre(0, 0, 500, 1000, 50, 10, 20, 500));
}

// The own player bets red chip 2 twice and luck chip 4 once: the own record
// holds just those, the reports carry them under red, and the totals are
// the sums over every record.
TEST_F(RedBlackDemoServer, TheOwnRecordHoldsOnlyTheOwnBetsAndTheTotalsCountThem) {
    const double t0 = Enter();
    // Betting has been open for 3.5 s, so simulated bets have had time to land in the wrong record
    // if they could.
    RunTo(t0, 5.5);
    const Counts quiet = Demo().players[Server::kSelfPos].goldList;
    EXPECT_EQ(quiet, Counts{}) << "three seconds of simulated bets left the own record alone";
    Bet(1, 2);
    Bet(2, 4);
    Bet(1, 2);
    // Just short of the settlement at 22 s, so the simulation must still be running and the last
    // report is close to the final state.
    RunTo(t0, 21.5);
    EXPECT_TRUE(Demo().BetSimulationRunning());

    Counts own{};
    own[1 * 5 + 2] = 2;
    own[2 * 5 + 4] = 1;
    EXPECT_EQ(Demo().players[Server::kSelfPos].goldList, own);

    const std::vector<Heard> seconds = Of(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE);
    // Betting opened at 2 s and reports come once a second, so about 19 are due by 21.5 s; one
    // more or less depends on frame timing.
    EXPECT_GE(seconds.size(), 18u);
    EXPECT_LE(seconds.size(), 20u);
    for (size_t i = 1; i < seconds.size(); ++i) EXPECT_NEAR(seconds[i].at - seconds[i - 1].at, 1.0, 1.5 * kFrame);

    const auto last = seconds.back().As<game::TotalInfoPerSecond>();
    // The report has the six heads first and then the own player, in the order of the records.
    ASSERT_EQ(last.richmanlist_size(), 7);
    const game::PerPlayerRaiseInfo& mine = last.richmanlist(6);
    EXPECT_EQ(mine.roleid(), kSelf);
    EXPECT_EQ(mine.betflag(), 1) << "red, the side of the first side chip";
    // The first five numbers are the chosen side's counts and the last five the luck area's: two
    // of chip 2 at index 2, and one of chip 4 at 5 + 4 = 9.
    EXPECT_THAT(mine.goldlist(), ElementsAre(0, 0, 2, 0, 0, 0, 0, 0, 0, 1));

    // The totals per area and chip, summed here over the server's records.
    Counts sums{};
    for (const auto& record : Demo().players)
        for (int32_t k = 0; k < kRBCounterCount; ++k) sums[k] += record.goldList[k];
    EXPECT_EQ(Demo().total.goldList, sums);
    EXPECT_EQ(Demo().total.roleId, "total");
    // Cuts the 15 counters into three runs of five, area by area, to match the report's three
    // lists.
    std::vector<int32_t> blue(sums.begin(), sums.begin() + 5), red(sums.begin() + 5, sums.begin() + 10),
        luck(sums.begin() + 10, sums.end());
    EXPECT_THAT(last.blackareadgoldlist(), ElementsAreArray(blue));
    EXPECT_THAT(last.redareadgoldlist(), ElementsAreArray(red));
    EXPECT_THAT(last.luckyareadgoldlist(), ElementsAreArray(luck));
    EXPECT_GE(last.redareadgoldlist(2), 2);
    int32_t simulated = 0;
    for (int32_t c : sums) simulated += c;
    // Three chips are the test's own bets and 18 is the smallest number of reports accepted above,
    // so the sum must exceed 21.
    EXPECT_GT(simulated, 3 + 18) << "at least one simulated chip a second";

    // Each head entry: its side's five counts (zeros while it has none), then its luck.
    for (int32_t slot = 0; slot < 6; ++slot) {
        const auto& record = Demo().players[static_cast<size_t>(slot)];
        const game::PerPlayerRaiseInfo& entry = last.richmanlist(slot);
        EXPECT_EQ(entry.roleid(), record.roleId);
        ASSERT_EQ(entry.goldlist_size(), 10);
        const int32_t flag = entry.betflag();
        ASSERT_TRUE(flag == 0 || flag == 1 || flag == 2) << slot;
        for (int32_t chip = 0; chip < 5; ++chip) {
            // Flags 0 and 1 also serve as the area index: flag 1 reads counters 5 to 9. Flag 2
            // means no side yet, and the five side counts must then be zero.
            EXPECT_EQ(entry.goldlist(chip), flag == 2 ? 0 : record.goldList[flag * 5 + chip]) << slot;
            EXPECT_EQ(entry.goldlist(5 + chip), record.goldList[10 + chip]) << slot;
        }
        if (flag == 2) {
            // Only the ten side counters have to be zero here; a player without a side may still
            // have bet on luck.
            for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(record.goldList[k], 0) << "no side chip, slot " << slot;
        }
    }

    RunTo(t0, 22.5);
    EXPECT_FALSE(Demo().BetSimulationRunning());
    const size_t reported = Of(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE).size();
    // Spans the settlement, the round's end and the next show, up to the moment betting reopens
    // and before its first report is due.
    RunTo(t0, 39);
    EXPECT_EQ(Of(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE).size(), reported) << "nothing between settlement and betting";
    EXPECT_EQ(Demo().players[Server::kSelfPos].goldList, Counts{}) << "the next round starts with clean records";
}

// Bets the server has no place for: counted nowhere, each logged.
TEST_F(RedBlackDemoServer, BetsItCannotPlaceAreLoggedAndCountedNowhere) {
    {
        // The capture sits in its own block, so this message cannot enter the counts of the cases
        // below.
        test::LogCapture log;
        Bet(0, 1);
        EXPECT_EQ(log.Count("no round has started"), 1);
        EXPECT_TRUE(Demo().players.empty());
    }
    Enter();
    game::PerPlayerRaiseInfo shorter;
    shorter.set_roleid(kSelf);
    // One short of the 15 counters, the longest list that must still be refused.
    for (int i = 0; i < 14; ++i) shorter.add_goldlist(1);
    common::EmptyMessage empty;
    struct Case {
        const char* what;
        const google::protobuf::Message* body;
    } cases[] = {{"a list of 14 counts", &shorter}, {"another body", &empty}, {"no body", nullptr}};
    // Each case gets a fresh capture, so exactly one warning must come from its own message. The
    // record must stay at zero, which also rules out a partly added list.
    for (const Case& c : cases) {
        test::LogCapture log;
        web->SendMsg(eMsgId::CMD_C2S_GAME_BLACKRED_BET, c.body);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "failed to count a red/black bet"), 1) << c.what;
        EXPECT_EQ(Demo().players[Server::kSelfPos].goldList, Counts{}) << c.what;
    }

    // A list of 15 or more counts adds as written; a sum past the range stops there.
    game::PerPlayerRaiseInfo list;
    // Sixteen counts, one more than there are counters; the surplus is accepted. The list is sent
    // twice, so counter 14 reaches 14 + 14 = 28 and counter 1 reaches 2, while counter 3 stays at
    // INT32_MAX instead of wrapping.
    for (int32_t k = 0; k < 16; ++k) list.add_goldlist(k == 3 ? INT32_MAX : k);
    web->SendMsg(eMsgId::CMD_C2S_GAME_BLACKRED_BET, &list);
    web->SendMsg(eMsgId::CMD_C2S_GAME_BLACKRED_BET, &list);
    const Counts& own = Demo().players[Server::kSelfPos].goldList;
    EXPECT_EQ(own[3], INT32_MAX);
    EXPECT_EQ(own[14], 28);
    EXPECT_EQ(own[1], 2);
}

// The player left: the installed game connection is another one. The old
// round delivers nothing more and ends; a new enter runs one round only.
TEST_F(RedBlackDemoServer, ARoundEndsWithTheConnectionItCameOn) {
    struct Case {
        const char* how;
        double leaveAt;
    } cases[] = {{"before betting", 1}, {"while betting", 10}, {"after the settlement", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case needs a new connection, because the previous case closed its own and the round
        // ended with it.
        web = Install();
        const double t0 = Enter();
        RunTo(t0, c.leaveAt);
        // Taken before the close, so a frame sent during or after it would show as a larger count.
        const size_t before = heard.size();
        test::LogCapture log;
        NetMgr::Instance().CloseGameWeb();
        // By 80 s a surviving round would have settled, started over and begun a third time at 74
        // s, so silence up to here shows that no phase carried on.
        RunTo(t0, 80);
        EXPECT_EQ(heard.size(), before) << "no frame after the connection closed";
        EXPECT_FALSE(Demo().BetSimulationRunning());
        EXPECT_GE(log.Count(engine::LogType::Warning, "no longer installed"), 1);
        heard.clear();
    }

    web = Install();
    const double t0 = Enter();
    // Just past the second show at 37 s. A round left over from the cases above would add shows or
    // settlements to these counts.
    RunTo(t0, 38);
    EXPECT_EQ(Of(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW).size(), 2u) << "one round and its successor";
    EXPECT_EQ(Of(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE).size(), 1u);
    EXPECT_EQ(Of(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND).size(), 1u);
}

// A script makes its own demo connection, or has the table's connection
// owner take one for its next connections.
TEST_F(RedBlackDemoServer, ScriptsReachTheDemoThroughTheAdapter) {
    engine::LuaState lua;
    engine::LuaProto::OpenLibrary(lua);
    NetMgr::OpenLuaLibrary(lua);
    OpenRedBlackLocalServerLua(lua);
    auto run = [&lua](const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    };
    // The callback sends through the global `web`, which is set before Connect is called; the
    // success report comes on a later frame and finds it there.
    run(R"(
        owner = { reports = 0 }
        function owner:OnConnectSuc()
            self.reports = self.reports + 1
            web:SendMsg(16385)
        end
        web = RedBlackServerWeb.New(owner)
        NetMgr.Instance():SetGameWeb(web)
        web:Connect()
    )");
    Frames(2);
    run("reports = owner.reports");
    // A missing global reads as 0, so the check fails if the callback did not run. Exactly one
    // report is expected for one Connect.
    EXPECT_EQ(lua.Global("reports").As<int>().value_or(0), 1);
    EXPECT_EQ(Of(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW).size(), 1u);
    // An owner that is not an object must raise a script error instead of making a connection
    // without callbacks.
    EXPECT_FALSE(lua.DoString("RedBlackServerWeb.New(3)").ok());

    run("RedBlackServerWeb.UseForTable(true)");
    // The switch applies to connections made after it, so each check creates a new table owner and
    // looks at the actual type of its connection.
    EXPECT_NE(dynamic_cast<RedBlackServerWeb*>(rbWeb::Create()->Connection().get()), nullptr);
    run("RedBlackServerWeb.UseForTable(false)");
    EXPECT_NE(dynamic_cast<WebSocketConnect*>(rbWeb::Create()->Connection().get()), nullptr);
    // Removes the table owner and the script's installed connection here, while the Lua state that
    // holds the script's owner is still alive.
    rbWeb::DropCurrent();
    NetMgr::Instance().CloseGameWeb();
}

}  // namespace
}  // namespace poke

/*
 * Checks the deal server's timeline: an enter starts a delayed opening followed by a turn loop,
 * and a later enter or a release has to end what is still running. Each test builds a DealServer,
 * which logs the player in and records the replies, then lets time run and compares arrival times
 * with the moment of the enter. Picks stand outside the timeline and are answered at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/localserver/rummy500/Rummy500LocalServer.h"
#include "tests/localserver_rummy500/TestTableFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::kFrame;
using test::kMe;
using test::List;
using test::Seconds;

// Fixes the random seed and logs the player in. The recorder is a member, so it is in place before
// this constructor's body runs and before a request goes out.
struct DealServer {
    DealServer() {
        engine::Random::InitState(3);
        test::LogInAsMe();
    }
    void Enter() { Rummy500LocalServer::Instance().Client2Server(eMsgId::CMD_C2S_GAME_ENTER); }
    // (time since `from`, holder) of every turn.
    std::vector<std::pair<double, std::string>> Turns(double from) const {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& [at, turn] : frames.Of<game::Turn>(eMsgId::CMD_S2C_GAME_TURN))
            out.emplace_back(at - from, turn.id());
        return out;
    }

    test::ServerFrames frames{{eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                               eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_TURN,
                               eMsgId::CMD_S2C_GAME_PICK}};
};

// A failed size check leaves only this helper, so the calling test carries on after it. The check
// also keeps the loop from reading past a short list of turns.
void ExpectTurns(const std::vector<std::pair<double, std::string>>& turns,
                 const std::vector<std::pair<double, std::string>>& want) {
    ASSERT_EQ(turns.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(turns[i].first, want[i].first, 1.5 * kFrame) << "turn " << i;
        EXPECT_EQ(turns[i].second, want[i].second) << "turn " << i;
    }
}

// The enter reply at 0.5 s, the notify-begin at 1 s, the deal at 2 s, then
// a turn every 15 s from 5 s on, the player's first; the first pick after
// the deal leaves 41 cards.
TEST(DealServer, EnterPlaysTheOpeningThenTurnsEvery15SecondsAndAPickDrawsFromTheDeck) {
    DealServer server;
    const double sent = test::Now();
    server.Enter();
    // Covers the turns at 5, 20 and 35 s and ends before the one due at 50 s.
    Seconds(36);

    const auto enter = server.frames.Of<game::EnterGameRsp>(eMsgId::CMD_S2C_GAME_ENTER);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_NEAR(enter[0].first - sent, 0.5, 1.5 * kFrame);
    EXPECT_EQ(enter[0].second.players(0).info().roleid(), kMe);
    const auto notify = server.frames.Of<game::NotifyBegin>(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN);
    ASSERT_EQ(notify.size(), 1u);
    EXPECT_NEAR(notify[0].first - sent, 1.0, 1.5 * kFrame);
    ASSERT_EQ(notify[0].second.players_size(), 2);
    EXPECT_EQ(notify[0].second.players(0).info().roleid(), kMe);
    EXPECT_EQ(notify[0].second.players(1).info().roleid(), Rummy500LocalServer::kRivalId);
    EXPECT_EQ(notify[0].second.players(1).info().headinfo().icon(), 3);
    const auto deal = server.frames.Of<game::Begin>(eMsgId::CMD_S2C_GAME_BEGIN);
    ASSERT_EQ(deal.size(), 1u);
    EXPECT_NEAR(deal[0].first - sent, 2.0, 1.5 * kFrame);
    const std::vector<int32_t> cards = List(deal[0].second.cards());
    ASSERT_EQ(cards.size(), 12u);
    EXPECT_EQ(cards.back(), 1);
    EXPECT_EQ(deal[0].second.turn(), 15);
    ExpectTurns(server.Turns(sent), {{5.0, kMe}, {20.0, "aaaaaa"}, {35.0, kMe}});

    // This server answers a pick within the call, so no frame has to run before the reply is read.
    Rummy500LocalServer::Instance().Client2Server(eMsgId::CMD_C2S_GAME_PICK);
    const auto picks = server.frames.Of<game::PickCardRsp>(eMsgId::CMD_S2C_GAME_PICK);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].second.oddcard(), 41);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), picks[0].second.card()), 0);
}

// A second enter starts one new timeline: the old turns stop and the holder
// order starts over.
TEST(DealServer, ASecondEnterStopsTheRunningTurnLoopFirst) {
    DealServer server;
    server.Enter();
    // Stops just after the old loop's turn at 20 s. Its next one was due at 35 s, so if that loop
    // survived the second enter, a stray turn would show 14 s into the new timeline, between the
    // expected 5 and 20 s.
    Seconds(21);
    server.frames.Clear();
    const double again = test::Now();
    server.Enter();
    Seconds(21);
    ExpectTurns(server.Turns(again), {{5.0, kMe}, {20.0, "aaaaaa"}});
    EXPECT_EQ(server.frames.Of<game::Begin>(eMsgId::CMD_S2C_GAME_BEGIN).size(), 1u);
}

TEST(DealServer, ReleasingTheServerStopsItsTimeline) {
    // 1.5 s falls between the notify-begin at 1 s and the deal at 2 s; 6 s falls just after the
    // first turn at 5 s.
    struct Case {
        const char* name;
        double releaseAt;
    } cases[] = {{"during the opening", 1.5}, {"while the turns loop", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetTable();
        DealServer server;
        server.Enter();
        Seconds(c.releaseAt);
        server.frames.Clear();
        Rummy500LocalServer::StaticRelease();
        Seconds(40);
        EXPECT_TRUE(server.frames.Ids().empty());
    }
}

TEST(DealServer, APickOnAnEmptyDeckIsLoggedAndSendsNothing) {
    DealServer server;
    Rummy500LocalServer::Instance().mCards_.clear();
    test::LogCapture log;
    Rummy500LocalServer::Instance().Client2Server(eMsgId::CMD_C2S_GAME_PICK);
    EXPECT_TRUE(server.frames.Ids().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "deck is empty"));
}

}  // namespace
}  // namespace poke

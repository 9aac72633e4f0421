/*
 * Checks the scripted Malay table: one enter request starts a fixed timeline of six answers, a
 * played set gets two answers, and other requests get none. The fixture logs a player in, listens
 * for the server ids and installs a demo connection in NetMgr. Tests send through that connection,
 * step frames, then compare the ids, times and bodies collected in the delivery record. Times are
 * measured from the value Send returns. An answer is delivered only while the connection its
 * request came on is still installed, so tests that swap connections count the logged drops
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "client/core/role/RoleInfo.h"
#include "client/localserver/MalayRyLocalServer.h"
#include "client/localserver/MalayRyPokerServerWeb.h"
#include "client/net/NetMgr.h"
#include "engine/time/Time.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr double kFrame = 1.0 / 30.0;
// Packed cards of the demo round: deck copy × 128 + suit × 16 + rank.
constexpr int32_t kJoker = 0, kKc2 = 157, kKc = 29, kKh = 77, k7c = 23, k9c = 25;
// Worked out: 145 = 1 × 128 + 1 × 16 + 1, the second-deck ace of suit 1. With 18, 19 and 20 it
// makes the run ace to four that the rival lays down, which also comes back in every refused
// stick.
constexpr int32_t kAc2 = 145, k2c = 18, k3c = 19, k4c = 20;

// Connection owner with inert answers, apart from a count of successful connects. It must outlive
// the connections made with its address, so the fixture declares it before `web`.
class Owner : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { ++connected; }
    std::string GetWebUniqueName() override { return "malay owner"; }
    void TryTimeOutCallBack() override {}
    int connected = 0;
};

// Every id the demo server answers with, and the answers a fold or a quit
// would have if it gave any.
const std::vector<eMsgId> kServerIds = {
    eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN,
    eMsgId::CMD_S2C_GAME_TURN,  eMsgId::CMD_S2C_GAME_RIVAL_STICK,  eMsgId::CMD_S2C_GAME_STICK,
    eMsgId::CMD_S2C_GAME_FOLD,  eMsgId::CMD_S2C_GAME_QUIT,
};

// A Malay table on the demo connection, installed as the game connection
// as the table does, with every server answer recorded.
class MalayRyDemoServerTest : public ::testing::Test {
protected:
    // The login comes first because the server copies the login record into the player's own seat.
    // Listeners are registered before any request, so no answer can go by unrecorded.
    void SetUp() override {
        test::LogInAs("me-7", "Me", 1234);
        for (eMsgId id : kServerIds) got.Listen(id);
        web = Install();
    }

    // Makes a new connection and puts it in the place of the installed one before connecting.
    // Requests made on the earlier connection stay tied to that one, which the leaving test relies
    // on.
    std::shared_ptr<IWebFuction> Install() {
        std::shared_ptr<IWebFuction> w = MalayRyPokerServerWeb::Make(&owner);
        NetMgr::Instance().SetGameWeb(w);
        w->Connect();
        return w;
    }

    // Returns the clock just after the request was handed over; this is the zero point that
    // ExpectAt measures delays from.
    double Send(eMsgId ms, const google::protobuf::Message& body) {
        web->SendMsg(ms, &body);
        return engine::Time::time();
    }
    // The game id sent here is 0x5001 = 20481, while the replies carry 6147: the answers are fixed
    // and do not echo the request.
    double Enter() {
        game::EnterGame enter;
        enter.set_token("t");
        enter.set_gameid(0x5001);
        enter.set_gameinfo("");
        return Send(eMsgId::CMD_C2S_GAME_ENTER, enter);
    }
    // Plays the three kings out of the hand dealt in the begin message, as group 1. The
    // confirmation is expected to repeat this index and these cards in the same order.
    double StickKings() {
        game::C2SStickCard stick;
        stick.set_index(1);
        for (int32_t c : {kKc2, kKc, kKh}) stick.add_pickcards(c);
        stick.set_role("me-7");
        stick.set_leftorright(false);
        return Send(eMsgId::CMD_C2S_GAME_STICK, stick);
    }
    // The cast truncates, so a quotient just under a whole number would lose a frame; the two
    // extra frames cover that and let an answer due right at the end arrive. RunFor(0.5) gives 15
    // + 2 = 17 frames, about 0.57 s, so leave that margin before the next expected message.
    static void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 2); }

    // Time of each frame after `from`, and whether it lies within a frame
    // after `delay`.
    void ExpectAt(size_t i, double from, double delay) const {
        // `at` throws on a missing frame instead of reading past the end. The lower bound forgives
        // rounding only; the upper one allows 1.5 frames = 0.05 s, so an answer due at 8 s must
        // come before 8.05 s and cannot pass for the one due at 8.1 s.
        const double after = got.frames.at(i).at - from;
        EXPECT_GE(after, delay - 1e-6) << "frame " << i;
        EXPECT_LT(after, delay + 1.5 * kFrame) << "frame " << i;
    }

    Owner owner;
    test::Delivered got;
    std::shared_ptr<IWebFuction> web;
};

TEST_F(MalayRyDemoServerTest, EnterRunsTheWholeTimelineAtItsTimesWithItsBodies) {
    Frames(2);
    const double t0 = Enter();
    RunFor(9);

    // An ASSERT, because the reads by index below are meaningful only if exactly these six
    // messages came in this order.
    ASSERT_THAT(got.Ids(), ElementsAre(eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                                       eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_TURN,
                                       eMsgId::CMD_S2C_GAME_RIVAL_STICK, eMsgId::CMD_S2C_GAME_TURN));
    const double delays[] = {0.2, 1, 2, 5, 8, 8.1};
    for (size_t i = 0; i < 6; ++i) ExpectAt(i, t0, delays[i]);
    EXPECT_EQ(owner.connected, 1);

    const auto enter = got.Body<game::EnterGameRsp>(0);
    ASSERT_EQ(enter.players_size(), 2);
    const game::GamePlayer& rival = enter.players(0);
    EXPECT_EQ(rival.pos(), 0);
    EXPECT_EQ(rival.info().roleid(), "101");
    EXPECT_EQ(rival.info().headinfo().name(), "Guest_794225");
    EXPECT_EQ(rival.info().headinfo().icon(), 2);
    EXPECT_EQ(rival.info().headinfo().gold(), 5505883);
    EXPECT_EQ(rival.info().headinfo().avator(), "");
    EXPECT_EQ(enter.players(1).pos(), 1);
    // Compares the whole serialized record, so a field that is lost or changed on the way into the
    // seat fails the test, whichever it is.
    EXPECT_EQ(enter.players(1).info().SerializeAsString(),
              RoleInfo::Instance().mLoginRsp->playeinfo().SerializeAsString());

    const auto notify = got.Body<game::NotifyBegin>(1);
    EXPECT_EQ(notify.gameid(), 6147);
    EXPECT_EQ(notify.countdown(), 0);
    EXPECT_EQ(notify.round(), 0);
    ASSERT_EQ(notify.players_size(), 2);
    EXPECT_EQ(notify.players(0).info().roleid(), "101");
    EXPECT_EQ(notify.players(1).info().roleid(), "me-7");

    const auto begin = got.Body<game::Begin>(2);
    EXPECT_EQ(begin.gameid(), 6147);
    EXPECT_EQ(begin.turn(), 15);
    EXPECT_EQ(begin.bankerid(), "101");
    EXPECT_EQ(begin.round(), 1);
    // The hand is a joker, three kings and two loose cards: 157 = 128 + 16 + 13 is the second-deck
    // king of suit 1, and 29 = 16 + 13 its first-deck twin.
    EXPECT_THAT(begin.cards(), ElementsAre(kJoker, kKc2, kKc, kKh, k7c, k9c));

    const auto rivalTurn = got.Body<game::Turn>(3);
    EXPECT_EQ(rivalTurn.id(), "101");
    EXPECT_EQ(rivalTurn.turn(), 0);

    const auto rivalStick = got.Body<game::BroadcastRivalDiscard>(4);
    EXPECT_EQ(rivalStick.role(), "101");
    EXPECT_EQ(rivalStick.boom(), 2);
    EXPECT_EQ(rivalStick.index(), 0);
    EXPECT_THAT(rivalStick.pickcards(), ElementsAre(kAc2, k2c, k3c, k4c));

    const auto ownTurn = got.Body<game::Turn>(5);
    EXPECT_EQ(ownTurn.id(), "me-7");
    EXPECT_EQ(ownTurn.turn(), 0);
}

// The gold is changed after the request, once before each reply. Seeing 900 and then 800 shows
// that the record is read when a reply goes out, not when the enter request arrives.
TEST_F(MalayRyDemoServerTest, OwnSeatCarriesTheLobbyRecordAsItIsWhenEachReplyIsSent) {
    Enter();
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_gold(900);
    RunFor(0.5);
    RoleInfo::Instance().mLoginRsp->mutable_playeinfo()->set_gold(800);
    // Brings the total to about 1.3 s: past the notify at 1 s, but short of the begin at 2 s, so
    // exactly two messages are expected.
    RunFor(0.7);

    ASSERT_THAT(got.Ids(), ElementsAre(eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN));
    EXPECT_EQ(got.Body<game::EnterGameRsp>(0).players(1).info().gold(), 900);
    EXPECT_EQ(got.Body<game::NotifyBegin>(1).players(1).info().gold(), 800);
}

// A second enter neither cancels nor delays the first: each request runs its own timeline from its
// own start.
TEST_F(MalayRyDemoServerTest, TwoEntersHalfASecondApartGiveEveryMessageTwiceHalfASecondApart) {
    const double t0 = Enter();
    Frames(15);
    const double t1 = Enter();
    RunFor(9);

    EXPECT_THAT(got.Ids(),
                ElementsAre(eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                            eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN,
                            eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_RIVAL_STICK,
                            eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_RIVAL_STICK, eMsgId::CMD_S2C_GAME_TURN));
    // Interleaved by time: 0.2, 0.7, 1, 1.5, 2, 2.5, 5, 5.5, 8, 8.1 | 8.5, 8.6.
    const double fromFirst[] = {0.2, 1, 2, 5, 8, 8.1};
    // Positions of each timeline in the merged list. They alternate up to the turn at 5 s; then
    // the first one's 8 and 8.1 both come before the second one's 8.5, which gives 8, 9 and 10, 11
    // instead of alternating places.
    const size_t first[] = {0, 2, 4, 6, 8, 9};
    const size_t second[] = {1, 3, 5, 7, 10, 11};
    for (size_t k = 0; k < 6; ++k) {
        ExpectAt(first[k], t0, fromFirst[k]);
        ExpectAt(second[k], t1, fromFirst[k]);
        EXPECT_EQ(got.frames[first[k]].body, got.frames[second[k]].body) << "message " << k;
    }
}

TEST_F(MalayRyDemoServerTest, PlayedKingsAreConfirmedThenRefusedEveryTimeTheyAreSent) {
    Enter();
    // Runs past the last timeline message at 8.1 s, so that after the clear only stick answers can
    // be recorded.
    RunFor(8.2);
    got.frames.clear();

    const double t0 = StickKings();
    RunFor(1);
    const double t1 = StickKings();
    RunFor(1);

    ASSERT_EQ(got.Ids(), std::vector<eMsgId>(4, eMsgId::CMD_S2C_GAME_STICK));
    ExpectAt(0, t0, 0.5);
    ExpectAt(1, t0, 0.7);
    ExpectAt(2, t1, 0.5);
    ExpectAt(3, t1, 0.7);
    // Each request yields a pair, confirmation at 0.5 s and refusal at 0.7 s, so the even places
    // hold the confirmations and the odd ones the refusals.
    for (size_t i : {0u, 2u}) {
        const auto ok = got.Body<game::S2CStickCard>(i);
        EXPECT_TRUE(ok.status());
        EXPECT_EQ(ok.index(), 1);
        EXPECT_EQ(ok.boom(), 2);
        EXPECT_THAT(ok.pickcards(), ElementsAre(kKc2, kKc, kKh));
    }
    for (size_t i : {1u, 3u}) {
        const auto no = got.Body<game::S2CStickCard>(i);
        // An unset status also reads as false, so its presence is checked first to prove that the
        // refusal was really written into the message.
        ASSERT_TRUE(no.has_status());
        EXPECT_FALSE(no.status());
        EXPECT_EQ(no.index(), 0);
        EXPECT_EQ(no.boom(), 1);
        // The refusal does not return the kings: it carries the rival's run, index 0 and boom 1.
        EXPECT_THAT(no.pickcards(), ElementsAre(kAc2, k2c, k3c, k4c));
    }
}

TEST_F(MalayRyDemoServerTest, FoldQuitAndOtherRequestsGetNoReply) {
    game::C2SFold fold;
    game::Quit quit;
    quit.set_quit(true);
    game::Turn other;
    Send(eMsgId::CMD_C2S_GAME_FOLD, fold);
    Send(eMsgId::CMD_C2S_GAME_QUIT, quit);
    Send(eMsgId::CMD_C2S_GAME_PICK, other);
    Send(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, other);
    // Longer than the longest known delay, 8.1 s, so a late answer would be caught as well.
    RunFor(10);
    EXPECT_TRUE(got.frames.empty());
}

// The table leaves at 3 s: it sends its quit and closes its connection at
// once; the rest of its timeline and a pending stick answer never arrive,
// not even at the next table, whose own timeline runs as usual.
TEST_F(MalayRyDemoServerTest, LeavingExitsAtOnceAndNothingOfTheOldTimelineArrivesAfterwards) {
    test::LogCapture log;
    Enter();
    RunFor(3);
    // By 3 s the answers due at 0.2, 1 and 2 s are in; those due at 5, 8 and 8.1 s are still
    // pending when the table leaves.
    ASSERT_EQ(got.frames.size(), 3u);
    StickKings();
    game::Quit quit;
    Send(eMsgId::CMD_C2S_GAME_QUIT, quit);
    NetMgr::Instance().CloseGameWeb();
    EXPECT_FALSE(NetMgr::Instance().isInGame());
    // Covers the stick answers due 0.5 and 0.7 s after the request, which must be dropped although
    // the request was sent before the close.
    RunFor(1);
    EXPECT_EQ(got.frames.size(), 3u);

    // The next table, on a new connection, before the old rival turn is due.
    got.frames.clear();
    web = Install();
    const double t0 = Enter();
    RunFor(9);
    ASSERT_THAT(got.Ids(), ElementsAre(eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN,
                                       eMsgId::CMD_S2C_GAME_BEGIN, eMsgId::CMD_S2C_GAME_TURN,
                                       eMsgId::CMD_S2C_GAME_RIVAL_STICK, eMsgId::CMD_S2C_GAME_TURN));
    // The old table's turn was due roughly 0.9 s after this enter. Had it leaked through, it would
    // have been recorded ahead of the new notify.
    ExpectAt(3, t0, 5);
    // One line for each dropped frame: two stick answers, turn, rival stick, turn.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the game connection it was asked on is no longer installed"), 5);
}

// Which connection a request came on is held weakly, not by its address:
// once it is freed, the next one made in the same storage is another table.
TEST_F(MalayRyDemoServerTest, FramesOfAFreedOrNeverInstalledConnectionAreDroppedWithOneLineEach) {
    test::LogCapture log;
    // Fixed storage lets the second connection take exactly the address of the first. It lives in
    // this test body while `web` belongs to the fixture, so `web` has to be reset before the test
    // returns.
    alignas(MalayRyPokerServerWeb) unsigned char storage[sizeof(MalayRyPokerServerWeb)];
    auto inStorage = [&] {
        auto* w = new (storage) MalayRyPokerServerWeb(&owner);
        // The deleter runs the destructor only, since the memory is on the stack and must not be
        // given to `delete`.
        return std::shared_ptr<IWebFuction>(w, [](IWebFuction* p) { p->~IWebFuction(); });
    };
    web = inStorage();
    NetMgr::Instance().SetGameWeb(web);
    const IWebFuction* first = web.get();
    Enter();
    NetMgr::Instance().CloseGameWeb();
    // No share of the first connection may be left here: the next line constructs a new object in
    // the same bytes.
    web.reset();
    web = inStorage();
    ASSERT_EQ(web.get(), first);
    NetMgr::Instance().SetGameWeb(web);
    // Passes only the enter answer due at 0.2 s, hence a single warning for it.
    RunFor(0.3);
    EXPECT_TRUE(got.frames.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "CMD_S2C_GAME_ENTER"), 1);

    // Asked with no game connection installed: nobody to deliver to.
    NetMgr::Instance().CloseGameWeb();
    StickKings();
    // Installed again before the answers fall due at 0.5 and 0.7 s, yet they are still dropped:
    // what counts is the connection installed when the request was made.
    NetMgr::Instance().SetGameWeb(web);
    RunFor(1);
    EXPECT_TRUE(got.frames.empty());
    // Counting by id matters, because the notify of the earlier enter also falls due during this
    // second.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "CMD_S2C_GAME_STICK"), 2);
    NetMgr::Instance().CloseGameWeb();
    web.reset();
}

// Without a login record the own seat is left out and an error logged; the rival's seat does not
// depend on the record.
TEST_F(MalayRyDemoServerTest, WithoutARoleLoginReplyOnlyTheRivalIsSeated) {
    test::LogCapture log;
    RoleInfo::Instance().mLoginRsp.reset();
    const std::vector<game::GamePlayer> players = MalayRyLocalServer::CreatePlayerInfo();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].info().roleid(), "101");
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to seat the own player"), 1);
}

TEST(MalayRyDemoServerHelpersTest, FixedPlayersAndCards) {
    test::LogInAs("me-7", "Me", 1234);
    const std::vector<game::GamePlayer> players = MalayRyLocalServer::CollectPlayer();
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].pos(), 3);
    EXPECT_EQ(players[0].info().roleid(), "me-7");
    // The own player is first in the list but sits at position 3, so seat 0 is entry 1 with icon
    // 5, and seat 1 is entry 2 with icon 6.
    for (int seat : {0, 1}) {
        const game::GamePlayer& p = players[static_cast<size_t>(seat) + 1];
        EXPECT_EQ(p.pos(), seat);
        EXPECT_EQ(p.info().roleid(), "player" + std::to_string(seat));
        EXPECT_EQ(p.info().headinfo().icon(), seat + 5);
        EXPECT_EQ(p.info().headinfo().name(), "");
    }
    // 17, 18 and 19 are 16 + 1, 2 and 3: ace, two and three of suit 1 in the first deck.
    EXPECT_THAT(MalayRyLocalServer::CreatPlayerStickCards2(), ElementsAre(17, 18, 19));
}

TEST(MalayRyDemoServerHelpersTest, SettlementCardsAreTwentyDistinctFirstDeckCardsInFives) {
    test::LogCapture log;
    MalayRyLocalServer& server = MalayRyLocalServer::Instance();
    server.InitSettleCards();
    // The second call must replace the list; if it appended, there would be 40 cards. The server
    // is a shared instance, so the list outlives this test.
    server.InitSettleCards();
    ASSERT_EQ(server.lst.size(), 20u);
    EXPECT_EQ(std::set<int32_t>(server.lst.begin(), server.lst.end()).size(), 20u);
    for (int32_t c : server.lst) {
        EXPECT_GE(c % 16, 1) << c;
        EXPECT_LE(c % 16, 13) << c;
        // Dividing by 16 leaves deck × 8 + suit, so 1 to 4 admits the first deck only: the
        // second-deck king 157 would give 9. The rank check above keeps out the joker, which is 0.
        EXPECT_GE(c / 16, 1) << c;
        EXPECT_LE(c / 16, 4) << c;
    }
    std::vector<int32_t> joined;
    for (int i = 0; i < 4; ++i) {
        // Group i is expected to be the cards 5i to 5i + 4 of the list, so group 3 ends at card
        // 19.
        const std::vector<int32_t> five = server.CreateSettleCards(i);
        EXPECT_EQ(five.size(), 5u);
        joined.insert(joined.end(), five.begin(), five.end());
    }
    EXPECT_THAT(joined, ElementsAreArray(server.lst));
    // Group 4 would start at card 20, just past the end. Both this and a negative index give an
    // empty hand and one error line each.
    EXPECT_TRUE(server.CreateSettleCards(4).empty());
    EXPECT_TRUE(server.CreateSettleCards(-1).empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to take settlement cards"), 2);
}

}  // namespace
}  // namespace poke

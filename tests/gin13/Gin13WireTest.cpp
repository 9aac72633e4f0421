// The controller against the loopback game server over a real WebSocket: what
// the enter, pick, discard, groups and declare requests carry on the wire,
// field by field.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/RoundInfo.h"
#include "engine/platform/Config.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::LoopbackService;

// Frames cross real sockets: step the engine until `done`, bounded in real time.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Instance().Step(0.0);
        std::this_thread::yield();
    }
    return true;
}

// The frames the game server received, heartbeats left out.
std::vector<test::WsPeerFrame> Requests(LoopbackService& service) {
    std::vector<test::WsPeerFrame> out;
    for (const test::WsPeerFrame& f : service.GameServer().Frames())
        if (f.id != LoopbackService::kGameKeepAlive) out.push_back(f);
    return out;
}

template <class T>
T Body(const test::WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size())));
    return out;
}

struct OverTheWire : test::Gin13Table {};

// The groups report and its answer (the loopback server names only the requests it answers itself).
constexpr uint16_t kUploadCard = 16401;
constexpr uint16_t kUploadCardReply = 16402;

TEST_F(OverTheWire, EnterPickAndDiscardReachTheGameServerFieldByField) {
    auto key = test::TestRsaKey::Generate(1024);
    ASSERT_TRUE(key) << key.error().message;
    test::LoopbackScript script;
    script.login.token = test::kToken;  // the enter must carry the token the login handed out
    LoopbackService service(std::move(key).value(), script);
    ASSERT_TRUE(service.Start());
    MainThreadActionHandle::Instance();
    NetMgr::Instance();
    Gin13Rummy::SetHooks({});  // the real connection
    GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
    GinEntryUtil::mMatchInfo()->set_port(service.GamePort());

    Game().EnterGame();
    ASSERT_TRUE(StepUntil([&] { return Game().mWarpPlayers().Count() == 1; })) << "the enter reply seats the player";
    EXPECT_TRUE(service.Refusals().empty());
    std::vector<test::WsPeerFrame> frames = Requests(service);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, LoopbackService::kGameEnter);
    const auto enter = Body<game::EnterGame>(frames[0]);
    EXPECT_EQ(enter.gameid(), 99001);
    EXPECT_EQ(enter.gameinfo(), "table-info");
    EXPECT_EQ(enter.token(), test::kToken);
    EXPECT_EQ(enter.name(), "Ann");
    EXPECT_EQ(enter.avator(), "https://a.example/ann.png");
    EXPECT_EQ(enter.icon(), 7);
    EXPECT_EQ(enter.gold(), 4200);
    EXPECT_FALSE(enter.has_reconnect());
    EXPECT_EQ(Game().GetPlayerById("loopback-role")->mGamePlayer->info().headinfo().name(), "Ann");

    game::Begin begin;
    begin.set_gameid(99001);
    for (int32_t c : Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S")) begin.add_cards(c);
    begin.set_joker(5);
    begin.set_round(2);
    service.PushGame(LoopbackService::kGameBegin, begin);
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id(test::kOwnId);
    turn.set_upcard(Card("8C"));
    turn.set_pilecard(Card("AD"));
    turn.set_pilenum(60);
    service.PushGame(LoopbackService::kGameTurn, turn);
    ASSERT_TRUE(StepUntil([&] { return Game().mIsMyTurn(); }));
    ASSERT_EQ(Hand().size(), 13u);

    // The server gives another card than the one the client showed.
    service.SetGamePick(Card("JH"), 59);
    ASSERT_TRUE(Game().SetCachePickCard(pickCardType::mPile, Card("AD")));
    ASSERT_TRUE(StepUntil([&] { return Game().mPickData.has_value(); }));
    EXPECT_EQ(Hand().back(), Card("JH"));
    EXPECT_EQ(Held(Card("AD")), 0);
    EXPECT_EQ(Game().GetRemainCardNum(), 59);

    Game().CalcStrategy();
    // The groups the rule engine split the hand into, less the thrown card;
    // a group it leaves empty goes not at all.
    std::vector<std::vector<int32_t>> groups;
    for (const auto& g : Game().mServerGroups) {
        std::vector<int32_t> cards(g->cards().begin(), g->cards().end());
        std::erase(cards, Card("KC"));
        if (!cards.empty()) groups.push_back(std::move(cards));
    }
    ASSERT_GE(groups.size(), 2u);
    Game().DiscardCard(Card("KC"));
    ASSERT_TRUE(StepUntil([&] { return GlobalDataUtil::Instance().mRoundInfo()->isDiscard; }));
    frames = Requests(service);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].id, LoopbackService::kGamePick);
    const auto pick = Body<game::PickCard>(frames[1]);
    EXPECT_TRUE(pick.has_picktype());
    EXPECT_EQ(pick.picktype(), 0);
    EXPECT_EQ(frames[2].id, LoopbackService::kGameDiscard);
    const auto discard = Body<game::DiscardCard>(frames[2]);
    EXPECT_EQ(discard.discard(), Card("KC"));
    ASSERT_EQ(discard.groups_size(), static_cast<int>(groups.size()));
    std::vector<int32_t> grouped;
    for (int i = 0; i < discard.groups_size(); ++i) {
        const std::vector<int32_t> sent(discard.groups(i).cards().begin(), discard.groups(i).cards().end());
        EXPECT_EQ(sent, groups[static_cast<size_t>(i)]) << "group " << i;
        grouped.insert(grouped.end(), sent.begin(), sent.end());
    }
    EXPECT_EQ(grouped, Hand()) << "every card of the remaining hand once, in hand order";
    EXPECT_EQ(Game().GetDiscardCard(), Card("KC"));

    Game().QuitGame();
    service.Stop();
}

TEST_F(OverTheWire, GroupsAndDeclareReachTheGameServerFieldByField) {
    auto key = test::TestRsaKey::Generate(1024);
    ASSERT_TRUE(key) << key.error().message;
    test::LoopbackScript script;
    script.login.token = test::kToken;  // the enter must carry the token the login handed out
    LoopbackService service(std::move(key).value(), script);
    // The groups are taken without a word; the declare is answered as the
    // server answers the one who showed.
    service.OnGame(kUploadCard, [](const test::WsPeerFrame&) {
        return std::vector<test::WsPeerReply>{{kUploadCardReply, 0, std::nullopt, {}}};
    });
    service.OnGame(LoopbackService::kGameDeclare, [](const test::WsPeerFrame&) {
        game::DeclareRsp reply;
        reply.set_succeed(true);
        reply.set_winner(test::kOwnId);
        game::PlayerDeclare* seat = reply.add_declares();
        seat->set_id("loopback-role");
        seat->set_misc(12);
        const std::string bytes = reply.SerializeAsString();
        return std::vector<test::WsPeerReply>{
            {LoopbackService::kGameDeclareReply, 0, std::nullopt, {bytes.begin(), bytes.end()}}};
    });
    ASSERT_TRUE(service.Start());
    MainThreadActionHandle::Instance();
    NetMgr::Instance();
    Gin13Rummy::SetHooks({});  // the real connection
    GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
    GinEntryUtil::mMatchInfo()->set_port(service.GamePort());
    test::BusLog bus({eMsg::eGameDeclarCallBack});

    Game().EnterGame();
    ASSERT_TRUE(StepUntil([&] { return Game().mWarpPlayers().Count() == 1; }));
    game::Begin begin;
    begin.set_gameid(99001);
    for (int32_t c : Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S")) begin.add_cards(c);
    begin.set_joker(5);
    begin.set_round(4);
    service.PushGame(LoopbackService::kGameBegin, begin);
    ASSERT_TRUE(StepUntil([&] { return Hand().size() == 13u; }));

    // The hand's groups as the rule engine splits them, with the round.
    Game().CalcStrategy();
    std::vector<std::vector<int32_t>> groups;
    for (const auto& g : Game().mServerGroups) groups.emplace_back(g->cards().begin(), g->cards().end());
    ASSERT_GE(groups.size(), 2u);
    Game().UploadGroups();
    ASSERT_TRUE(StepUntil([&] { return Requests(service).size() == 2u; }));
    std::vector<test::WsPeerFrame> frames = Requests(service);
    EXPECT_EQ(frames[1].id, kUploadCard);
    const auto upload = Body<game::UploadCard>(frames[1]);
    EXPECT_TRUE(upload.has_round());
    EXPECT_EQ(upload.round(), 4);
    ASSERT_EQ(upload.groups_size(), static_cast<int>(groups.size()));
    for (int i = 0; i < upload.groups_size(); ++i)
        EXPECT_EQ(std::vector<int32_t>(upload.groups(i).cards().begin(), upload.groups(i).cards().end()),
                  groups[static_cast<size_t>(i)]);

    // The declare throws the last card of the last group; the groups go
    // without it, and a group it leaves empty goes not at all.
    const int32_t thrown = groups.back().back();
    groups.back().pop_back();
    if (groups.back().empty()) groups.pop_back();
    Game().DeclareCard(thrown);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eGameDeclarCallBack) == 1; })) << "the declare reply came back";
    frames = Requests(service);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].id, LoopbackService::kGameDeclare);
    const auto declare = Body<game::Declare>(frames[2]);
    EXPECT_TRUE(declare.has_declare());
    EXPECT_EQ(declare.declare(), thrown);
    ASSERT_EQ(declare.groups_size(), static_cast<int>(groups.size()));
    for (int i = 0; i < declare.groups_size(); ++i)
        EXPECT_EQ(std::vector<int32_t>(declare.groups(i).cards().begin(), declare.groups(i).cards().end()),
                  groups[static_cast<size_t>(i)]);
    EXPECT_EQ(Game().mWiner, std::optional<std::string>(test::kOwnId));
    EXPECT_EQ(Game().GetPlayerById("loopback-role")->mLostPoint, 12);

    Game().QuitGame();
    service.Stop();
}

// With net.gameScheme "wss" the table reaches the loopback game server
// through a TLS front, trusting the CA that net.tlsCaFile names: a front
// certificate that CA signed seats the player; one another CA signed is
// refused, nothing reaches the server, and after the connect attempts run
// out the stay ends on the connection's time-out box.
TEST_F(OverTheWire, TheTableConnectsOverWssOnlyToACertificateTheConfiguredCaSigned) {
    MainThreadActionHandle::Instance();
    NetMgr::Instance();
    test::TestCa ca("cardroom test CA");
    test::TestCa stranger("some other CA");
    test::TempTextFile caFile(ca.CertPem());
    struct Case {
        const char* name;
        const test::TestCa& signer;
        bool trusted;
    };
    for (const Case& c : {Case{"signed by the configured CA", ca, true}, Case{"signed by another CA", stranger, false}}) {
        SCOPED_TRACE(c.name);
        auto key = test::TestRsaKey::Generate(1024);
        ASSERT_TRUE(key) << key.error().message;
        test::LoopbackScript script;
        script.login.token = test::kToken;
        LoopbackService service(std::move(key).value(), script);
        ASSERT_TRUE(service.Start());
        test::TlsRelay relay(c.signer.Issue("IP:127.0.0.1"), service.GamePort());
        ASSERT_TRUE(relay.Start());
        engine::Config::Set("net.gameScheme", "wss");
        engine::Config::Set("net.tlsCaFile", caFile.Path());
        Gin13Rummy::SetHooks({});  // the real connection
        GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
        GinEntryUtil::mMatchInfo()->set_port(relay.Port());
        test::OpenedViews().clear();

        EXPECT_EQ(Game().GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/game");
        Game().EnterGame();
        if (c.trusted) {
            ASSERT_TRUE(StepUntil([&] { return Game().mWarpPlayers().Count() == 1; })) << "the enter reply seats the player";
            EXPECT_EQ(relay.Handshakes(), 1u);
            const std::vector<test::WsPeerFrame> frames = Requests(service);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].id, LoopbackService::kGameEnter);
            EXPECT_TRUE(Boxes().empty());
            Game().QuitGame();
        } else {
            // The connect waits run on the table's clock: 10 s an attempt.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (Boxes().empty() && std::chrono::steady_clock::now() < end) {
                engine::Engine::Instance().Step(0.25);
                std::this_thread::yield();
            }
            const std::vector<test::Box> boxes = Boxes();
            ASSERT_EQ(boxes.size(), 1u) << "the time-out path ran";
            EXPECT_EQ(boxes[0].title, "NET_6");
            EXPECT_EQ(boxes[0].text, "NET_8");
            EXPECT_FALSE(Gin13Rummy::mIsInGame);
            EXPECT_EQ(Opened(GameLobby::kLobbyView), 1) << "back to the lobby";
            EXPECT_EQ(relay.Handshakes(), 0u);
            EXPECT_TRUE(service.GameServer().Frames().empty()) << "nothing sent";
        }
        service.Stop();
        engine::Config::Clear("net.gameScheme");
        engine::Config::Clear("net.tlsCaFile");
    }
}

}  // namespace
}  // namespace poke

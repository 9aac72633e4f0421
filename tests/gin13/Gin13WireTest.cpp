// The controller against the loopback game server over a real WebSocket: what
// the enter, pick and discard requests carry on the wire, field by field.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/RoundInfo.h"
#include "tests/gin13/Gin13Fixture.h"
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
    std::vector<int32_t> grouped;
    for (const game::CardGroup& g : discard.groups())
        for (int32_t c : g.cards()) grouped.push_back(c);
    EXPECT_EQ(grouped, Hand()) << "every group of the remaining hand, in hand order";
    EXPECT_EQ(Game().GetDiscardCard(), Card("KC"));

    Game().QuitGame();
    service.Stop();
}

}  // namespace
}  // namespace poke

// Every way a stay at the red/black table ends lands in the lobby and leaves
// nothing of the table behind: no view, connection, handler, bus
// subscription, routine, timer, tween or parked round.
#include <functional>
#include <string>

#include "client/core/MsgMgr.h"
#include "client/core/TimerNew.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/rbWeb.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/UIManager.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/redblack/RedBlackTaps.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

// Enters the red/black table once for each way out, lets betting run for a few seconds, leaves,
// and compares five totals taken before the enter with the same totals after the exit. The table
// of ways holds one lambda that leaves and, where needed, one that first brings the table into the
// right state. All ways share one fixture, so each pass takes its own baseline and closes the
// views it opened before the next begins.
struct Left {
    long bus = 0, handlers = 0, routines = 0, timers = 0, tweens = 0;
    bool operator==(const Left&) const = default;
};

// Sums over whole id ranges, 0 to 16383 on the bus and 0 to 65535 for handlers, so a leftover
// shows up without the test naming its id. An id outside these ranges would go uncounted.
Left Count() {
    Left c;
    for (int32_t id = 0; id < 1 << 14; ++id) c.bus += MsgMgr::Instance().SubscriberCount(static_cast<eMsg>(id));
    for (int32_t id = 0; id < 1 << 16; ++id)
        c.handlers += static_cast<long>(NetMgr::Instance().HandlerCount(static_cast<eMsgId>(id)));
    c.routines = static_cast<long>(engine::Routines::Count());
    c.timers = TimerNew::PendingCount();
    c.tweens = static_cast<long>(engine::TweenManager::Instance().ActiveCount());
    return c;
}

std::string Describe(const Left& c) {
    return "bus=" + std::to_string(c.bus) + " handlers=" + std::to_string(c.handlers) + " routines=" +
           std::to_string(c.routines) + " timers=" + std::to_string(c.timers) + " tweens=" + std::to_string(c.tweens);
}

class WaysOut : public RedBlackViewFixture {
public:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        engine::World::Instance().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        // Built-in pictures only: a head download is the picture service's routine, not the table's.
        if (common::PlayerInfo* own = GameLobby::Instance().Player()) own->mutable_headinfo()->set_avator("");
    }
    // Clears the picture of both lists' players, because a download started for any of them would
    // count as a routine and spoil the comparison.
    static game::BeginGameShow PlainShow() {
        game::BeginGameShow show = Show({"a", "b"}, {"c"});
        for (auto& p : *show.mutable_richmanlist()) p.mutable_headinfo()->set_avator("");
        for (auto& p : *show.mutable_winmanlist()) p.mutable_headinfo()->set_avator("");
        return show;
    }
};

TEST_F(WaysOut, EveryWayOutLandsInTheLobbyAndLeavesNothingOfTheTable) {
    struct Way {
        const char* what;
        std::function<void(WaysOut&)> leave;
        // Empty by default; an empty std::function converts to false, so the loop skips this step
        // for ways that need no preparation.
        std::function<void(WaysOut&)> leadUp = {};  // mid-betting, before the way out
    } ways[] = {
        {"the close button",
         [](WaysOut&) {
             Tap(View()->btnMenu_tr->gameObject());
             Tap(View()->BtnClose_tr->gameObject());
         }},
        {"the server's quit",
         [](WaysOut& t) { t.Push(eMsgId::CMD_S2C_GAME_QUIT, game::EnterGameRsp()); }},
        {"a refused enter (the common error)",
         [](WaysOut& t) { t.Push(eMsgId::CMD_S2C_GAME_ENTER, game::EnterGameRsp(), 5); }},
        {"a refused enter (maintenance)",
         [](WaysOut& t) { t.Push(eMsgId::CMD_S2C_GAME_ENTER, game::EnterGameRsp(), 169); }},
        {"the final connect time-out", [](WaysOut&) { rbWeb::Current()->TryTimeOutCallBack(); }},
        {"a refused reconnect (the session's third)",
         [](WaysOut& t) {
             // An ASSERT inside a lambda returns from that lambda and no further; the
             // HasFatalFailure checks in the loop are what end the test.
             ASSERT_TRUE(rbWeb::Current());
             const size_t before = t.wires.size();
             rbWeb::Current()->OnReConnect();
             Frame();
             EXPECT_EQ(t.wires.size(), before) << "the third reconnect makes no connection";
         },
         // Two made reconnects first, each a fresh table betting on a new connection.
         [](WaysOut& t) {
             for (int made = 1; made <= 2; ++made) {
                 ASSERT_TRUE(rbWeb::Current()) << "reconnect " << made;
                 const size_t before = t.wires.size();
                 rbWeb::Current()->OnReConnect();
                 Frame();
                 // Each made reconnect must add exactly one wire. Without this check the refusal
                 // tested afterwards could be an earlier attempt than the third.
                 ASSERT_EQ(t.wires.size(), before + 1) << "reconnect " << made << " makes a connection";
                 t.Wire()->Open();
                 t.PushShow(PlainShow());
                 t.Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet));
                 Run(2.0);
                 ASSERT_NE(View(), nullptr) << "reconnect " << made << " builds a table";
             }
         }},
        {"the back key", [](WaysOut&) { UIManager::Instance().BackBefore(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Frame();
        // The baseline is taken per way, after one frame has passed since the last pass closed its
        // views. It need not be zero: what the fixture and the lobby hold themselves appears in
        // both counts and cancels out.
        const Left before = Count();
        Enter();
        PushShow(PlainShow());
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet));
        // Mid-betting: chips in flight, the countdown and the ring running.
        Run(4.0);
        ASSERT_NE(View(), nullptr);
        if (way.leadUp) way.leadUp(*this);
        if (HasFatalFailure()) return;
        // Counted here: a made reconnect's round end passes through the lobby too.
        const int lobbies = OpenedCount("lobby_view_v2");
        way.leave(*this);
        if (HasFatalFailure()) return;
        // Gives delayed work three seconds to finish, so the second count shows what stays behind
        // and not what is still winding down.
        Run(3.0);
        EXPECT_GT(OpenedCount("lobby_view_v2"), lobbies) << "it lands in the lobby";
        EXPECT_EQ(View(), nullptr);
        EXPECT_FALSE(rbWeb::Current());
        EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
        EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE), 0u);
        EXPECT_EQ(RedBlackRoundPark::Count(), 0u);
        const Left after = Count();
        // Equality works both ways: a lower count fails too, which catches an exit that removes
        // something the table did not add.
        EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
        UIManager::Instance().CloseAll();
    }
}

}  // namespace
}  // namespace poke::test

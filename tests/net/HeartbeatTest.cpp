/*
 * Drives heartbeats over an in-memory socket and checks when a connection is kept, when it is
 * given up and how the table's quality signal follows. A heartbeat runs on its own thread and
 * waits on the shared clock, so a test opens the connection, starts a heart, waits for its first
 * check and then moves time one check at a time. The core holds a beat's session until the
 * matching reply sets it back to 0. Failures and measured quality arrive on stepped frames, hence
 * StepUntil for those and WaitFor for what the threads do.
 */
#include <gtest/gtest.h>

#include "client/core/LogType.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetReconnectControl.h"
#include "engine/platform/Application.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

class HeartbeatTest : public MemoryConnectTest {
protected:
    // Decodes the peer's whole history, so index 0 stays the first beat however often this is
    // called. Ids are not filtered, because these tests send nothing but beats; messages that do
    // not decode are skipped.
    std::vector<WsPeerFrame> Beats(engine::MemoryWebSocket& peer) {
        std::vector<WsPeerFrame> out;
        for (auto& m : peer.Received()) {
            auto frames = WsPeerFrame::DecodeAll(m.data);
            if (frames)
                for (auto& f : *frames) out.push_back(f);
        }
        return out;
    }
};

// Beats fall due at 6, 18 and 30 s. The first is answered and the second is not, which is noticed
// only when the third falls due.
TEST_F(HeartbeatTest, AnsweredBeatsKeepGoingAndUnansweredBeatFailsTheConnection) {
    test::LogCapture log;
    ASSERT_TRUE(Connected());
    HeartCore& core = StartHeart<LobbyHeart>();
    Started(core);  // t = 0
    Check(core);    // 2
    Check(core);    // 4
    EXPECT_TRUE(Beats(net.Peer()).empty());
    Check(core);  // 6: the first beat
    ASSERT_TRUE(net.Peer().WaitForReceived(1, std::chrono::seconds(5)));
    WsPeerFrame beat = Beats(net.Peer())[0];
    EXPECT_EQ(beat.id, static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_KEEPALIVE));
    EXPECT_EQ(core.GetSession(), beat.session);

    net.Peer().Send(FrameBytes(eMsgId::CMD_S2C_ROLE_KEEPALIVE, beat.session));
    // The reply is handled on another thread. Without this wait the clock could reach 18 with the
    // first beat still pending, and the connection would fail one beat early.
    ASSERT_TRUE(WaitFor([&] { return core.GetSession() == 0; }));
    for (int t = 8; t <= 18; t += 2) Check(core);  // 18: the second beat, never answered
    ASSERT_TRUE(net.Peer().WaitForReceived(2, std::chrono::seconds(5)));
    // A late reply alone is no failure: ten seconds pass with the beat pending and the owner hears
    // nothing.
    for (int t = 20; t <= 28; t += 2) Check(core);
    EXPECT_EQ(owner.reconnectAsks, 0);
    Check(core);  // 30: the next beat is due with one still pending
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
    EXPECT_EQ(log.Count(engine::LogType::Log, "heart break:"), 1);
    EXPECT_EQ(web->Web(), nullptr);
}

TEST_F(HeartbeatTest, ReplyWithAnotherSessionIsLoggedAndLeavesTheBeatPending) {
    test::LogCapture log;
    ASSERT_TRUE(Connected());
    HeartCore& core = StartHeart<LobbyHeart>();
    Started(core);
    for (int i = 0; i < 3; ++i) Check(core);
    ASSERT_NE(core.GetSession(), 0u);
    const uint32_t pending = core.GetSession();
    // The right id with a session that was never sent must not count as an answer.
    net.Peer().Send(FrameBytes(eMsgId::CMD_S2C_ROLE_KEEPALIVE, pending + 1000));
    ASSERT_TRUE(WaitFor([&] { return log.Count(engine::LogType::Error, "收到的心跳不匹配") == 1; }));
    EXPECT_EQ(core.GetSession(), pending);
    EXPECT_EQ(NetMgr::Instance().QueuedCount(), 0u);  // heartbeat replies are never queued
}

TEST_F(HeartbeatTest, SecondHeartOnOneSocketReplacesTheFirstWithoutFailingIt) {
    ASSERT_TRUE(Connected());
    web->AddHeart<LobbyHeart>();
    // Shares ownership of the first core, so it stays valid after the second AddHeart replaces the
    // heart that held it.
    std::shared_ptr<HeartCore> first = web->Heart()->Core();
    Started(*first);
    HeartCore& second = StartHeart<LobbyHeart>();
    Started(second);
    Frames(3, 0.0);
    EXPECT_FALSE(web->Web()->HeartWrong());
    EXPECT_EQ(owner.reconnectAsks, 0);
    EXPECT_EQ(owner.states, (std::vector<int>{0, 0}));
}

TEST_F(HeartbeatTest, SimulatedBreakFailsAtTheNextDueBeat) {
    ASSERT_TRUE(Connected());
    // Starts from good, so that the loss checked at the end must come from the break.
    netQuality::Shared()->SetQuality(eNetQuality::eGood);
    web->AddHeart<GameHeart>();
    owner.heartReply = eMsgId::CMD_S2C_GAME_KEEPALIVE;
    HeartCore& core = *web->Heart()->Core();
    web->Heart()->SimuHeartBreak();
    Started(core);
    // Three checks reach 6 s, when the first beat is due. The connection fails in place of that
    // beat, so the peer receives nothing.
    for (int i = 0; i < 3; ++i) Check(core);
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
    EXPECT_EQ(net.Peer().ReceivedCount(), 0u);
    EXPECT_TRUE(StepUntil([] { return netQuality::Shared()->getQuality() == eNetQuality::eLost; }));
}

// After the heart starts the clock moves 9.6 s in all, less than the 12 s between two beats, so an
// unanswered beat is not what fails the connection here.
TEST_F(HeartbeatTest, PauseLongerThanTwoSecondsFailsTwoSecondsAfterResume) {
    ASSERT_TRUE(Connected());
    web->AddHeart<LobbyHeart>();
    HeartBase* heart = web->Heart();

    heart->OnApplicationPause(true);
    engine::Clock::Instance().Advance(2.0);
    heart->OnApplicationPause(false);  // exactly 2 s: nothing
    // Steps past the two-second delay, so a failure wrongly planned by the short pause would show.
    Frames(1, 3.0);
    EXPECT_FALSE(web->Web()->HeartWrong());

    heart->OnApplicationPause(true);
    engine::Clock::Instance().Advance(2.5);
    heart->OnApplicationPause(false);
    // 1.9 s after the resume is still too early; the next frame makes it 2.1 s and the one after
    // lets the result reach the owner.
    Frames(1, 1.9);
    EXPECT_EQ(owner.reconnectAsks, 0);
    Frames(1, 0.2);
    Frames(1, 0.0);
    EXPECT_EQ(owner.reconnectAsks, 1);
}

class QualityListener : public IMsg {
public:
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++events;
        return false;
    }
    int events = 0;
};

TEST_F(HeartbeatTest, GameBeatReplySetsTheTableQualityOnTheMainThread) {
    owner.heartReply = eMsgId::CMD_S2C_GAME_KEEPALIVE;
    QualityListener listener;
    MsgMgr::Instance().Regist(eMsg::eNetQuality, &listener);
    netQuality::Shared()->SetQuality(eNetQuality::eLost);
    ASSERT_TRUE(Connected());
    HeartCore& core = StartHeart<GameHeart>();
    Started(core);
    for (int i = 0; i < 3; ++i) Check(core);
    ASSERT_TRUE(net.Peer().WaitForReceived(1, std::chrono::seconds(5)));
    WsPeerFrame beat = Beats(net.Peer())[0];
    EXPECT_EQ(beat.id, static_cast<uint16_t>(eMsgId::CMD_C2S_GAME_KEEPALIVE));
    // Starting the GameHeart has already turned the lost signal into good, so the quality alone
    // would prove nothing. A further event after this count shows that the reply was measured and
    // reported.
    const int before = listener.events;
    net.Peer().Send(FrameBytes(eMsgId::CMD_S2C_GAME_KEEPALIVE, beat.session));  // answered at once
    ASSERT_TRUE(StepUntil([&] { return listener.events > before; }));
    EXPECT_EQ(netQuality::Shared()->getQuality(), eNetQuality::eGood);
    MsgMgr::Instance().UnRegist(eMsg::eNetQuality, &listener);
}

TEST_F(HeartbeatTest, GameHeartOnANewConnectionEndsTheLostSignalAtOnce) {
    QualityListener listener;
    MsgMgr::Instance().Regist(eMsg::eNetQuality, &listener);
    ASSERT_TRUE(Connected());
    // The lobby's heartbeat measures nothing and leaves the table's signal alone.
    netQuality::Shared()->SetQuality(eNetQuality::eLost);
    web->AddHeart<LobbyHeart>();
    EXPECT_EQ(netQuality::Shared()->getQuality(), eNetQuality::eLost);
    // The game connection made again after a break: the icon stops showing the loss before any beat.
    const int before = listener.events;
    web->AddHeart<GameHeart>();
    EXPECT_EQ(netQuality::Shared()->getQuality(), eNetQuality::eGood);
    // No frame is stepped between AddHeart and these checks, so the change and its single message
    // happen inside the call.
    EXPECT_EQ(listener.events, before + 1) << "the table's icon is told";
    EXPECT_EQ(net.Peer().ReceivedCount(), 0u) << "no beat was needed";
    // A measured quality other than the loss stands.
    netQuality::Shared()->SetQuality(eNetQuality::eBad);
    web->AddHeart<GameHeart>();
    EXPECT_EQ(netQuality::Shared()->getQuality(), eNetQuality::eBad);
    MsgMgr::Instance().UnRegist(eMsg::eNetQuality, &listener);
}

// Each limit belongs to the worse quality: 499 is still good, 500 is normal, 1000 is bad and 2000
// counts as lost.
TEST(GameHeartQuality, SpansMapToQuality) {
    struct Case {
        double span;
        eNetQuality quality;
    };
    const Case cases[] = {{499, eNetQuality::eGood},  {500, eNetQuality::eNormal}, {999, eNetQuality::eNormal},
                          {1000, eNetQuality::eBad},  {1999, eNetQuality::eBad},   {2000, eNetQuality::eLost}};
    for (const Case& c : cases) EXPECT_EQ(GameHeart::GetQuality(c.span), c.quality) << c.span;
}

TEST(NetReconnectControlTest, ThirdInARowIsRefusedAndSuccessStartsAgain) {
    auto& control = NetReconnectControl::Instance();
    EXPECT_TRUE(control.CanReconnect("rb"));
    EXPECT_TRUE(control.CanReconnect("rb"));
    EXPECT_FALSE(control.CanReconnect("rb"));
    // The refusal itself starts the count again, so this call is the first of a new row.
    EXPECT_TRUE(control.CanReconnect("rb"));
    control.ConnectSuc("rb");
    EXPECT_TRUE(control.CanReconnect("rb"));
    // Without ConnectSuc this would be the third in the row and be refused. The count is kept per
    // name, so "other" is not affected by the two already used by "rb".
    EXPECT_TRUE(control.CanReconnect("rb"));
    EXPECT_TRUE(control.CanReconnect("other"));
}

}  // namespace
}  // namespace poke

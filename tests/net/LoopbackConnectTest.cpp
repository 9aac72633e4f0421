/*
 * Runs WebSocketConnect against a scripted peer over loopback TCP, so split reads, refused ports
 * and closing handshakes are real. SetUp() starts the peer, points the owner at it and scripts the
 * answer to heartbeats; Open() connects and waits until the peer's side is open too. Tests then
 * make the peer send, fall silent or close, and read the effect from seen, the owner's counters or
 * the close codes the peer received. Socket events need real waiting, while time-outs depend on
 * engine seconds.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>

#include "tests/net/ConnectFixture.h"

namespace poke {
namespace {

using namespace test;

constexpr eMsgId kPlain = eMsgId::CMD_S2C_ROLE_RET_SETTING;
constexpr uint16_t kBeat = static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_KEEPALIVE);
constexpr uint16_t kBeatReply = static_cast<uint16_t>(eMsgId::CMD_S2C_ROLE_KEEPALIVE);

// Connections over real loopback sockets to the scripted peer.
class LoopbackConnectTest : public ConnectTest {
protected:
    void SetUp() override {
        ConnectTest::SetUp();
        ASSERT_TRUE(peer.Start());
        owner.host = peer.Url("/logic");
        WsPeerScript answer;
        answer.replies = {WsPeerReply{kBeatReply, 0, std::nullopt, {}}};
        peer.On(kBeat, answer);
    }
    void TearDown() override {
        ConnectTest::TearDown();
        peer.Stop();
    }
    void Open() {
        ASSERT_TRUE(Connected());
        // The peer sends only on connections it has finished opening.
        ASSERT_TRUE(peer.WaitForOpen(1, std::chrono::seconds(5)));
    }

    WsPeer peer;
};

TEST_F(LoopbackConnectTest, BurstOfTenThousandFramesArrivesOnceInOrder) {
    Record(kPlain);
    Open();
    peer.SendBurst(static_cast<uint16_t>(kPlain), 10000);
    // The wait accepts more than 10000, so that a duplicate reaches the exact count below. The two
    // extra frames give late ones a chance to show.
    ASSERT_TRUE(StepUntil([&] { return SeenCount() >= 10000; }, std::chrono::seconds(30)));
    Frames(2, 0.0);
    ASSERT_EQ(SeenCount(), 10000u);
    for (uint32_t i = 0; i < 10000; ++i) ASSERT_EQ(seen[i].session, i + 1);
}

TEST_F(LoopbackConnectTest, FrameSplitIntoSingleBytesIsCutOnce) {
    Record(kPlain);
    Open();
    WsPeerFrame f;
    f.id = static_cast<uint16_t>(kPlain);
    f.session = 42;
    f.body = {1, 2, 3, 4, 5};
    // Two equal frames go out one byte at a time; a count of exactly 2 means that neither was lost
    // or cut again while its bytes were coming in.
    peer.SendFrames({f, f}, WsPeerSending::Split, 1);
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 2; }));
    EXPECT_EQ(std::vector<uint8_t>(seen[0].ob.Span().begin(), seen[0].ob.Span().end()), f.body);
}

TEST_F(LoopbackConnectTest, AnnouncedLengthOutOfRangeFailsTheAttempt) {
    Open();
    // Only a header is sent, announcing 17825792 bytes. The connection is dropped on that number
    // without waiting for a body, but the reconnect is asked for only when the attempt's 10 s are
    // up.
    peer.SendRaw(WsPeerFrame::Header(static_cast<uint16_t>(kPlain), 17u * 1024u * 1024u));
    ASSERT_TRUE(StepUntil([&] { return web->Web() == nullptr; }));
    EXPECT_EQ(owner.reconnectAsks, 0);
    Frames(1, 10.0);
    EXPECT_EQ(owner.reconnectAsks, 1);
}

TEST_F(LoopbackConnectTest, SilentPeerFailsTheHeartbeat) {
    Open();
    peer.Silence(kBeat);
    HeartCore& core = StartHeart<LobbyHeart>();
    Started(core);
    // The loop variable is a label and isn't passed on. Three checks are enough for a heartbeat to
    // reach the peer, and six more without a reply break the connection.
    for (int t = 2; t <= 6; t += 2) Check(core);
    ASSERT_TRUE(peer.WaitForFrames(1, std::chrono::seconds(5)));
    for (int t = 8; t <= 18; t += 2) Check(core);
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
}

TEST_F(LoopbackConnectTest, ServerClosingMidFrameBreaksTheConnectionAtOnce) {
    Record(kPlain);
    Open();
    HeartCore& core = StartHeart<LobbyHeart>();
    Started(core);
    WsPeerFrame f;
    f.id = static_cast<uint16_t>(kPlain);
    f.body.assign(40, 7);
    peer.CloseMidFrame(f);
    // Without moving the clock: no heartbeat check is needed to notice it.
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
    EXPECT_EQ(SeenCount(), 0u);
}

TEST_F(LoopbackConnectTest, EveryDeliberateCloseSendsTheNormalCloseFrame) {
    struct Case {
        const char* name;
        std::function<void(WebSocketConnect&)> close;
    };
    const Case cases[] = {
        {"close now", [](WebSocketConnect& w) { w.Close(); }},
        {"close asynchronously", [](WebSocketConnect& w) { w.AsyClose(); }},
        {"a failed heartbeat", [](WebSocketConnect& w) { w.Web()->SetHeartWrong(); }},
    };
    size_t closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owner is assigned in place, so its address stays valid for the connection being
        // replaced. The assignment overwrites host, which must be set again.
        owner = FakeOwner();
        owner.host = peer.Url("/logic");
        web = std::make_unique<WebSocketConnect>(&owner);
        Open();
        c.close(*web);
        Frames(1, 0.0);
        Frames(2, 0.1);  // past the asynchronous close's delay
        ++closes;
        // The peer outlives the cases, so the n-th case waits for n closes in total. Code 1000 is
        // WebSocket's normal closure.
        ASSERT_TRUE(peer.WaitForCloses(closes, std::chrono::seconds(5)));
        EXPECT_EQ(peer.CloseCodes().back(), 1000);
        ASSERT_TRUE(peer.WaitForOpen(0, std::chrono::seconds(5)));
    }
}

TEST_F(LoopbackConnectTest, NothingListeningEndsInTheTimeOutAfterThreeAttempts) {
    uint16_t port = 0;
    {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        port = a.local_endpoint().port();
    }
    owner.host = "ws://127.0.0.1:" + std::to_string(port) + "/logic";
    owner.onReConnect = [&] {
        web->ReConnect();
        return true;
    };
    web->Connect();
    // A round lets the refusal come in and then uses up the attempt's 10 s. The first two rounds
    // end in a reconnect and the third in the time-out.
    for (int i = 0; i < 3; ++i) {
        Frames(5, 0.0);
        Frames(1, 10.0);
    }
    EXPECT_EQ(owner.reconnectAsks, 2);
    EXPECT_EQ(owner.timeOuts, 1);
    EXPECT_EQ(owner.connectSucs, 0);
}

}  // namespace
}  // namespace poke

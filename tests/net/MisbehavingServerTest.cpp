// A server that breaks the stream: bad frame headers and streams that end,
// on every connection or once. Over in-memory transports on the stepped clock.
#include <gtest/gtest.h>

#include "client/core/LogType.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

constexpr eMsgId kPlain = eMsgId::CMD_S2C_ROLE_RET_SETTING;

// The owner set up here reconnects when asked, so a failed connection is followed by the next one
// without the test's help. A test that assigns a new FakeOwner loses this handler and must install
// it again if it wants the reconnect.
class MisbehavingServerTest : public MemoryConnectTest {
protected:
    void SetUp() override {
        MemoryConnectTest::SetUp();
        owner.onReConnect = [this] {
            web->ReConnect();
            return true;
        };
    }
    // Waits for the `n`-th connection to open; `confirm` starts its heartbeat
    // as the owner does on its login reply.
    void Opened(int n, bool confirm) {
        // The count must equal n exactly, so connections are opened one by one and numbered from
        // the owner's last reset.
        ASSERT_TRUE(StepUntil([&] { return owner.connectSucs == n; }));
        if (confirm) web->AddHeart<LobbyHeart>();
    }
};

TEST_F(MisbehavingServerTest, ABadHeaderOnEveryConnectionGetsThreeAttemptsTenSecondsApartThenTheTimeOut) {
    struct Case {
        const char* name;
        uint32_t length;
        bool confirmed;
    };
    // A length of 5 can't even hold the header, and 16777217 is one byte over 16 MiB. The last
    // case shows that a confirmed login doesn't shorten the wait after a bad header.
    const Case cases[] = {
        {"shorter than a header, before the login reply", 5, false},
        {"over 16 MiB, before the login reply", 16u * 1024u * 1024u + 1, false},
        {"over 16 MiB, after the login reply", 17u * 1024u * 1024u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A net of its own makes peer numbers and Count() start from zero in each case. It has to
        // exist before Connect(), and web.reset() at the end drops the connection before the net
        // goes out of scope.
        MemoryNet local;
        owner = FakeOwner();
        owner.onReConnect = [this] {
            web->ReConnect();
            return true;
        };
        web = std::make_unique<WebSocketConnect>(&owner);
        web->Connect();
        for (int n = 1; n <= 3; ++n) {
            Opened(n, c.confirmed);
            local.Peer(static_cast<size_t>(n) - 1).Send(WsPeerFrame::Header(static_cast<uint16_t>(kPlain), c.length));
            ASSERT_TRUE(StepUntil([&] { return web->Web() == nullptr; })) << "attempt " << n << " not failed";
            Frames(3, 0.0);
            EXPECT_EQ(owner.reconnectAsks, n - 1) << "no reconnect before the attempt's time-out";
            EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 1) << "the wait is shown";
            // 9.9 s and 0.1 s make up the 10 s of an attempt. The last step asks for a reconnect
            // in rounds one and two, which brings connection n + 1; in round three it reports the
            // time-out instead.
            Frames(1, 9.9);
            EXPECT_EQ(local.Count(), static_cast<size_t>(n));
            Frames(1, 0.1);
        }
        EXPECT_EQ(owner.timeOuts, 1);
        EXPECT_EQ(owner.reconnectAsks, 2);
        Frames(5, 10.0);
        EXPECT_EQ(local.Count(), 3u) << "no connection after the time-out";
        EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 0);
        EXPECT_EQ(log.Count(engine::LogType::Error, "failed to use the connection LobbyNet_____"), 3);
        web.reset();
    }
}

TEST_F(MisbehavingServerTest, AStreamThatEndsAfterTheLoginReplyBreaksAtOnceAfterItsLastFrameIsHandled) {
    struct Case {
        const char* name;
        bool closeFrame;
    };
    // -1 means the handler hasn't run. Otherwise this holds the number of reconnect asks at the
    // moment the last frame was handled, so 0 shows that the frame came first and the break
    // second.
    int asksWhenHandled = -1;
    NetMgr::Instance().RegistHandle(kPlain, NetHandler(this, "Last", [&](S2CMsgData) {
                                        asksWhenHandled = owner.reconnectAsks;
                                    }),
                                    true);
    for (Case c : {Case{"with a close frame", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        MemoryNet local;
        owner = FakeOwner();
        asksWhenHandled = -1;
        web = std::make_unique<WebSocketConnect>(&owner);
        web->Connect();
        Opened(1, true);
        engine::MemoryWebSocket& peer = local.Peer(0);
        peer.Send(FrameBytes(kPlain, 9));  // the server's last word, a kick say
        // The client hasn't stepped since the frame was sent, so it meets the frame and the end of
        // the stream together and has to deliver the one before acting on the other.
        if (c.closeFrame) {
            peer.CloseAsync();
        } else {
            peer.Break("connection reset by peer");
        }
        // The clock stands still: the break comes in engine time zero.
        ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
        EXPECT_EQ(asksWhenHandled, 0) << "the last frame is handled before the break";
        EXPECT_EQ(owner.states, (std::vector<int>{0, 3}));
        EXPECT_EQ(web->Web(), nullptr);
        // The reconnecting handler isn't installed in this test, and thirty more seconds must add
        // neither a second ask nor a time-out.
        Frames(3, 10.0);
        EXPECT_EQ(owner.reconnectAsks, 1);
        EXPECT_EQ(owner.timeOuts, 0);
        web.reset();
    }
}

TEST_F(MisbehavingServerTest, AStreamThatEndsBeforeTheLoginReplyWaitsForTheAttemptsTimeOut) {
    LogCapture log;
    web->Connect();
    Opened(1, false);
    net.Peer(0).CloseAsync();
    ASSERT_TRUE(StepUntil([&] { return web->Web() == nullptr; }));
    // The socket is gone already, but without a heartbeat the connection was never confirmed, so
    // the reconnect has to wait until the attempt's full 10 s are over.
    Frames(1, 9.9);
    EXPECT_EQ(owner.reconnectAsks, 0);
    EXPECT_EQ(net.Count(), 1u);
    Frames(1, 0.1);
    EXPECT_EQ(owner.reconnectAsks, 1);
    EXPECT_EQ(net.Count(), 2u);
}

TEST_F(MisbehavingServerTest, AServerEndingEveryConfirmedStreamIsAskedAgainOnlyAtTheTimeOutsThenGivenUp) {
    LogCapture log;
    web->Connect();
    Opened(1, true);
    net.Peer(0).CloseAsync();
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; })) << "the first break reconnects at once";
    // Connection 1 has used up the immediate reconnect. Connection 2 ends and its ask comes after
    // 10 s; connection 3 ends and the 10 s bring the time-out, which makes two asks and three
    // connections in total.
    for (int n = 2; n <= 3; ++n) {
        Opened(n, true);
        net.Peer(static_cast<size_t>(n) - 1).CloseAsync();
        ASSERT_TRUE(StepUntil([&] { return web->Web() == nullptr; }));
        Frames(3, 0.0);
        EXPECT_EQ(owner.reconnectAsks, n - 1) << "a break soon after another waits";
        Frames(1, 10.0);
    }
    EXPECT_EQ(owner.reconnectAsks, 2);
    EXPECT_EQ(owner.timeOuts, 1);
    Frames(3, 10.0);
    EXPECT_EQ(net.Count(), 3u);
}

TEST_F(MisbehavingServerTest, ADeliberateCloseStartsTheRunOfFailuresAnew) {
    LogCapture log;
    web->Connect();
    Opened(1, true);
    net.Peer(0).CloseAsync();
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
    Opened(2, true);
    EXPECT_EQ(web->FailedAttempts(), 1);
    web->Close();  // the player leaves; the next stay starts clean
    // If the count stayed at 1, the break of connection 3 would be treated as a repeated one and
    // wait 10 s. The StepUntil() below adds no engine time, so it would then see no second ask.
    EXPECT_EQ(web->FailedAttempts(), 0);
    web->Connect();
    Opened(3, true);
    net.Peer(2).CloseAsync();
    ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 2; })) << "a first break again";
}

}  // namespace
}  // namespace poke

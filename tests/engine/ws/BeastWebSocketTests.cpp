/*
 * Runs a real WebSocket client against a scripted peer and checks connecting, framing, order,
 * closing, failure and destruction. The fixture starts a peer for each test, and Open connects a
 * client to it and waits until both ends agree that the connection is up. Tests that need a
 * connection attempt to fail or hang use a closed port, a bad address or a listener that never
 * answers instead. Messages and state changes arrive asynchronously, so the tests wait on the
 * inbox, the peer or the state before they check a result.
 */
#include "engine/ws/BeastWebSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <string>
#include <thread>

#include "tests/engine/ws/WsTestUtil.h"
#include "tests/support/WsPeer.h"

namespace engine {
namespace {

using namespace poke::test;

using engine::BeastWebSocket;
using engine::WebSocketState;
using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Reads the first four body bytes as a big-endian number, so 0, 0, 7, 207 gives 7 * 256 + 207 =
// 1999. The body must hold at least four bytes, as nothing here checks its length.
uint32_t BodyIndex(const WsPeerFrame& f) {
    return (uint32_t{f.body[0]} << 24) | (uint32_t{f.body[1]} << 16) | (uint32_t{f.body[2]} << 8) | f.body[3];
}

// Expects the message to hold exactly one whole frame. With undecodable data, no frame or several,
// it returns an empty-braced frame, so the caller's comparison is what reports the problem.
WsPeerFrame Decoded(const engine::WebSocketMessage& m) {
    auto frames = WsPeerFrame::DecodeAll(m.data);
    if (!frames || frames->size() != 1) return {};
    return frames->front();
}

// A port on which nothing listens.
uint16_t ClosedPort() {
    boost::asio::io_context ioc;
    // Port 0 lets the system pick a free port. The acceptor closes when the function returns, so a
    // later connection to that number finds no listener.
    boost::asio::ip::tcp::acceptor a(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return a.local_endpoint().port();
}

class BeastWebSocketTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
    // listening peer.
    void SetUp() override { ASSERT_TRUE(peer.Start()); }

    // Sets the handler before connecting, so no early message can miss the inbox. The checks are
    // EXPECT because the ASSERT macros return without a value and cannot be used in a function
    // that returns a pointer. A failed connect therefore still hands back a socket.
    std::unique_ptr<BeastWebSocket> Open(Inbox* inbox = nullptr) {
        auto ws = std::make_unique<BeastWebSocket>();
        if (inbox) ws->SetMessageHandler(inbox->Handler());
        EXPECT_TRUE(ws->Connect(peer.Url("/logic"), 5s)) << ws->LastError();
        // The client may see the handshake done before the peer does, and
        // the peer's pushes go only to connections it counts as open.
        EXPECT_TRUE(peer.WaitForOpen(1, 5s));
        return ws;
    }

    // As a fixture member it outlives the sockets that are local to a test body.
    WsPeer peer;
};

TEST_F(BeastWebSocketTest, ExchangesFramesBothWays) {
    // The script leaves the session empty, and the reply then carries the session of the request,
    // here 207.
    peer.On(1, WsPeerScript{{{2, 0, std::nullopt, Bytes("pong")}}});
    Inbox inbox;
    auto ws = Open(&inbox);
    ASSERT_EQ(ws->State(), WebSocketState::Open);
    EXPECT_TRUE(ws->LastError().empty());

    const WsPeerFrame ping{1, 0, 207, Bytes("ping")};
    ASSERT_TRUE(ws->Send(ping.Encode()));
    ASSERT_TRUE(inbox.WaitFor(1));
    const auto reply = Decoded(inbox.Messages()[0]);
    EXPECT_EQ(reply, (WsPeerFrame{2, 0, 207, Bytes("pong")}));
    EXPECT_FALSE(inbox.Messages()[0].text);
    ASSERT_EQ(peer.Frames().size(), 1u);
    EXPECT_EQ(peer.Frames()[0], ping);

    // A text frame reaches the receiver too, marked as text.
    peer.SendText("hello");
    ASSERT_TRUE(inbox.WaitFor(2));
    EXPECT_TRUE(inbox.Messages()[1].text);
    EXPECT_EQ(inbox.Messages()[1].data, Bytes("hello"));
    EXPECT_EQ(peer.ConnectionCount(), 1u);
}

TEST_F(BeastWebSocketTest, SendsFromTwoThreadsArriveWholeAndInTheirOrder) {
    auto ws = Open();
    constexpr uint32_t kEach = 2000;
    auto sender = [&](uint16_t id) {
        for (uint32_t i = 0; i < kEach; ++i) {
            // The index goes into both the session and the first four body bytes, so the two can
            // be checked against each other. Body lengths cycle from 4 to 303 bytes: i = 299 gives
            // 303 and i = 300 gives 4 again. Frames of changing size would show up any mixing of
            // the two senders.
            WsPeerFrame f{id, 0, i, {}};
            f.body.resize(4 + i % 300, static_cast<uint8_t>(id));
            f.body[0] = static_cast<uint8_t>(i >> 24);
            f.body[1] = static_cast<uint8_t>(i >> 16);
            f.body[2] = static_cast<uint8_t>(i >> 8);
            f.body[3] = static_cast<uint8_t>(i);
            ASSERT_TRUE(ws->Send(f.Encode()));
        }
    };
    std::thread a(sender, 10), b(sender, 11);
    a.join();
    b.join();
    ASSERT_TRUE(peer.WaitForMessages(2 * kEach, 10s));
    const auto frames = peer.Frames();
    // Every message held exactly one whole frame: nothing interleaved.
    ASSERT_EQ(frames.size(), peer.MessageCount());
    uint32_t next[2] = {0, 0};
    for (const auto& f : frames) {
        // Has to come before the indexing below, which maps ids 10 and 11 to counters 0 and 1.
        // Order is checked for each sender on its own, since the two threads may interleave freely
        // between messages.
        ASSERT_TRUE(f.id == 10 || f.id == 11);
        uint32_t& expected = next[f.id - 10];
        ASSERT_EQ(f.session, expected);
        ASSERT_EQ(BodyIndex(f), expected);
        ASSERT_EQ(f.body.size(), 4 + expected % 300);
        ++expected;
    }
    EXPECT_EQ(next[0], kEach);
    EXPECT_EQ(next[1], kEach);
}

TEST_F(BeastWebSocketTest, BurstOfTenThousandArrivesOnceInOrder) {
    Inbox inbox;
    auto ws = Open(&inbox);
    constexpr std::size_t kCount = 10000;
    peer.SendBurst(40, kCount);
    ASSERT_TRUE(inbox.WaitFor(kCount, 20s));
    const auto messages = inbox.Messages();
    ASSERT_EQ(messages.size(), kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        const auto f = Decoded(messages[i]);
        ASSERT_EQ(f.id, 40) << i;
        ASSERT_EQ(BodyIndex(f), i);
        // The burst numbers its bodies from 0 but its sessions from 1.
        ASSERT_EQ(f.session, i + 1);
    }
}

TEST_F(BeastWebSocketTest, PeerVanishingMidFrameFailsCleanly) {
    Inbox inbox;
    auto ws = Open(&inbox);
    peer.CloseMidFrame(WsPeerFrame{7, 0, 1, Bytes("0123456789")});
    ASSERT_TRUE(inbox.WaitFor(1));
    // A frame is a 12-byte header plus its body, so this one has 22 bytes and the peer sends 11.
    // That half still reaches the receiver as a message; the failure follows it, which is why the
    // state is polled afterwards.
    EXPECT_EQ(inbox.Messages()[0].data.size(), (12u + 10u) / 2);
    ASSERT_TRUE(Eventually([&] { return IsFinal(ws->State()); }));
    EXPECT_EQ(ws->State(), WebSocketState::Failed);
    EXPECT_NE(ws->LastError().find("failed to read"), std::string::npos) << ws->LastError();
    EXPECT_FALSE(ws->Send(Bytes("late")));
    ws->CloseAsync();  // nothing to do in a final state
    EXPECT_EQ(ws->State(), WebSocketState::Failed);
}

TEST_F(BeastWebSocketTest, OrderlyCloseFromEitherSide) {
    auto byPeer = Open();
    peer.CloseConnections();
    ASSERT_TRUE(Eventually([&] { return IsFinal(byPeer->State()); }));
    EXPECT_EQ(byPeer->State(), WebSocketState::Closed);
    EXPECT_NE(byPeer->LastError().find("closed by the peer"), std::string::npos) << byPeer->LastError();
    // The old connection must be gone from the peer's count, or the wait for one open connection
    // in the next Open could be met by it.
    ASSERT_TRUE(peer.WaitForOpen(0, 5s));

    auto byUs = Open();
    byUs->CloseAsync();
    // Leaving the Open state and refusing sends take effect as soon as CloseAsync returns, while
    // the final state comes later.
    EXPECT_NE(byUs->State(), WebSocketState::Open);
    EXPECT_FALSE(byUs->Send(Bytes("after close")));
    ASSERT_TRUE(Eventually([&] { return IsFinal(byUs->State()); }));
    EXPECT_EQ(byUs->State(), WebSocketState::Closed);
    EXPECT_TRUE(peer.WaitForOpen(0, 5s));
    EXPECT_EQ(peer.MessageCount(), 0u);
}

TEST_F(BeastWebSocketTest, DestructionWithTrafficInFlightJoinsAndCallsNothingAfter) {
    peer.SetEcho(true);
    std::atomic<bool> destroyed{false};
    std::atomic<int> received{0};
    std::atomic<int> late{0};
    auto ws = std::make_unique<BeastWebSocket>();
    ws->SetMessageHandler([&](engine::WebSocketMessage&&) {
        // The flag is set only once reset() has returned, so a counted call would be one made
        // after the destructor finished. The atomics are declared before the socket and so outlive
        // it if the test returns early.
        if (destroyed) ++late;
        ++received;
    });
    ASSERT_TRUE(ws->Connect(peer.Url(), 5s));
    for (uint32_t i = 0; i < 3000; ++i) ASSERT_TRUE(ws->Send(WsPeerFrame{1, 0, i, Bytes("payload")}.Encode()));
    ASSERT_TRUE(Eventually([&] { return received > 10; }));
    ws.reset();
    destroyed = true;
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(peer.WaitForOpen(0, 5s));
}

TEST_F(BeastWebSocketTest, ReceiverMayDestroyItsOwnTransport) {
    std::unique_ptr<BeastWebSocket> ws = Open();
    std::atomic<bool> done{false};
    ws->SetMessageHandler([&](engine::WebSocketMessage&&) {
        // The destructor runs inside a call made by the socket itself, so it must not wait for
        // that call to end. The next line still uses a captured reference, so the closure has to
        // stay alive until the handler returns.
        ws.reset();
        done = true;
    });
    peer.SendText("bye");
    ASSERT_TRUE(Eventually([&] { return done.load(); }));
    EXPECT_TRUE(peer.WaitForOpen(0, 5s));
}

TEST_F(BeastWebSocketTest, ThrowingReceiverIsLoggedAndReadingGoesOn) {
    Inbox inbox;
    std::mutex m;
    std::vector<std::string> errors;
    auto ws = Open();
    ws->SetLogHandler([&](engine::WebSocketLogLevel level, std::string_view text) {
        // The log handler may run on another thread than the test, so both sides take the mutex.
        std::lock_guard lock(m);
        if (level == engine::WebSocketLogLevel::Error) errors.emplace_back(text);
    });
    auto store = inbox.Handler();
    ws->SetMessageHandler([&](engine::WebSocketMessage&& msg) {
        if (msg.text) throw std::runtime_error("bad script");
        store(std::move(msg));
    });
    peer.SendText("throws");
    peer.SendRaw(Bytes("after"));
    // Messages are handled in order, so once the second one is stored the error from the first has
    // already been logged.
    ASSERT_TRUE(inbox.WaitFor(1));
    EXPECT_EQ(inbox.Messages()[0].data, Bytes("after"));
    EXPECT_EQ(ws->State(), WebSocketState::Open);
    // Declared after the socket, so it is released before the socket is destroyed and a log call
    // made during destruction could not block on it.
    std::lock_guard lock(m);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "failed to handle a received message: bad script");
}

TEST_F(BeastWebSocketTest, RefusedConnectionFails) {
    peer.RefuseConnections(true);
    BeastWebSocket ws;
    EXPECT_FALSE(ws.Connect(peer.Url(), 5s));
    EXPECT_EQ(ws.State(), WebSocketState::Failed);
    EXPECT_NE(ws.LastError().find("handshake"), std::string::npos) << ws.LastError();
    // The peer counts the attempt as a connection although the handshake was refused and it never
    // became open.
    EXPECT_EQ(peer.ConnectionCount(), 1u);
    EXPECT_EQ(peer.OpenCount(), 0u);
}

TEST(BeastWebSocketConnect, NothingListeningFailsCleanly) {
    std::vector<std::string> errors;
    BeastWebSocket ws;
    ws.SetLogHandler([&](engine::WebSocketLogLevel, std::string_view text) { errors.emplace_back(text); });
    EXPECT_FALSE(ws.Connect("ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/game", 5s));
    EXPECT_EQ(ws.State(), WebSocketState::Failed);
    EXPECT_NE(ws.LastError().find("failed to connect"), std::string::npos) << ws.LastError();
    // The failure is logged exactly once, with the same text that LastError returns.
    EXPECT_EQ(errors, std::vector<std::string>{ws.LastError()});
    EXPECT_FALSE(ws.Send(Bytes("x")));
    // A transport connects once; the next attempt takes a new object.
    EXPECT_FALSE(ws.ConnectAsync("ws://127.0.0.1:1/", 1s));
}

TEST(BeastWebSocketConnect, BadAddressFailsWithoutConnecting) {
    BeastWebSocket ws;
    ws.SetLogHandler([](engine::WebSocketLogLevel, std::string_view) {});
    EXPECT_FALSE(ws.ConnectAsync("http://127.0.0.1:1/", 1s));
    // Checked without waiting: a bad scheme is rejected inside ConnectAsync itself.
    EXPECT_EQ(ws.State(), WebSocketState::Failed);
    EXPECT_NE(ws.LastError().find("ws://"), std::string::npos) << ws.LastError();
}

// A listener that never accepts: TCP completes in the kernel, the handshake
// is never answered.
class SilentListener {
public:
    SilentListener() : mAcceptor(mIoc, {boost::asio::ip::make_address("127.0.0.1"), 0}) {}
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(mAcceptor.local_endpoint().port()) + "/"; }

private:
    // Must stay above the acceptor, which is constructed from it. It is never run, and no accept
    // is ever started.
    boost::asio::io_context mIoc;
    boost::asio::ip::tcp::acceptor mAcceptor;
};

TEST(BeastWebSocketConnect, UnansweredHandshakeTimesOut) {
    SilentListener listener;
    BeastWebSocket ws;
    ws.SetLogHandler([](engine::WebSocketLogLevel, std::string_view) {});
    EXPECT_FALSE(ws.Connect(listener.Url(), 150ms));
    EXPECT_EQ(ws.State(), WebSocketState::Failed);
    EXPECT_EQ(ws.LastError(), "failed to connect: timed out");
}

TEST(BeastWebSocketConnect, CloseDuringConnectEndsTheAttempt) {
    SilentListener listener;
    BeastWebSocket ws;
    // The long timeout keeps the deadline out of the way, and an expired one would end in Failed,
    // not Closed.
    ASSERT_TRUE(ws.ConnectAsync(listener.Url(), 30s));
    EXPECT_EQ(ws.State(), WebSocketState::Connecting);
    ws.CloseAsync();
    ASSERT_TRUE(Eventually([&] { return IsFinal(ws.State()); }));
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
}

// The peer's own sending modes, as the network code's tests will use them.
TEST_F(BeastWebSocketTest, PeerSplitsMergesDelaysAndSilences) {
    Inbox inbox;
    auto ws = Open(&inbox);
    const WsPeerFrame a{3, 0, 1, Bytes("abcdefgh")};
    const WsPeerFrame b{4, 9, 2, {}};

    // The inbox counts add up over the whole test: 1 merged message, 4 pieces, 1 reply and 1 raw
    // header make 7.
    peer.SendFrames({a, b}, WsPeerSending::Merged);
    ASSERT_TRUE(inbox.WaitFor(1));
    EXPECT_EQ(WsPeerFrame::DecodeAll(inbox.Messages()[0].data), (std::vector<WsPeerFrame>{a, b}));

    peer.SendFrames({a}, WsPeerSending::Split, 5);  // 20 bytes: 5 + 5 + 5 + 5
    ASSERT_TRUE(inbox.WaitFor(5));
    std::vector<uint8_t> joined;
    const auto pieces = inbox.Messages();
    for (std::size_t i = 1; i < 5; ++i) {
        const auto& d = pieces[i].data;
        EXPECT_EQ(d.size(), 5u);
        joined.insert(joined.end(), d.begin(), d.end());
    }
    EXPECT_EQ(joined, a.Encode());

    // A silenced id is recorded but not answered; a delayed reply still comes.
    peer.On(100, WsPeerScript{{{101, 0, std::nullopt, {}}}});
    // A session given in the script replaces the request's own, so the reply carries 77 and not 6.
    peer.On(200, WsPeerScript{{{201, 0, 77u, Bytes("late")}}, 20ms});
    peer.Silence(100);
    ASSERT_TRUE(ws->Send(WsPeerFrame{100, 0, 5, {}}.Encode()));
    ASSERT_TRUE(ws->Send(WsPeerFrame{200, 0, 6, {}}.Encode()));
    ASSERT_TRUE(inbox.WaitFor(6));
    EXPECT_EQ(Decoded(inbox.Messages()[5]), (WsPeerFrame{201, 0, 77, Bytes("late")}));
    EXPECT_EQ(peer.Frames().size(), 2u);

    // Garbage and an impossible length go out as they are.
    const auto header = WsPeerFrame::Header(5, 0xFFFFFFFFu);
    peer.SendRaw(header);
    ASSERT_TRUE(inbox.WaitFor(7));
    EXPECT_EQ(inbox.Messages()[6].data, header);
    EXPECT_FALSE(WsPeerFrame::DecodeAll(header));
}

}  // namespace
}  // namespace engine

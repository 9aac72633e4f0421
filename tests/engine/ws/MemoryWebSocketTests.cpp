/*
 * Checks an in-memory pair of sockets that stands in for a network connection, with a client end
 * that connects and a peer end that plays the server. Faults come from a shared object that picks
 * connects, sends or reads by their number, counted from 1, and it can be handed to several pairs
 * in turn. Delivery is asynchronous, so the tests wait for a message count, for idleness or for a
 * final state before they compare results. Both ends keep a record of what they received, with or
 * without a handler.
 */
#include "engine/ws/MemoryWebSocket.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ws/WsTestUtil.h"

namespace engine {
namespace {

using namespace poke::test;

using engine::MemoryWebSocket;
using engine::MemoryWebSocketFaults;
using engine::WebSocketState;
using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Keeps only the payloads, so a whole list can be compared in one step; the text flag is dropped
// and has to be checked separately.
std::vector<std::vector<uint8_t>> Data(const std::vector<engine::WebSocketMessage>& messages) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : messages) out.push_back(m.data);
    return out;
}

TEST(MemoryWebSocket, ConnectsAndCarriesMessagesBothWaysInOrder) {
    Inbox inbox;
    auto pair = MemoryWebSocket::CreatePair();
    pair.client->SetMessageHandler(inbox.Handler());
    EXPECT_EQ(pair.client->State(), WebSocketState::None);
    // Before the connect both directions are closed off: the client cannot send yet, and the peer
    // end cannot start a connection itself. The peer opens, and learns the address, through the
    // client's connect.
    EXPECT_FALSE(pair.client->Send(Bytes("too early")));
    EXPECT_FALSE(pair.peer->ConnectAsync("ws://x/", 1s));

    ASSERT_TRUE(pair.client->Connect("ws://10.1.2.3:9001/logic", 1s));
    EXPECT_EQ(pair.peer->State(), WebSocketState::Open);
    EXPECT_EQ(pair.peer->Url(), "ws://10.1.2.3:9001/logic");

    for (int i = 0; i < 100; ++i) ASSERT_TRUE(pair.client->Send(Bytes("c" + std::to_string(i))));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(pair.peer->Send(Bytes("p" + std::to_string(i))));
    ASSERT_TRUE(pair.peer->WaitForReceived(100, 5s));
    ASSERT_TRUE(inbox.WaitFor(100));
    const auto got = inbox.Messages();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(got[i].data, Bytes("p" + std::to_string(i)));
        // No handler is set on the peer, so its side is read from its own record.
        EXPECT_EQ(pair.peer->Received()[i].data, Bytes("c" + std::to_string(i)));
    }
    // Messages are recorded as well, just after the receiver is handed them.
    ASSERT_TRUE(pair.client->WaitForReceived(100, 5s));
    EXPECT_EQ(pair.client->ReceivedCount(), 100u);
}

TEST(MemoryWebSocket, InjectedConnectFaultsCountAcrossAttempts) {
    auto faults = std::make_shared<MemoryWebSocketFaults>();
    // Without a second argument the chosen connect fails; with Hold it stays pending. The numbers
    // run across all pairs that share the object, so the loop gives open, failed, held and open.
    faults->FailConnect(2);
    faults->FailConnect(3, MemoryWebSocketFaults::ConnectFault::Hold);
    std::vector<MemoryWebSocket::Pair> attempts;
    for (int i = 0; i < 4; ++i) {
        attempts.push_back(MemoryWebSocket::CreatePair(faults));
        attempts.back().client->SetLogHandler([](engine::WebSocketLogLevel, std::string_view) {});
        // Returns true even for the attempts chosen to fail or hang, because it only reports that
        // the attempt was started. The outcome is read from the state, and is already there when
        // the call returns.
        ASSERT_TRUE(attempts.back().client->ConnectAsync("ws://h:1/", 1s));
    }
    EXPECT_EQ(faults->Connects(), 4);
    EXPECT_EQ(attempts[0].client->State(), WebSocketState::Open);
    EXPECT_EQ(attempts[1].client->State(), WebSocketState::Failed);
    EXPECT_EQ(attempts[1].client->LastError(), "failed to connect: injected connect failure");
    EXPECT_EQ(attempts[2].client->State(), WebSocketState::Connecting);
    EXPECT_EQ(attempts[2].peer->State(), WebSocketState::None);
    EXPECT_EQ(attempts[3].client->State(), WebSocketState::Open);

    // A held connect opens when the test's server accepts it ...
    EXPECT_TRUE(attempts[2].peer->AcceptConnect());
    EXPECT_EQ(attempts[2].client->State(), WebSocketState::Open);
    // There is nothing left to accept once the connection is open, so a second call reports false.
    EXPECT_FALSE(attempts[2].peer->AcceptConnect());

    // ... and a blocking connect that stays held times out.
    faults->FailConnect(5, MemoryWebSocketFaults::ConnectFault::Hold);
    auto held = MemoryWebSocket::CreatePair(faults);
    EXPECT_FALSE(held.client->Connect("ws://h:1/", 20ms));
    EXPECT_EQ(held.client->State(), WebSocketState::Failed);
    EXPECT_EQ(held.client->LastError(), "failed to connect: timed out");
}

TEST(MemoryWebSocket, InjectedSendFaults) {
    // One way of losing the second of three sends, and what the client sees of it. Drop reports
    // success and the connection lives on, so "1" and "3" arrive. Fail reports the loss and ends
    // the connection, so only "1" arrives and the third send is refused.
    struct Case {
        MemoryWebSocketFaults::SendFault fault;
        bool secondReported;
        WebSocketState after;
        std::vector<std::string> arrived;
    };
    const Case cases[] = {
        {MemoryWebSocketFaults::SendFault::Drop, true, WebSocketState::Open, {"1", "3"}},
        {MemoryWebSocketFaults::SendFault::Fail, false, WebSocketState::Failed, {"1"}},
    };
    for (const auto& c : cases) {
        auto faults = std::make_shared<MemoryWebSocketFaults>();
        faults->FailSend(2, c.fault);
        auto pair = MemoryWebSocket::CreatePair(faults);
        pair.client->SetLogHandler([](engine::WebSocketLogLevel, std::string_view) {});
        ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
        EXPECT_TRUE(pair.client->Send(Bytes("1")));
        EXPECT_EQ(pair.client->Send(Bytes("2")), c.secondReported);
        EXPECT_EQ(pair.client->Send(Bytes("3")), c.after == WebSocketState::Open);
        EXPECT_EQ(pair.client->State(), c.after);
        // Waiting for idleness rather than for a count lets the test show that nothing more is
        // coming.
        ASSERT_TRUE(pair.peer->WaitIdle(5s));
        std::vector<std::vector<uint8_t>> expected;
        for (const auto& s : c.arrived) expected.push_back(Bytes(s));
        EXPECT_EQ(Data(pair.peer->Received()), expected);
        // Sends by the test's server never count.
        EXPECT_EQ(faults->Sends(), c.after == WebSocketState::Open ? 3 : 2);
    }
}

TEST(MemoryWebSocket, InjectedReadFaultBreaksTheConnection) {
    auto faults = std::make_shared<MemoryWebSocketFaults>();
    faults->FailRead(2);
    std::vector<std::string> errors;
    Inbox inbox;
    auto pair = MemoryWebSocket::CreatePair(faults);
    pair.client->SetLogHandler([&](engine::WebSocketLogLevel, std::string_view t) { errors.emplace_back(t); });
    pair.client->SetMessageHandler(inbox.Handler());
    ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
    // All three sends succeed because the sending end stays open. The second read fails, so "a" is
    // delivered, "b" is lost with the connection and "c" is never handed over.
    for (const char* s : {"a", "b", "c"}) ASSERT_TRUE(pair.peer->Send(Bytes(s)));
    ASSERT_TRUE(pair.client->WaitIdle(5s));
    EXPECT_EQ(Data(inbox.Messages()), std::vector<std::vector<uint8_t>>{Bytes("a")});
    EXPECT_EQ(pair.client->State(), WebSocketState::Failed);
    EXPECT_EQ(errors, std::vector<std::string>{"failed to read: injected read failure"});
    EXPECT_FALSE(pair.client->Send(Bytes("x")));
    // The far side does not learn of it: only the heartbeat would.
    EXPECT_EQ(pair.peer->State(), WebSocketState::Open);
}

TEST(MemoryWebSocket, CloseFromTheOtherSideComesAfterWhatWasSent) {
    Inbox inbox;
    auto pair = MemoryWebSocket::CreatePair();
    pair.client->SetMessageHandler(inbox.Handler());
    ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
    ASSERT_TRUE(pair.peer->Send(Bytes("last words")));
    // The close queues behind the message already sent, yet this end refuses new sends at once.
    pair.peer->CloseAsync();
    EXPECT_FALSE(pair.peer->Send(Bytes("after close")));
    ASSERT_TRUE(Eventually([&] { return pair.peer->State() == WebSocketState::Closed; }));
    // Read without a further wait, so the client's end has to be closed by the time the peer's end
    // reports Closed.
    EXPECT_EQ(pair.client->State(), WebSocketState::Closed);
    EXPECT_EQ(pair.client->LastError(), "connection closed by the peer");
    EXPECT_EQ(Data(inbox.Messages()), std::vector<std::vector<uint8_t>>{Bytes("last words")});
}

TEST(MemoryWebSocket, LossAndDestructionOfAnEnd) {
    {
        auto pair = MemoryWebSocket::CreatePair();
        ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
        pair.peer->Break("network down");
        // The end that breaks fails at once, while the other end learns of it a little later and
        // takes over the same reason.
        EXPECT_EQ(pair.peer->State(), WebSocketState::Failed);
        ASSERT_TRUE(Eventually([&] { return IsFinal(pair.client->State()); }));
        EXPECT_EQ(pair.client->LastError(), "network down");
    }
    {
        auto pair = MemoryWebSocket::CreatePair();
        ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
        ASSERT_TRUE(pair.peer->Send(Bytes("queued")));
        // Destroying an end without closing it counts as a loss, so the client ends in Failed and
        // not Closed. What was queued before that is still delivered, hence the one received
        // message.
        pair.peer.reset();
        ASSERT_TRUE(Eventually([&] { return IsFinal(pair.client->State()); }));
        EXPECT_EQ(pair.client->State(), WebSocketState::Failed);
        EXPECT_EQ(pair.client->ReceivedCount(), 1u);
    }
}

TEST(MemoryWebSocket, SplitAndMergedDelivery) {
    Inbox inbox;
    auto pair = MemoryWebSocket::CreatePair();
    pair.client->SetMessageHandler(inbox.Handler());
    ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
    // Seven bytes in pieces of 3 give "abc", "def" and "g". The merged pair arrives as the single
    // message "xyz", and the text makes five in all.
    ASSERT_TRUE(pair.peer->SendSplit(Bytes("abcdefg"), 3));
    ASSERT_TRUE(pair.peer->SendMerged({Bytes("xy"), Bytes("z")}));
    ASSERT_TRUE(pair.peer->SendText("t"));
    ASSERT_TRUE(inbox.WaitFor(5));
    const auto got = inbox.Messages();
    EXPECT_EQ(Data(got), (std::vector<std::vector<uint8_t>>{Bytes("abc"), Bytes("def"), Bytes("g"), Bytes("xyz"),
                                                            Bytes("t")}));
    EXPECT_FALSE(got[3].text);
    EXPECT_TRUE(got[4].text);
    // A piece size of 0 could never use up the data, so the call is refused.
    EXPECT_FALSE(pair.peer->SendSplit(Bytes("a"), 0));
}

TEST(MemoryWebSocket, NoReceiverCallAfterItIsReplaced) {
    auto pair = MemoryWebSocket::CreatePair();
    std::atomic<bool> replaced{false};
    std::atomic<int> late{0};
    pair.client->SetMessageHandler([&](engine::WebSocketMessage&&) {
        if (replaced) ++late;
    });
    ASSERT_TRUE(pair.client->Connect("ws://h:1/", 1s));
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(pair.peer->Send(Bytes("m")));
    // Replacing the handler must not return while the old one is still running, since the flag set
    // next turns any later call into an error. Messages that arrive without a handler are still
    // recorded, so the count reaches 2000.
    pair.client->SetMessageHandler(nullptr);
    replaced = true;
    ASSERT_TRUE(pair.client->WaitIdle(5s));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(pair.client->ReceivedCount(), 2000u);
}

}  // namespace
}  // namespace engine

/*
 * Runs a real WebSocket client against a plain WsPeer that sits behind a TLS relay, so certificate
 * checks, server names and closing are exercised over loopback sockets. The fixture starts the
 * peer and points the net.tlsCaFile setting at the test CA; a test then starts a relay with the
 * certificate it needs, connects, and compares the client's state, last error and log with what
 * the relay and the peer recorded. The setting is shared by the whole process, so it has to be in
 * place before a connect and is cleared after each test. Inboxes and logs are declared ahead of
 * the socket that calls into them.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Config.h"
#include "engine/ws/BeastWebSocket.h"
#include "tests/engine/ws/WsTestUtil.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/WsPeer.h"

namespace engine {
namespace {

using namespace poke::test;
using namespace std::chrono_literals;

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// What a transport logged, for checking that a refusal says why.
class LogLines {
public:
    // The handler captures this, so the object must outlive the transport. The text is copied
    // because the view need not stay valid after the call, and the lock lets the test read while
    // another thread logs.
    IWebSocketTransport::LogHandler Handler() {
        return [this](WebSocketLogLevel level, std::string_view text) {
            std::lock_guard lock(mMutex);
            mLines.emplace_back(level, std::string(text));
        };
    }
    // Returns a copy, so the caller can walk the lines without holding the lock.
    std::vector<std::pair<WebSocketLogLevel, std::string>> Lines() {
        std::lock_guard lock(mMutex);
        return mLines;
    }

private:
    std::mutex mMutex;
    std::vector<std::pair<WebSocketLogLevel, std::string>> mLines;
};

// A wss server: a WsPeer behind a TLS relay whose certificate the test CA
// signs; the CA is trusted through the setting, as a private deployment
// would do.
class TlsWebSocket : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without a listening
    // peer.
    void SetUp() override {
        ASSERT_TRUE(peer.Start());
        Config::Set("net.tlsCaFile", caFile.Path());
    }
    // The setting outlives the fixture while caFile deletes its file on destruction; left set, it
    // would hand later tests a path that no longer exists.
    void TearDown() override { Config::Clear("net.tlsCaFile"); }

    // Each call puts a new relay in place of the last one, whose destructor stops and joins its
    // thread. The new relay's counts start at zero.
    void Serve(TestServerIdentity identity) {
        relay = std::make_unique<TlsRelay>(std::move(identity), peer.Port());
        ASSERT_TRUE(relay->Start());
    }

    // The order matters: caFile is written from ca, and relay, declared last, is destroyed first,
    // so it stops forwarding before the peer goes away.
    TestCa ca{"cardroom test CA"};
    TempTextFile caFile{ca.CertPem()};
    WsPeer peer;
    std::unique_ptr<TlsRelay> relay;
};

TEST_F(TlsWebSocket, ExchangesFramesAndClosesFromEitherSide) {
    for (const bool clientCloses : {true, false}) {
        SCOPED_TRACE(clientCloses ? "the client closes" : "the server closes");
        // This peer and relay hide the fixture's own, so the counts and frames checked below
        // belong to one round of the loop.
        WsPeer peer;
        ASSERT_TRUE(peer.Start());
        auto relay = std::make_unique<TlsRelay>(ca.Issue("DNS:localhost"), peer.Port());
        ASSERT_TRUE(relay->Start());
        // The scripted answer leaves its third field unset; the frame expected below has 31 there,
        // the value the ping carried.
        peer.On(1, WsPeerScript{{{2, 0, std::nullopt, Bytes("pong")}}});
        Inbox inbox;
        LogLines log;
        BeastWebSocket ws;
        ws.SetMessageHandler(inbox.Handler());
        ws.SetLogHandler(log.Handler());
        ASSERT_TRUE(ws.Connect(relay->Url("localhost", "/logic"), 5s)) << ws.LastError();
        ASSERT_TRUE(peer.WaitForOpen(1, 5s));
        // The name went out as SNI.
        EXPECT_EQ(relay->ServerNames(), std::vector<std::string>{"localhost"});

        const WsPeerFrame ping{1, 0, 31, Bytes("ping")};
        ASSERT_TRUE(ws.Send(ping.Encode()));
        ASSERT_TRUE(inbox.WaitFor(1));
        EXPECT_EQ(WsPeerFrame::DecodeAll(inbox.Messages()[0].data),
                  (std::vector<WsPeerFrame>{{2, 0, 31, Bytes("pong")}}));
        EXPECT_EQ(peer.Frames(), std::vector<WsPeerFrame>{ping});
        // A text message travels the same way back and must arrive with its text flag set.
        peer.SendText("hello");
        ASSERT_TRUE(inbox.WaitFor(2));
        EXPECT_TRUE(inbox.Messages()[1].text);
        EXPECT_EQ(inbox.Messages()[1].data, Bytes("hello"));

        if (clientCloses) {
            ws.CloseAsync();
            // CloseAsync does not wait for the end of the connection, so the final state is polled
            // for.
            ASSERT_TRUE(Eventually([&] { return IsFinal(ws.State()); }));
            EXPECT_EQ(ws.State(), WebSocketState::Closed);
            EXPECT_EQ(ws.LastError(), "");
        } else {
            peer.CloseConnections();
            ASSERT_TRUE(Eventually([&] { return IsFinal(ws.State()); }));
            // A close begun by the peer still ends as Closed, not Failed; only LastError tells it
            // from the client's own close, which leaves the error empty.
            EXPECT_EQ(ws.State(), WebSocketState::Closed) << ws.LastError();
            EXPECT_NE(ws.LastError().find("closed by the peer"), std::string::npos) << ws.LastError();
        }
        // Either way the TLS session itself ends in order, not by a dropped socket.
        EXPECT_TRUE(relay->WaitForCleanShutdowns(1, 5s));
        EXPECT_TRUE(peer.WaitForOpen(0, 5s));
        // Warnings are tolerated on this path; a line of another level fails the test and is
        // printed.
        for (const auto& [level, line] : log.Lines()) EXPECT_EQ(level, WebSocketLogLevel::Warning) << line;
    }
}

// Each certificate is offered by a server the client reaches as `host`;
// none may come to carry the WebSocket.
TEST_F(TlsWebSocket, RefusesCertificatesThatDoNotProveTheServer) {
    TestCa stranger("another CA");
    struct Case {
        const char* what;
        TestServerIdentity identity;
        const char* host;
        bool trustTestCa;
        const char* reason;
    };
    // Each row breaks one thing and keeps the rest valid, so the reason is unambiguous. The times
    // are offsets from now: -48h to -1h ended an hour ago, 1h to 48h begins in an hour.
    const Case cases[] = {
        {"a certificate for another host name", ca.Issue("DNS:other.example"), "localhost", true,
         "hostname mismatch"},
        {"a name where the address is asked for", ca.Issue("DNS:localhost"), "127.0.0.1", true,
         "IP address mismatch"},
        {"an untrusted issuer", stranger.Issue("DNS:localhost"), "localhost", true,
         "unable to get local issuer certificate"},
        {"the test CA without the setting", ca.Issue("DNS:localhost"), "localhost", false,
         "unable to get local issuer certificate"},
        {"an expired certificate", ca.Issue("DNS:localhost", -48h, -1h), "localhost", true,
         "certificate has expired"},
        {"a certificate not yet valid", ca.Issue("DNS:localhost", 1h, 48h), "localhost", true,
         "certificate is not yet valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set or cleared anew for each case, since the row before may have left it the other way.
        if (c.trustTestCa)
            Config::Set("net.tlsCaFile", caFile.Path());
        else
            Config::Clear("net.tlsCaFile");
        Serve(c.identity);
        LogLines log;
        BeastWebSocket ws;
        ws.SetLogHandler(log.Handler());
        EXPECT_FALSE(ws.Connect(relay->Url(c.host), 5s));
        EXPECT_EQ(ws.State(), WebSocketState::Failed);
        const std::string expected =
            std::string("failed to verify the server's certificate for ") + c.host + ": " + c.reason;
        EXPECT_EQ(ws.LastError(), expected);
        // The refusal is logged exactly once, at error level, with the same text as LastError.
        const std::vector<std::pair<WebSocketLogLevel, std::string>> once{
            {WebSocketLogLevel::Error, expected}};
        EXPECT_EQ(log.Lines(), once);
        EXPECT_FALSE(ws.Send(Bytes("x")));
        // The relay counts a handshake when its own side finishes, which takes the client's
        // closing handshake message; a client that rejects the certificate does not send it.
        EXPECT_EQ(relay->Handshakes(), 0u);
    }
    // Nothing ever reached the WebSocket server.
    EXPECT_EQ(peer.ConnectionCount(), 0u);
}

TEST_F(TlsWebSocket, ChecksTheAddressItWasGivenAgainstTheCertificate) {
    // An IP literal is matched against the certificate's addresses and is
    // never sent as a server name.
    Serve(ca.Issue("IP:127.0.0.1"));
    BeastWebSocket ws;
    ASSERT_TRUE(ws.Connect(relay->Url("127.0.0.1", "/game"), 5s)) << ws.LastError();
    // The relay records an absent server name as an empty string, so one nameless handshake gives
    // one empty entry, not an empty list.
    EXPECT_EQ(relay->ServerNames(), std::vector<std::string>{""});
    EXPECT_TRUE(peer.WaitForOpen(1, 5s));
}

// A silent listener: TCP completes in the kernel, nothing answers.
class SilentListener {
public:
    // Port 0 lets the system pick a free port, and this constructor also binds and listens. No
    // accept is issued, so a client's connection just waits in the backlog.
    SilentListener() : mAcceptor(mIoc, {boost::asio::ip::make_address("127.0.0.1"), 0}) {}
    uint16_t Port() const { return mAcceptor.local_endpoint().port(); }

private:
    // Declared before the acceptor, which refers to it and must be destroyed first.
    boost::asio::io_context mIoc;
    boost::asio::ip::tcp::acceptor mAcceptor;
};

TEST_F(TlsWebSocket, FailedSetUpOrHandshakeFailsTheConnectAndSaysWhy) {
    SilentListener silent;
    const std::string missingCa = caFile.Path() + ".missing";
    struct Case {
        const char* what;
        std::string url;
        std::string caFile;
        bool starts;  // ConnectAsync gets as far as the network
        const char* error;
    };
    // The errors are only beginnings, because the rest varies by system or run; the last one stops
    // at the quote that opens the path.
    const Case cases[] = {
        {"a server that does not speak TLS", "wss://127.0.0.1:" + std::to_string(peer.Port()) + "/",
         caFile.Path(), true, "failed to complete the TLS handshake: "},
        {"a server that never answers the TLS hello",
         "wss://127.0.0.1:" + std::to_string(silent.Port()) + "/", caFile.Path(), true,
         "failed to connect: timed out"},
        {"a CA file that cannot be read", "wss://127.0.0.1:" + std::to_string(peer.Port()) + "/", missingCa,
         false, "failed to connect: cannot load the CA file \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config::Set("net.tlsCaFile", c.caFile);
        LogLines log;
        BeastWebSocket ws;
        ws.SetLogHandler(log.Handler());
        // The silent server has to use up the whole 300 ms. With the missing CA file the call
        // itself returns false, yet the state must still become Failed.
        EXPECT_EQ(ws.ConnectAsync(c.url, 300ms), c.starts);
        ASSERT_TRUE(Eventually([&] { return IsFinal(ws.State()); }));
        EXPECT_EQ(ws.State(), WebSocketState::Failed);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(ws.LastError().rfind(c.error, 0), 0u) << ws.LastError();
        // Fatal on a mismatch, so that the index on the next line is valid.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].second, ws.LastError());
    }
    // The plain server took the TLS hello for a bad WebSocket request.
    EXPECT_EQ(peer.OpenCount(), 0u);
}

}  // namespace
}  // namespace engine

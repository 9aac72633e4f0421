/*
 * Checks WebSocketAddress::Parse with one table of URLs that must split into host, port, target
 * and TLS flag, and one of URLs that must be refused with a message.
 */
#include "engine/ws/WebSocketAddress.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebSocketAddress, ParsesHostPortAndTarget) {
    struct Case {
        const char* url;
        const char* host;
        uint16_t port;
        const char* target;
        const char* hostHeader;
        // Rows for plain ws leave this out and get false.
        bool tls = false;
    };
    const Case cases[] = {
        {"ws://10.0.0.5:9001/logic", "10.0.0.5", 9001, "/logic", "10.0.0.5:9001"},
        {"WS://game.example:80/game?x=1", "game.example", 80, "/game?x=1", "game.example:80"},
        {"ws://host", "host", 80, "/", "host:80"},
        {"ws://host:1?a", "host", 1, "/?a", "host:1"},
        {"ws://[::1]:65535/p", "::1", 65535, "/p", "[::1]:65535"},
        {"wss://lobby.example/logic", "lobby.example", 443, "/logic", "lobby.example:443", true},
        {"WSS://10.0.0.5:9001", "10.0.0.5", 9001, "/", "10.0.0.5:9001", true},
        {"wss://[::1]:8443/p?q", "::1", 8443, "/p?q", "[::1]:8443", true},
    };
    for (const auto& c : cases) {
        const auto a = WebSocketAddress::Parse(c.url);
        // Fatal, because the checks below dereference the result.
        ASSERT_TRUE(a) << c.url << ": " << a.error().message;
        EXPECT_EQ(a->host, c.host) << c.url;
        EXPECT_EQ(a->port, c.port) << c.url;
        EXPECT_EQ(a->target, c.target) << c.url;
        EXPECT_EQ(a->HostHeader(), c.hostHeader) << c.url;
        EXPECT_EQ(a->tls, c.tls) << c.url;
    }
}

TEST(WebSocketAddress, RefusesBadAddresses) {
    // The port rows sit at the edges: 0, 65536 (one above the largest port) and 99999999999, which
    // does not fit in 32 bits. The line-break rows would otherwise add a header to the upgrade
    // request.
    const char* bad[] = {
        "",
        "http://host:80/",
        "wss://",
        "wss://host:0/",
        "wss:/host/",
        "wsss://host/",
        "wss://user@host/",
        "wss://host/a\r\nX-Injected: 1",
        "ws://",
        "ws://:80/",
        "ws://host:/",
        "ws://host:0/",
        "ws://host:65536/",
        "ws://host:12a/",
        "ws://host:99999999999/",
        "ws://[::1/",
        "ws://user@host/",
        "ws://host/a b",
        "ws://host/a\r\nX-Injected: 1",
    };
    for (const char* url : bad) {
        const auto a = WebSocketAddress::Parse(url);
        EXPECT_FALSE(a) << url;
        EXPECT_FALSE(a.error().message.empty()) << url;
    }
}

}  // namespace
}  // namespace engine

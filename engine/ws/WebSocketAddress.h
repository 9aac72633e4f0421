#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Result.h"

namespace engine {

// A parsed "ws://host:port/path" or "wss://host:port/path" address.
struct WebSocketAddress {
    std::string host;          // without brackets for an IPv6 literal
    uint16_t port = 80;        // 443 by default for wss
    bool tls = false;          // wss: the WebSocket runs over TLS
    std::string target = "/";  // path and query as sent in the handshake

    // The Host header of the handshake: "host:port".
    std::string HostHeader() const;

    // "ws://" or "wss://", any case. Refuses empty hosts, bad ports and any
    // space or control character, which could otherwise end up as extra
    // lines in the handshake request. The error says what was wrong.
    static Result<WebSocketAddress> Parse(std::string_view url);
};

}  // namespace engine

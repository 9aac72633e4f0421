#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Result.h"

namespace engine {

// A parsed "ws://host:port/path" address.
struct WebSocketAddress {
    std::string host;  // without brackets for an IPv6 literal
    uint16_t port = 80;
    std::string target = "/";  // path and query as sent in the handshake

    // The Host header of the handshake: "host:port".
    std::string HostHeader() const;

    // Only plain "ws://" (no TLS). Refuses empty hosts, bad ports and any
    // space or control character, which could otherwise end up as extra
    // lines in the handshake request. The error says what was wrong.
    static Result<WebSocketAddress> Parse(std::string_view url);
};

}  // namespace engine

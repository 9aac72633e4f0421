/*
 * Parse cuts a URL from left to right: scheme, then authority up to the first '/' or '?', then the
 * target, and last the authority into host and port. Each step returns a TextError on the first
 * fault, so a caller gets either a whole address or none. HostHeader goes the other way and joins
 * host and port again.
 */
#include "engine/ws/WebSocketAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool HasUnsafeChar(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only text is lowered, so prefix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string WebSocketAddress::HostHeader() const {
    // Parse leaves a colon in the host only when it stood in brackets, so they are put back: "::1"
    // with port 80 gives "[::1]:80".
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

Result<WebSocketAddress> WebSocketAddress::Parse(std::string_view url) {
    WebSocketAddress address;
    std::string_view rest;
    if (StartsWithNoCase(url, "ws://")) {
        rest = url.substr(5);
    } else if (StartsWithNoCase(url, "wss://")) {
        rest = url.substr(6);
        address.tls = true;
        address.port = 443;
    } else {
        return TextError{"only ws:// and wss:// addresses are supported"};
    }
    if (HasUnsafeChar(url)) {
        return TextError{"the address holds a space or control character"};
    }
    const std::size_t slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos) {
        address.target = std::string(rest.substr(slash));
        if (address.target.front() == '?') address.target.insert(0, "/");
    }
    if (authority.find('@') != std::string_view::npos) {
        return TextError{"user information in the address is not supported"};
    }

    std::string_view host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return TextError{"unclosed '[' in the host"};
        }
        // For "[::1]:80" close is 4, so three characters from index 1 give "::1", and the rest is
        // ":80".
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return TextError{"unexpected text after the host"};
            }
            port = after.substr(1);
            if (port.empty()) {
                return TextError{"empty port"};
            }
        }
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) {
                return TextError{"empty port"};
            }
        }
    }
    if (host.empty()) {
        return TextError{"empty host"};
    }
    // An empty port here means there was no colon, so the scheme's default stays.
    if (!port.empty()) {
        // At most five digits, so std::stoi sees 99999 at the highest and can't throw; the range
        // check below does the rest.
        if (port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return TextError{"bad port"};
        }
        const int value = std::stoi(std::string(port));
        if (value < 1 || value > 65535) {
            return TextError{"port out of range"};
        }
        address.port = static_cast<uint16_t>(value);
    }
    address.host = std::string(host);
    return address;
}

}  // namespace engine

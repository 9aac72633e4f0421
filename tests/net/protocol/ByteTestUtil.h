#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "client/net/protocol/ProtoEncoder.h"

namespace poke::test {

// "0A 01 31" <-> bytes, so expected wire bytes read as they are written down.
inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> out;
    std::istringstream in{std::string(text)};
    std::string pair;
    while (in >> pair) {
        out.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return out;
}

template <typename Bytes>
std::string ToHex(const Bytes& bytes) {
    std::string out;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", b);
        out += buf;
    }
    return out;
}

// Our encoding, checked to be the same on the generated-writer path and the
// field-by-field path.
inline std::vector<uint8_t> EncodeBothWays(const google::protobuf::Message& m) {
    std::vector<uint8_t> reference;
    ProtoEncoder::EncodeFieldByField(m, reference);
    std::vector<uint8_t> fast = ProtoEncoder::Encode(m);
    EXPECT_EQ(ToHex(fast), ToHex(reference)) << "the two encoder paths disagree";
    return fast;
}

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace poke::test

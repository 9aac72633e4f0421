#pragma once

#include <bit>
#include <cstdint>

#include "client/texas/TexasConstData.h"

namespace poke::texas_bits {

// Rank sets here are 13-bit masks by rank index (bit 0 ace, bit 12 king).

constexpr uint64_t kRankBits = 0x1FFF;

// The four suits' rank sets of a card set.
struct SuitSets {
    uint32_t s[4];
};
constexpr SuitSets Split(uint64_t cards) {
    return {{static_cast<uint32_t>(cards & kRankBits), static_cast<uint32_t>((cards >> 13) & kRankBits),
             static_cast<uint32_t>((cards >> 26) & kRankBits), static_cast<uint32_t>((cards >> 39) & kRankBits)}};
}

// Ranks held exactly once, twice, three and four times: the four suit sets
// added bit by bit.
struct RankCounts {
    uint32_t one, two, three, four;
};
constexpr RankCounts Count(const SuitSets& p) {
    const uint32_t a = p.s[0] ^ p.s[1], c1 = p.s[0] & p.s[1];
    const uint32_t b = p.s[2] ^ p.s[3], c2 = p.s[2] & p.s[3];
    const uint32_t low = a ^ b, carry = a & b;
    const uint32_t mid = c1 ^ c2 ^ carry;
    const uint32_t high = (c1 & c2) | (c1 & carry) | (c2 & carry);
    return {low & ~mid & ~high, mid & ~low, mid & low, high};
}

// The rank index that starts the highest straight in a rank set (0 ace-to-5
// .. 9 ten-to-ace), or -1.
constexpr int32_t TopStraightStart(uint32_t ranks) {
    const uint32_t ext = ranks | ((ranks & 1u) << 13);  // the ace again above the king
    const uint32_t runs = ext & (ext >> 1) & (ext >> 2) & (ext >> 3) & (ext >> 4);
    return runs == 0 ? -1 : 31 - std::countl_zero(runs);
}

// Rank index -> place in the order two .. king, ace (ace highest), and back.
constexpr int32_t Order(int32_t rankIndex) { return rankIndex == 0 ? 12 : rankIndex - 1; }
constexpr int32_t FromOrder(int32_t order) { return order == 12 ? 0 : order + 1; }
// A rank set re-laid in that order, so a higher bit is a higher rank.
constexpr uint32_t ByOrder(uint32_t ranks) { return (ranks >> 1) | ((ranks & 1u) << 12); }
// The highest rank index of a rank set, or -1.
constexpr int32_t Highest(uint32_t ranks) {
    const uint32_t o = ByOrder(ranks);
    return o == 0 ? -1 : FromOrder(31 - std::countl_zero(o));
}

}  // namespace poke::texas_bits

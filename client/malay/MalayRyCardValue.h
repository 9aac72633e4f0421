#pragma once

#include <cstdint>

namespace poke {

// The card value of the Malay table: the shared card value in the low 9 bits
// (rank 0-3, suit 4-6, deck copy 7-8); a printed joker (suit 0) laid on the
// table carries the card it stands for from bit 9 up.
struct MalayRyCardValue {
    static constexpr int32_t kPlainMask = 511;
    static constexpr int32_t kRepresentShift = 9;

    static constexpr int32_t Plain(int32_t value) { return value & kPlainMask; }
    static constexpr int32_t Rank(int32_t value) { return value & 15; }
    static constexpr int32_t Suit(int32_t value) { return (value >> 4) & 7; }
    static constexpr int32_t Copy(int32_t value) { return (value >> 7) & 3; }
    static constexpr bool IsJoker(int32_t value) { return Suit(value) == 0; }
    // Suit and rank alone, deck copy 0.
    static constexpr int32_t Make(int32_t suit, int32_t rank) { return suit * 16 + rank; }
    // A joker standing for `card`.
    static constexpr int32_t WithRepresent(int32_t joker, int32_t card) {
        return Plain(joker) | (card << kRepresentShift);
    }
    // The card a value counts as: itself, or the card its joker stands for
    // (0 for a joker standing for nothing).
    static constexpr int32_t Real(int32_t value) {
        return IsJoker(value) ? (value >> kRepresentShift) : value;
    }
    static constexpr int32_t RealRank(int32_t value) { return Rank(Real(value)); }
    static constexpr int32_t RealSuit(int32_t value) { return Suit(Real(value)); }
    // The rank above (after a king the ace) and below (before an ace the king).
    static constexpr int32_t RankAbove(int32_t rank) { return rank >= 13 ? 1 : rank + 1; }
    static constexpr int32_t RankBelow(int32_t rank) { return rank <= 1 ? 13 : rank - 1; }

    // "localServer" of view_effect, read as a number: at 0 or above the table
    // is served in process. A table that cannot be read gives -1.
    static float LocalServerSetting();
};

}  // namespace poke

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace poke {

// The ten hold'em hand types as integer constants, for scripts; the hand
// values carry their type with these numbers.
struct eTexasType {
    static constexpr int32_t HIGH_CARD = 1;
    static constexpr int32_t ONE_PAIRS = 2;
    static constexpr int32_t TWO_PAIRS = 3;
    static constexpr int32_t THREE_KIND = 4;
    static constexpr int32_t STRAIGHT = 5;
    static constexpr int32_t FLUSH = 6;
    static constexpr int32_t FULL_HOUSE = 7;
    static constexpr int32_t FOUR_KIND = 8;
    static constexpr int32_t STRAIGHT_FLUSH = 9;
    static constexpr int32_t ROYAL_FLUSH = 10;
};

// The same ten types for the client's own code; "TEXAS_CARD_TYPE_<n>" names
// type n.
enum class eTexasEnum : int32_t {
    HighCard = 1,
    Pairs = 2,
    TwoPairs = 3,
    ThreeOfAKind = 4,
    Straight = 5,
    Flush = 6,
    FullHouse = 7,
    FourOfAKind = 8,
    FlushStraight = 9,
    RoyalFlushStraight = 10,
};

// Card indices and the straight patterns over a 52-bit card set. A card value
// keeps its rank (1 ace .. 13 king) in bits 0-3 and its suit (1..4) in bits
// 4-6; its index is (suit - 1) * 13 + (rank - 1), so each suit owns 13
// consecutive bits with the ace lowest. A pattern is in a set when
// (mask & set) == mask.
class TexasConstData {
public:
    static constexpr int32_t kRanks = 13;
    static constexpr int32_t kSuits = 4;
    static constexpr int32_t kCards = 52;
    // Ten, jack, queen, king and ace of one suit.
    static constexpr uint64_t kRoyalMask = 0x1E01;

    static constexpr int32_t SuitOf(int32_t value) { return (value >> 4) & 7; }
    static constexpr int32_t RankOf(int32_t value) { return value & 15; }
    // The card index of a card value; meaningful only for a valid card.
    static constexpr int32_t CardIndex(int32_t value) { return (SuitOf(value) - 1) * kRanks + (RankOf(value) - 1); }
    // The card value of a card index 0..51.
    static constexpr int32_t CardValue(int32_t index) { return ((index / kRanks + 1) << 4) | (index % kRanks + 1); }
    // Suits 1 to 4, ranks 1 to 13, nothing in the other bits.
    static constexpr bool IsValidCard(int32_t value) {
        return (value & ~0x7F) == 0 && SuitOf(value) >= 1 && SuitOf(value) <= kSuits && RankOf(value) >= 1 &&
               RankOf(value) <= kRanks;
    }

    // True when every value is a valid card and none repeats; a list that
    // fails is logged ("failed to <what>: ...") under the caller's `what`.
    static bool ValidCards(const int32_t* values, std::size_t count, const char* what);

    // Entries 0..8: the five ranks from rank index k up (ace-to-five .. nine-to-king);
    // entry 9: ten to ace.
    static constexpr std::array<uint64_t, 10> mNormalStriaghtContainer = [] {
        std::array<uint64_t, 10> a{};
        for (int k = 0; k < 9; ++k) {
            a[static_cast<std::size_t>(k)] = uint64_t{0x1F} << k;
        }
        a[9] = kRoyalMask;
        return a;
    }();
    // Entry suitIndex * 10 + k: straight k in that suit's 13 bits.
    static constexpr std::array<uint64_t, 40> mFlushStriaghtContainer = [] {
        std::array<uint64_t, 40> a{};
        for (int s = 0; s < kSuits; ++s) {
            for (int k = 0; k < 10; ++k) {
                a[static_cast<std::size_t>(s * 10 + k)] = mNormalStriaghtContainer[static_cast<std::size_t>(k)]
                                                          << (kRanks * s);
            }
        }
        return a;
    }();
    // Per suit index, the ten to ace of that suit.
    static constexpr std::array<uint64_t, 4> mRoyalFlushStriaghtContainer = [] {
        std::array<uint64_t, 4> a{};
        for (int s = 0; s < kSuits; ++s) {
            a[static_cast<std::size_t>(s)] = kRoyalMask << (kRanks * s);
        }
        return a;
    }();
};

}  // namespace poke

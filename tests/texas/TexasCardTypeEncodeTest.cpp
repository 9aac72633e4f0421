// The client hand code: the edge cases of each type, every five-card hand of
// the deck counted by type, and seeded hands of 2 to 7 cards against the
// brute-force reference, with the cards that form each type.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "client/texas/TexasCardTypeEncode.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasProbablity.h"
#include "client/texas/TexasScoreHelper.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/texas/TexasHandReference.h"

namespace poke::test {
namespace {

// Card values by suit: clubs 1, diamonds 2, spades 3, hearts 4; rank 1 ace .. 13 king.
constexpr int32_t C(int32_t r) { return 0x10 | r; }
// The suit is the high hex digit and the rank the low one, so D(12) is 0x2C.
constexpr int32_t D(int32_t r) { return 0x20 | r; }
constexpr int32_t S(int32_t r) { return 0x30 | r; }
constexpr int32_t H(int32_t r) { return 0x40 | r; }
constexpr int32_t Of(int32_t suit, int32_t r) { return (suit << 4) | r; }

uint64_t Code(const std::vector<int32_t>& cards) { return TexasCardTypeEncode::CalcTypes(cards); }

TEST(TexasCardTypeEncodeTest, EdgeCaseCodes) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        // The top byte is the type, the next ones are the ranks that decide it, and the second
        // lowest is the suit for flushes. 0x060D0C0B0A020400 reads as type 6, ranks 13, 12, 11, 10
        // and 2, suit 4.
        uint64_t code;
    };
    // An ace is written as 1 but ranks above the king, so aces and kings give 01 before 0D; only
    // in the run from ace to five does the five lead. Side cards are left out: a pair of aces with
    // king, seven and five is just 0x0201. With two threes the lower one serves as the pair, and
    // with two spare pairs the higher one is taken, so nines with fours and queens give 09 0C.
    const Case cases[] = {
        {"two kings alone", {C(13), D(13)}, 0x020D000000000000},
        {"two hole cards", {C(13), D(7)}, 0x0100000000000000},
        {"royal flush of hearts", {H(1), H(13), H(12), H(11), H(10), C(2), D(3)}, 0x0A01000000000400},
        {"royal flush of clubs", {C(1), C(13), C(12), C(11), C(10), H(2), D(3)}, 0x0A01000000000100},
        {"royal flush of diamonds", {D(1), D(13), D(12), D(11), D(10), C(2), S(3)}, 0x0A01000000000200},
        {"royal flush of spades", {S(1), S(13), S(12), S(11), S(10), C(2), D(3)}, 0x0A01000000000300},
        // Ten to king of hearts with an eight: a flush, no royal flush.
        {"no ace, no royal", {H(10), H(11), H(12), H(13), C(8)}, 0x0100000000000000},
        {"no ace of hearts", {H(10), H(11), H(12), H(13), C(8), H(2), S(1)}, 0x060D0C0B0A020400},
        {"nine to king of spades", {S(9), S(10), S(11), S(12), S(13), H(1), D(2)}, 0x090D000000000300},
        {"ace to five of clubs", {C(1), C(2), C(3), C(4), C(5), H(9), D(13)}, 0x0905000000000100},
        {"six-high straight flush over the wheel", {D(1), D(2), D(3), D(4), D(5), D(6), H(13)}, 0x0906000000000200},
        {"ten to ace mixed", {S(1), H(13), C(12), D(11), H(10), C(2), D(3)}, 0x0501000000000000},
        {"ace to five mixed", {S(1), H(2), C(3), D(4), H(5), C(9), D(13)}, 0x0505000000000000},
        {"two to six mixed", {S(1), H(2), C(3), D(4), H(5), C(6), D(13)}, 0x0506000000000000},
        {"aces and kings", {C(1), D(1), S(13), H(13), C(5), D(7), S(9)}, 0x03010D0000000000},
        {"three pairs", {C(9), D(9), S(4), H(4), C(12), D(12), S(2)}, 0x030C090000000000},
        {"two threes", {C(9), D(9), S(9), H(4), C(4), D(4), S(2)}, 0x0709040000000000},
        {"three and two pairs", {C(9), D(9), S(9), H(4), C(4), D(12), S(12)}, 0x07090C0000000000},
        {"three aces and kings", {C(1), D(1), S(1), H(13), C(13)}, 0x07010D0000000000},
        {"four sevens", {C(7), D(7), S(7), H(7), C(1), D(1), S(1)}, 0x0807000000000000},
        {"four of four cards", {C(3), D(3), S(3), H(3)}, 0x0803000000000000},
        {"three of three cards", {C(3), D(3), S(3)}, 0x0403000000000000},
        {"three aces", {C(1), D(1), S(1), H(13), C(5), D(8)}, 0x0401000000000000},
        {"two pairs of four cards", {C(3), D(3), S(1), H(1)}, 0x0301030000000000},
        {"pair of aces", {C(1), D(1), S(13), H(7), C(5)}, 0x0201000000000000},
        {"flush, aces first", {H(1), H(13), H(9), H(5), H(2), C(1), D(7)}, 0x06010D0905020400},
        {"flush, aces swapped", {C(1), H(13), H(9), H(5), H(2), H(1), D(7)}, 0x06010D0905020400},
        {"six hearts", {H(1), H(13), H(9), H(5), H(2), H(11), D(7)}, 0x06010D0B09050400},
        {"six hearts, no ace", {H(3), H(13), H(9), H(5), H(2), H(11), D(7)}, 0x060D0B0905030400},
        {"flush over a straight", {S(2), S(4), S(5), S(6), S(9), H(3), D(3)}, 0x0609060504020300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Code(c.cards), c.code) << c.what << " gives " << std::hex << Code(c.cards);
        // The same written codes also check the reference, on which the seeded test below relies.
        EXPECT_EQ(TexasHandReference::Code(c.cards), c.code) << c.what << " (reference)";
    }
}

// A refused hand gives 0, which no real hand can have, since the type byte starts at 1.
TEST(TexasCardTypeEncodeTest, BadHandsGiveNoCode) {
    struct Case {
        std::vector<int32_t> cards;
        const char* logged;
    };
    // The bad values have rank 14, suit 0 and suit 5 in turn; the last hand is one card over the
    // limit of seven.
    const Case cases[] = {
        {{C(1), C(1)}, "comes twice"},
        {{C(1), 0x4E}, "is not a card"},
        {{C(1), 0x01}, "is not a card"},
        {{C(1), 0x5D}, "is not a card"},
        {{C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8)}, "8 cards"},
    };
    for (const Case& c : cases) {
        // A new capture for each hand, so an error logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(Code(c.cards), 0u) << c.logged;
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << c.logged;
    }
}

TEST(TexasCardTypeEncodeTest, EveryFiveCardHandCountedByType) {
    // One slot for each type from 1 to 10, plus slot 0 for hands without a code, which must stay
    // at zero.
    std::array<int64_t, 11> counts{};
    std::array<int32_t, 5> hand{};
    // Each loop starts one past the card before it, so every set of five comes up exactly once:
    // 2,598,960 hands.
    for (int32_t a = 0; a < 52; ++a) {
        hand[0] = TexasConstData::CardValue(a);
        for (int32_t b = a + 1; b < 52; ++b) {
            hand[1] = TexasConstData::CardValue(b);
            for (int32_t c = b + 1; c < 52; ++c) {
                hand[2] = TexasConstData::CardValue(c);
                for (int32_t d = c + 1; d < 52; ++d) {
                    hand[3] = TexasConstData::CardValue(d);
                    for (int32_t e = d + 1; e < 52; ++e) {
                        hand[4] = TexasConstData::CardValue(e);
                        // The type sits from bit 56 up, and its values up to 10 fit in the four
                        // bits kept here.
                        ++counts[(TexasCardTypeEncode::CalcTypes(hand) >> 56) & 15];
                    }
                }
            }
        }
    }
    // These add up to 2,598,960. Ten runs in four suits make 40 straight flushes, 4 of them royal,
    // which leaves 36; the 5,148 one-suit hands less those 40 leave 5,108 flushes; four of a kind
    // is 13 ranks times 48 side cards, 624.
    const std::array<int64_t, 11> want = {0,      1302540, 1098240, 123552, 54912, 10200,
                                          5108,   3744,    624,     36,     4};
    EXPECT_EQ(counts, want);
}

// Seeded hands of every size against the reference; the cards that form the
// type are cards of the hand and make the same code on their own. Besides the
// whole deck, hands come from a deck of six ranks (fours and full houses) and
// from one of two suits (flushes and straight flushes).
TEST(TexasCardTypeEncodeTest, SeededHandsMatchTheReference) {
    // The fixed seed makes a failing round repeatable with the same standard library. The way
    // std::shuffle uses the generator is not laid down, so another library may deal other hands.
    std::mt19937 rng(20261229);
    std::vector<int32_t> decks[3];
    for (int32_t i = 0; i < 52; ++i) {
        const int32_t v = TexasConstData::CardValue(i);
        decks[0].push_back(v);
        // Aces count as rank 1 here, so this deck runs from ace to six and has 24 cards; the
        // two-suit deck has 26.
        if (TexasConstData::RankOf(v) <= 6) decks[1].push_back(v);
        if (TexasConstData::SuitOf(v) >= 3) decks[2].push_back(v);
    }
    // Kept across the rounds, so each call finds the cards of an earlier hand in it and has to
    // replace them.
    std::vector<int32_t> typeCards;
    std::array<int, 11> seen{};
    for (int round = 0; round < 9000; ++round) {
        // The size goes through 2 to 7 and the deck changes every six rounds, so each size meets
        // each deck 500 times in the 9000 rounds.
        const std::size_t n = 2 + static_cast<std::size_t>(round % 6);
        std::vector<int32_t>& deck = decks[(round / 6) % 3];
        std::shuffle(deck.begin(), deck.end(), rng);
        const std::vector<int32_t> hand(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
        const uint64_t code = TexasCardTypeEncode::CalcTypes(hand);
        ASSERT_EQ(code, TexasHandReference::Code(hand)) << "hand " << round << " of " << n;
        const int32_t type = TexasScoreHelper::GetCardsType(code);
        ++seen[static_cast<std::size_t>(type)];
        // From five cards up, a third evaluation, the one in TexasProbablity, must name the same
        // type.
        if (n >= 5) {
            std::vector<GinPokeData> records;
            for (int32_t v : hand) records.push_back(GinPokeData::GetUniqueGinPokeData(v));
            ASSERT_EQ(static_cast<int32_t>(TexasProbablity::Instance().GetAffirmCardsEnum(records)), type)
                << "hand " << round;
        }

        TexasCardTypeEncode::GetTexasTypeCards(hand, code, typeCards);
        if (type == eTexasType::HIGH_CARD) {
            EXPECT_TRUE(typeCards.empty());
            // A high card has no forming cards, so there is nothing left to count or to encode
            // again.
            continue;
        }
        // Indexed by type, from one pair at 2 to the royal flush at 10. Side cards are not
        // counted, hence 2 for a pair and 4 for four of a kind.
        const std::size_t want[] = {0, 0, 2, 4, 3, 5, 5, 5, 4, 5, 5};
        ASSERT_EQ(typeCards.size(), want[type]) << "hand " << round << " type " << type;
        for (std::size_t i = 0; i < typeCards.size(); ++i) {
            EXPECT_NE(std::find(hand.begin(), hand.end(), typeCards[i]), hand.end());
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(typeCards[i], typeCards[j]);
        }
        // The whole code must come back, not just the type. That works because a code holds
        // nothing about side cards.
        ASSERT_EQ(TexasHandReference::Code(typeCards), code) << "hand " << round;
    }
    // If a type never came up, the rounds above would prove nothing about it.
    for (int32_t t = 1; t <= 10; ++t) EXPECT_GT(seen[static_cast<std::size_t>(t)], 0) << t;
}

TEST(TexasCardTypeEncodeTest, TypeCardsInListOrder) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        std::vector<int32_t> typeCards;
    };
    // Groups come largest first and keep the order of the hand: the full house lists its nines,
    // then D(4) and H(4), and drops C(4), which came third. Runs go from the top down, with the
    // ace first above a king and last below a two. Of two tens that fit a straight, the one
    // earlier in the hand is taken.
    const Case cases[] = {
        {"pair", {C(2), H(9), S(13), D(9), C(5)}, {H(9), D(9)}},
        {"full house", {D(4), C(9), H(4), D(9), S(9), C(4), H(13)}, {C(9), D(9), S(9), D(4), H(4)}},
        {"wheel", {S(1), H(2), C(3), D(4), H(5), C(9), D(13)}, {H(5), D(4), C(3), H(2), S(1)}},
        {"ten to ace", {S(1), H(13), C(12), D(11), H(10), C(10), D(3)}, {S(1), H(13), C(12), D(11), H(10)}},
        {"flush", {C(1), H(13), H(9), H(5), H(2), H(1), D(7)}, {H(1), H(13), H(9), H(5), H(2)}},
        {"straight flush", {D(13), S(9), S(10), S(11), S(12), S(13), H(1)}, {S(13), S(12), S(11), S(10), S(9)}},
        {"royal", {H(10), C(1), H(1), H(13), H(12), H(11), D(3)}, {H(1), H(13), H(12), H(11), H(10)}},
        {"high card", {C(2), H(9), S(13), D(8), C(5)}, {}},
    };
    // The stale 99 shows that the list is replaced and not added to.
    std::vector<int32_t> out = {99};
    for (const Case& c : cases) {
        TexasCardTypeEncode::GetTexasTypeCards(c.cards, Code(c.cards), out);
        EXPECT_EQ(out, c.typeCards) << c.what;
    }
    // A code of no known type gives nothing.
    TexasCardTypeEncode::GetTexasTypeCards(std::vector<int32_t>{C(2), D(2)}, 0x0B02000000000000, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace poke::test

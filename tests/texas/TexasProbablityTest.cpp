// The odds calculator: the shares of the flop and turn cases worked by hand,
// seeded flops and turns against the reference's enumeration, the seven-card
// classification with and without royal flushes, and bad input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "client/texas/TexasConstData.h"
#include "client/texas/TexasProbablity.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/texas/TexasHandReference.h"

namespace poke::test {
namespace {

// A card value is the suit in the high four bits and the rank, 1 for the ace to 13 for the king,
// in the low four: S(13) is 0x3D. A rank above 15 would spill into the suit.
constexpr int32_t C(int32_t r) { return 0x10 | r; }
constexpr int32_t D(int32_t r) { return 0x20 | r; }
constexpr int32_t S(int32_t r) { return 0x30 | r; }
constexpr int32_t H(int32_t r) { return 0x40 | r; }

// Keeps the order and any repeated or bad value, so the tests of bad input can pass them through
// to the calculator.
std::vector<GinPokeData> Records(const std::vector<int32_t>& values) {
    std::vector<GinPokeData> out;
    for (int32_t v : values) out.push_back(GinPokeData::GetUniqueGinPokeData(v));
    return out;
}

// Reads the result of the last ToCalc on the shared instance, so the order of calls matters.
float Share(eTexasEnum t) { return TexasProbablity::Instance().GetProbability(t); }

TEST(TexasProbablityTest, FlopAndTurnShares) {
    struct Case {
        const char* what;
        std::vector<int32_t> known;
        int32_t all;
        std::array<float, 11> shares;  // by type, two decimals
    };
    // A flop leaves 47 unseen cards, drawn in both orders: 47 * 46 = 2162. The one ten of spades
    // is in 2 * 46 = 92 of them, or 4.26%. On the turn 46 cards remain, and four tens give 4 / 46
    // = 8.70%. Index 0 of the shares is unused.
    const Case cases[] = {
        // The ten of spades makes a royal flush, counted as a straight flush.
        {"four spades to the ace",
         {S(1), S(13), S(12), S(11), H(2)},
         2162,
         {0, 17.48f, 29.14f, 7.22f, 1.20f, 9.99f, 30.71f, 0, 0, 4.26f, 0}},
        // Only the four tens make the straight.
        {"open straight on the turn",
         {S(1), H(13), C(12), D(11), H(2), C(3)},
         46,
         {0, 52.17f, 39.13f, 0, 0, 8.70f, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Both cases run on the same instance, so the second also shows that the counts of the
        // first are cleared.
        TexasProbablity& p = TexasProbablity::Instance();
        p.ToCalc(Records(c.known));
        EXPECT_EQ(p._all, c.all) << c.what;
        float sum = 0;
        for (int32_t t = 1; t <= 10; ++t) {
            const float got = Share(static_cast<eTexasEnum>(t));
            sum += got;
            EXPECT_NEAR(got, c.shares[static_cast<std::size_t>(t)], 0.005f) << c.what << " type " << t;
        }
        // Each draw belongs to exactly one type, so the shares must add up to 100; a draw missed
        // or counted twice would show here even within the tolerance of the single shares.
        EXPECT_NEAR(sum, 100.0f, 0.001f) << c.what;
    }
}

// Seeded flops and turns: the counts equal the reference's, which draws the
// flop's pairs in both orders and counts a royal flush as type 9.
TEST(TexasProbablityTest, SeededStreetsMatchTheReference) {
    // The fixed seed repeats the same sequence of numbers in each run, so a failing round can be
    // run again.
    std::mt19937 rng(33);
    std::vector<int32_t> deck;
    for (int32_t i = 0; i < 52; ++i) deck.push_back(TexasConstData::CardValue(i));
    for (int round = 0; round < 12; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Even rounds deal a flop with five known cards, odd ones a turn with six.
        const std::size_t n = round % 2 == 0 ? 5 : 6;
        const std::vector<int32_t> known(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
        const std::array<int64_t, 11> want = TexasHandReference::Odds(known);
        TexasProbablity& p = TexasProbablity::Instance();
        p.ToCalc(Records(known));
        int64_t total = 0;
        for (std::size_t t = 1; t <= 10; ++t) {
            EXPECT_EQ(p._texasProbabilitys[t], want[t]) << "round " << round << " type " << t;
            EXPECT_FLOAT_EQ(p._texasProbabilitysResult[t],
                            static_cast<float>(want[t]) / static_cast<float>(p._all) * 100.0f);
            total += want[t];
        }
        EXPECT_EQ(total, n == 5 ? 2162 : 46);
        EXPECT_EQ(p._all, n == 5 ? 2162 : 46);
        // The outer loop runs over the whole deck for a flop, which has two cards to come, and
        // once for a turn, which has one.
        EXPECT_EQ(p._outloop, n == 5 ? 52 : 1);
    }
}

TEST(TexasProbablityTest, AffirmedTypeOfSevenCards) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        eTexasEnum affirmed;
        eTexasEnum enumerated;  // without royal flushes
    };
    // The two answers differ for the royal flush alone. The "three and three" row makes a full
    // house out of two triples, and in "four" the sevens must win over the full house that the
    // three aces would also make.
    const Case cases[] = {
        {"mixed ten to ace", {S(1), H(13), C(12), D(11), H(10), C(2), D(3)}, eTexasEnum::Straight, eTexasEnum::Straight},
        {"royal of spades", {S(1), S(13), S(12), S(11), S(10), C(2), D(3)}, eTexasEnum::RoyalFlushStraight,
         eTexasEnum::FlushStraight},
        {"wheel flush", {D(1), D(2), D(3), D(4), D(5), C(9), C(9 + 1)}, eTexasEnum::FlushStraight,
         eTexasEnum::FlushStraight},
        {"three and three", {C(9), D(9), S(9), H(4), C(4), D(4), S(2)}, eTexasEnum::FullHouse, eTexasEnum::FullHouse},
        {"four", {C(7), D(7), S(7), H(7), C(1), D(1), S(1)}, eTexasEnum::FourOfAKind, eTexasEnum::FourOfAKind},
        {"five cards, two pairs", {C(7), D(7), S(1), H(1), C(3)}, eTexasEnum::TwoPairs, eTexasEnum::TwoPairs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TexasProbablity::Instance().GetAffirmCardsEnum(Records(c.cards)), c.affirmed) << c.what;
        std::vector<int32_t> indices;
        // The enumeration takes deck indices where the other call takes records, so the values are
        // converted first.
        for (int32_t v : c.cards) indices.push_back(TexasConstData::CardIndex(v));
        EXPECT_EQ(TexasProbablity::GetCardsResultEnum(indices, false), c.enumerated) << c.what;
    }
}

TEST(TexasProbablityTest, BadInputIsLoggedAndCountsNothing) {
    // Drops the shared instance that earlier tests have used. The next one starts uncalculated,
    // with _all at -1, and asking it for a share is an error that returns 0.
    TexasProbablity::StaticRelease();
    {
        LogCapture log;
        EXPECT_EQ(Share(eTexasEnum::Flush), 0.0f);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "the enum is error"));
        EXPECT_EQ(TexasProbablity::Instance()._all, -1);
    }
    struct Case {
        std::vector<int32_t> known;
        const char* logged;
    };
    // Too few cards, too many, a repeated card, and a value that is no card; the last two have a
    // valid count of five, so the count alone cannot reject them.
    const Case cases[] = {
        {{S(1), S(13), S(12), S(11)}, "4 cards"},
        {{S(1), S(13), S(12), S(11), H(2), C(3), C(4)}, "7 cards"},
        {{S(1), S(13), S(12), S(11), S(1)}, "comes twice"},
        {{S(1), S(13), S(12), S(11), 0x00}, "is not a card"},
    };
    for (const Case& c : cases) {
        // A good flop first, so stale shares would show.
        TexasProbablity::Instance().ToCalc(Records({S(1), S(13), S(12), S(11), H(2)}));
        // Opened after the good flop, so the error found belongs to the bad input.
        LogCapture log;
        TexasProbablity::Instance().ToCalc(Records(c.known));
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << c.logged;
        for (int32_t t = 1; t <= 10; ++t) EXPECT_EQ(Share(static_cast<eTexasEnum>(t)), 0.0f) << c.logged;
    }
    // An index outside the deck is logged and left out of the hand.
    LogCapture log;
    // 0, 13 and 26 are one rank in three suits, as each suit takes 13 indices. 52 and -1 lie just
    // outside 0 to 51, hence two errors and a hand of three.
    const std::vector<int32_t> withBad = {0, 13, 26, 52, -1};
    EXPECT_EQ(TexasProbablity::GetCardsResultEnum(withBad, true), eTexasEnum::ThreeOfAKind);
    EXPECT_EQ(log.Count(engine::LogType::Error, "the card is error : "), 2);
}

}  // namespace
}  // namespace poke::test

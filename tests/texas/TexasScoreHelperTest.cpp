// The server hand score readers: the rank bytes, the deciding kickers against
// tied and beaten players, the cards to light for each type, and scores whose
// type or bytes are out of range.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/texas/TexasScoreHelper.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// A card code is the suit in the high digit and the rank in the low one: C(13) is 0x1D. The ace is
// rank 1 here, while the scores below store it as 14 (0x0E).
constexpr int32_t C(int32_t r) { return 0x10 | r; }
constexpr int32_t D(int32_t r) { return 0x20 | r; }
constexpr int32_t S(int32_t r) { return 0x30 | r; }
constexpr int32_t H(int32_t r) { return 0x40 | r; }

using T = TexasScoreHelper;

TEST(TexasScoreHelperTest, ReadsTypeAndRankBytes) {
    // The top byte is the type, 2 for a pair; then come five rank bytes, 14 14 13 10 5, and two
    // bytes that stay zero. GetCard counts the rank bytes from the low end, so index 4 is the
    // first ace and index 0 the five.
    constexpr uint64_t acesKingTenFive = 0x020E0E0D0A050000;
    EXPECT_EQ(T::GetCardsType(acesKingTenFive), 2);
    EXPECT_EQ(T::GetCardsType(0x0A01000000000400), 10);  // a client code reads the same way
    EXPECT_EQ(T::GetCard(acesKingTenFive, 4), 1);
    EXPECT_EQ(T::GetCard(acesKingTenFive, 3), 1);
    EXPECT_EQ(T::GetCard(acesKingTenFive, 2), 13);
    EXPECT_EQ(T::GetCard(acesKingTenFive, 1), 10);
    EXPECT_EQ(T::GetCard(acesKingTenFive, 0), 5);
    // Bytes that are no rank, and places that are no byte, read as no rank.
    EXPECT_EQ(T::GetCard(0x0201FF0F00000000, 4), 0);
    // From index 4 down the bytes are 01, FF, 0F and 00. Even 01 is refused, since an ace is
    // stored as 14 and only read back as 1.
    EXPECT_EQ(T::GetCard(0x0201FF0F00000000, 3), 0);
    EXPECT_EQ(T::GetCard(0x0201FF0F00000000, 2), 0);
    EXPECT_EQ(T::GetCard(0x0201FF0F00000000, 1), 0);
    EXPECT_EQ(T::GetCard(acesKingTenFive, 5), 0);
    EXPECT_EQ(T::GetCard(acesKingTenFive, -1), 0);

    EXPECT_EQ(T::GetTypeVal(acesKingTenFive, 2), 0x020E0E0000000000u);
    // For two pairs three rank bytes stay. The fourth only repeats the third, so 14 14 13 already
    // fixes both pairs and the kicker 5 is cut away.
    EXPECT_EQ(T::GetTypeVal(0x030E0E0D0D050000, 3), 0x030E0E0D00000000u);
    // Types outside the known range give 0 and not a partly masked score.
    EXPECT_EQ(T::GetTypeVal(acesKingTenFive, 0), 0u);
    EXPECT_EQ(T::GetTypeVal(acesKingTenFive, 11), 0u);
    EXPECT_EQ(T::GetTypeVal(acesKingTenFive, 15), 0u);
}

// The result runs from the first kicker to the one that decides. Against 13 9 4 the winner's 13 10
// 5 is settled at the ten, so the king and the ten come back. With several tied players the
// furthest deciding place counts: one loses at the king, the other only at the five, so all three
// kickers are returned.
TEST(TexasScoreHelperTest, SubCardsAreTheDecidingKickers) {
    const std::vector<int32_t> pairOfAces = {C(1), D(1), S(13), H(10), C(5)};
    const std::vector<int32_t> straight = {C(9), D(8), S(7), H(6), C(5)};
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        uint64_t winner;
        std::vector<uint64_t> others;
        std::vector<int32_t> sub;
    };
    const Case cases[] = {
        {"the ten decides", pairOfAces, 0x020E0E0D0A050000, {0x020E0E0D09040000}, {S(13), H(10)}},
        {"the king decides", pairOfAces, 0x020E0E0D0A050000, {0x020E0E0C0A050000}, {S(13)}},
        {"the five decides against one of two", pairOfAces, 0x020E0E0D0A050000,
         {0x020E0E0D0A040000, 0x020E0E0C0B090000},
         {S(13), H(10), C(5)}},
        {"a lower pair ties nothing", pairOfAces, 0x020E0E0D0A050000, {0x020D0D0E0A050000}, {}},
        {"no one beaten", pairOfAces, 0x020E0E0D0A050000, {}, {}},
        {"a straight has no kickers", straight, 0x0509080706050000, {0x0509080706050000}, {}},
        {"four of a kind's one kicker", {C(7), D(7), S(7), H(7), C(13)}, 0x08070707070D0000, {0x08070707070C0000},
         {C(13)}},
        {"a type out of range", pairOfAces, 0x0C0E0E0D0A050000, {0x0C0E0E0D09040000}, {}},
    };
    // Starts with a stale value and is reused by each case, so the cases that expect nothing prove
    // that the output is cleared first.
    std::vector<int32_t> sub = {99};
    for (const Case& c : cases) {
        T::GetSubCards(c.cards, c.winner, c.others, sub);
        EXPECT_EQ(sub, c.sub) << c.what;
    }

    // A kicker whose card is not among the cards is logged and skipped.
    LogCapture log;
    // The score asks for a king, but the cards hold a queen in its place. The king is the one
    // error, and the search still goes on to the ten.
    T::GetSubCards(std::vector<int32_t>{C(1), D(1), S(12), H(10), C(5)}, 0x020E0E0D0A050000,
                   std::vector<uint64_t>{0x020E0E0D09040000}, sub);
    EXPECT_EQ(sub, (std::vector<int32_t>{H(10)}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "寻找不到对应的牌"), 1);
}

TEST(TexasScoreHelperTest, HighLightMarksTheTypeCards) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        uint64_t score;
        std::vector<int32_t> lit;
    };
    // Cards are matched by rank, so their order in the hand doesn't matter and kickers stay dark:
    // the pair of aces lights C(1) and D(1) wherever they lie.
    const Case cases[] = {
        {"high card", {H(1), C(13), D(9), S(5), C(3)}, 0x010E0D0905030000, {H(1)}},
        {"pair of aces", {C(1), S(13), D(1), H(10), C(5)}, 0x020E0E0D0A050000, {C(1), D(1)}},
        {"two pairs", {C(13), C(9), D(13), S(4), H(4)}, 0x030D0D0404090000, {C(13), D(13), S(4), H(4)}},
        {"three of a kind", {C(6), H(12), D(6), S(6), C(2)}, 0x040606060C020000, {C(6), D(6), S(6)}},
        {"four of a kind", {C(13), C(7), D(7), S(7), H(7)}, 0x08070707070D0000, {C(7), D(7), S(7), H(7)}},
        {"full house", {C(9), D(9), S(9), H(4), C(4)}, 0x0709090904040000, {C(9), D(9), S(9), H(4), C(4)}},
        {"straight", {C(9), D(8), S(7), H(6), C(5)}, 0x0509080706050000, {C(9), D(8), S(7), H(6), C(5)}},
        {"type out of range", {C(9), D(8), S(7), H(6), C(5)}, 0x0009080706050000, {}},
    };
    for (const Case& c : cases) {
        std::unordered_map<int32_t, int32_t> lit;
        T::GetHighLight(c.cards, c.score, lit);
        std::unordered_map<int32_t, int32_t> want;
        // Lit cards are keys with the value 1. Comparing whole maps also catches a card that was
        // lit but shouldn't be.
        for (int32_t v : c.lit) want[v] = 1;
        EXPECT_EQ(lit, want) << c.what;
    }

    // A rank of the score with no card left is logged; the others still light.
    LogCapture log;
    std::unordered_map<int32_t, int32_t> lit;
    // The score names two aces but only C(1) is there. It lights once, and the second ace is the
    // single error counted below.
    T::GetHighLight(std::vector<int32_t>{C(1), S(13), H(10), C(5), D(4)}, 0x020E0E0D0A050000, lit);
    EXPECT_EQ(lit, (std::unordered_map<int32_t, int32_t>{{C(1), 1}}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "寻找高亮牌出错"), 1);
}

}  // namespace
}  // namespace poke::test

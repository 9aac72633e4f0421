// The bet-count records and the per-second snapshot as the table reads the wire.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <limits>
#include <vector>

#include "client/redblack/RedBlackTypes.h"
#include "game.pb.h"

namespace poke::test {
namespace {

// An empty flag leaves betflag unset on the message, which is not the same as writing 0. The
// counts go in as given, so a caller can build lists shorter or longer than ten entries.
game::PerPlayerRaiseInfo Wire(const std::string& id, std::vector<int32_t> counts, std::optional<int32_t> flag) {
    game::PerPlayerRaiseInfo w;
    w.set_roleid(id);
    for (int32_t c : counts) w.add_goldlist(c);
    if (flag) w.set_betflag(*flag);
    return w;
}

using Counters = std::array<int32_t, kRBCounterCount>;

// The wire carries ten counts: five for one side, then five for luck. Flag 0 puts the first five
// at indices 0 to 4 and flag 1 at 5 to 9, while 2 and -1 drop them. The last five land at 10 to 14
// whatever the flag says.
TEST(RedBlackRaiseInfo, TheSideCountsGoWhereTheFlagSaysAndLuckAlwaysToLuck) {
    const std::vector<int32_t> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        std::optional<int32_t> flag;
        Counters expected;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10}},
        {1, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10}},
        {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        CustomPerPlayerRaiseInfo info(Wire("p", ten, c.flag));
        EXPECT_EQ(info.roleId, "p");
        EXPECT_EQ(info.goldList, c.expected) << "betflag " << c.flag.value_or(-99);
    }
}

// With flag 1 the three counts 4, 5, 6 fill indices 5 to 7, and the seven missing ones read as 0.
// In the long list the two 99s stand at wire positions 11 and 12, so they would show up if reading
// went past ten.
TEST(RedBlackRaiseInfo, AShortListReadsZerosAndALongOneIsCutAtTen) {
    CustomPerPlayerRaiseInfo shortList(Wire("p", {4, 5, 6}, 1));
    EXPECT_EQ(shortList.goldList, (Counters{0, 0, 0, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0}));
    CustomPerPlayerRaiseInfo longList(Wire("p", {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 99, 99}, 0));
    EXPECT_EQ(longList.goldList, (Counters{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2}));
}

TEST(RedBlackRaiseInfo, GoldSumsPerAreaAndInTotalAndClampInsteadOfWrapping) {
    const RBChipValues chips = {10, 50, 100, 500, 1000};
    CustomPerPlayerRaiseInfo info;
    // An index is area * 5 + chip. Index 0 is area 0: 3 * 10 = 30. Index 9 is area 1, chip 4: 1 *
    // 1000. Index 11 is area 2, chip 1: 2 * 50 = 100. Together that makes 1130.
    info.goldList = {3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0};
    EXPECT_EQ(info.GetAreaCoinNumber(0, chips), 30);
    EXPECT_EQ(info.GetAreaCoinNumber(1, chips), 1000);
    EXPECT_EQ(info.GetAreaCoinNumber(2, chips), 100);
    EXPECT_EQ(info.GetTotalBetNumber(chips), 1130);
    // Areas outside 0 to 2 are worth 0 rather than reading past the array.
    EXPECT_EQ(info.GetAreaCoinNumber(3, chips), 0);
    EXPECT_EQ(info.GetAreaCoinNumber(-1, chips), 0);

    CustomPerPlayerRaiseInfo huge;
    // A single product here is 2,000,000 * 2,000,000 = 4 * 10^12, far above the int32_t maximum of
    // about 2.1 * 10^9, so the sum has to be built in a wider type before it is clamped. The
    // negative fill does the same for the lower bound.
    huge.goldList.fill(2'000'000);
    const RBChipValues big = {2'000'000, 2'000'000, 2'000'000, 2'000'000, 2'000'000};
    EXPECT_EQ(huge.GetAreaCoinNumber(0, big), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(huge.GetTotalBetNumber(big), std::numeric_limits<int32_t>::max());
    huge.goldList.fill(-2'000'000);
    EXPECT_EQ(huge.GetTotalBetNumber(big), std::numeric_limits<int32_t>::min());
}

TEST(RedBlackRaiseInfo, AdditionChangesAndAnswersTheLeftRecord) {
    CustomPerPlayerRaiseInfo a, b;
    a.goldList[0] = 1;
    a.goldList[14] = std::numeric_limits<int32_t>::max();
    b.goldList[0] = 2;
    b.goldList[14] = 5;
    // This operator+ works like +=: it writes the sums into a and returns a reference to it,
    // leaving b alone. Each count is clamped too, so the maximum plus 5 stays at the maximum.
    CustomPerPlayerRaiseInfo& sum = a + b;
    EXPECT_EQ(&sum, &a);
    EXPECT_EQ(a.goldList[0], 3);
    EXPECT_EQ(a.goldList[14], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(b.goldList[0], 2);
}

// Entry i bets i + 1 on blue's first chip and 1 on the first luck chip, so the seventh entry reads
// 7 at index 0 and 1 at index 10. The area totals start at 10, 20 and 30 to make a mixed-up area
// visible.
game::TotalInfoPerSecond Second(int32_t entries, const std::string& seventh) {
    game::TotalInfoPerSecond s;
    for (int32_t i = 0; i < entries; ++i)
        *s.add_richmanlist() = Wire(i == 6 ? seventh : "p" + std::to_string(i), {i + 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 0);
    for (int32_t i = 0; i < 5; ++i) {
        s.add_blackareadgoldlist(10 + i);
        s.add_redareadgoldlist(20 + i);
    }
    // One luck total instead of five: the other four must read as 0.
    s.add_luckyareadgoldlist(30);
    return s;
}

TEST(RedBlackSecond, EveryHeadSlotHasARecordAndTheEighthHoldsTheTableTotals) {
    CustomTotalInfoPerSecond snap(Second(7, "me"), "me");
    ASSERT_EQ(snap.richmanList.size(), 8u);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(snap.richmanList[i].goldList[0], i + 1) << "slot " << i;
    EXPECT_EQ(snap.richmanList[6].roleId, "me");
    EXPECT_EQ(snap.richmanList[6].goldList[0], 7);
    const CustomPerPlayerRaiseInfo& other = snap.richmanList[7];
    EXPECT_EQ(other.roleId, "other");
    EXPECT_EQ(other.goldList, (Counters{10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30, 0, 0, 0, 0}));
}

TEST(RedBlackSecond, ListsOfOtherLengthsAndAForeignSeventhEntry) {
    struct Case {
        const char* what;
        int32_t entries;
        const char* seventh;
        int32_t ownBlueChip0;
    } cases[] = {
        {"a seventh entry of another id counts nothing", 7, "someone", 0},
        {"entries past the seventh are dropped", 9, "me", 7},
        {"missing entries are empty records", 3, "me", 0},
    };
    // With nine entries, p7 and p8 are dropped, so slot 7 still holds the "other" totals and not
    // p7's bets. Slot 6 counts only when the seventh entry carries the own id.
    for (const Case& c : cases) {
        CustomTotalInfoPerSecond snap(Second(c.entries, c.seventh), "me");
        ASSERT_EQ(snap.richmanList.size(), 8u) << c.what;
        EXPECT_EQ(snap.richmanList[6].goldList[0], c.ownBlueChip0) << c.what;
        EXPECT_EQ(snap.richmanList[6].goldList[10], c.ownBlueChip0 ? 1 : 0) << c.what;
        EXPECT_EQ(snap.richmanList[7].roleId, "other") << c.what;
    }
    CustomTotalInfoPerSecond shortOne(Second(3, "me"), "me");
    EXPECT_EQ(shortOne.richmanList[4].roleId, "");
    EXPECT_EQ(shortOne.richmanList[4].goldList, Counters{});
}

}  // namespace
}  // namespace poke::test

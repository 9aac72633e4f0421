/*
 * Checks how NGroup divides a hand into typed index spans, leaving the cards where they are.
 * Expected and actual spans are both turned into text by Show and compared as strings. Most tests
 * go through the shared Instance, and a ScopedJoker fixes the wild rank while a hand is parsed and
 * searched. The last test advances the same search step by step and expects the result of the
 * direct call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/NGroup.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Cards;
using test::ScopedJoker;

// Type, bounds and order all enter the text, so a difference in any of them fails: {0, 3, 5}
// becomes (0 3..5).
std::string Show(const std::vector<NGroupData>& spans) {
    std::string s;
    for (const auto& g : spans)
        s += "(" + std::to_string(g.mSeqType) + " " + std::to_string(g.lIdx) + ".." + std::to_string(g.rIdx) + ")";
    return s;
}

// In the expected spans this is only ever OR-ed onto a pure run or a group of identical cards.
constexpr int kStay = eNGroupType::ePureStay;
constexpr int kPureRun = eNGroupType::ePureRun;
constexpr int kRun = eNGroupType::eRun;
constexpr int kSet = eNGroupType::eSet;

struct HandCase {
    const char* name;
    const char* hand;
    int joker;
    // Both bounds are inclusive, and the spans cover the hand from first to last card without
    // gaps. Type 0 marks cards left ungrouped.
    std::vector<NGroupData> spans;
};

// In the second case, pinning 7C 8C 9C TC leaves 8D 9D TD X1 QD before it and 5C X1 7C' 8C' after
// it. Each is a run with one joker, so all 13 cards are grouped.
TEST(NGroupTest, GroupsHandsWithoutMovingCards) {
    const HandCase cases[] = {
        {"long pure run is cut after three cards",
         "5S 6S 7S 8S 9S TS JS 2H 2D 2C 4C 4H KD",
         0,
         {{kPureRun | kStay, 0, 2}, {kPureRun | kStay, 3, 6}, {kSet, 7, 9}, {0, 10, 12}}},
        {"second pure candidate groups every card",
         "8D 9D TD X1 QD 7C 8C 9C TC 5C X1 7C' 8C'",
         0,
         {{kRun, 0, 4}, {kPureRun | kStay, 5, 8}, {kRun, 9, 12}}},
        {"a run borrows back the jokers a set took",
         "AS 2S 3S KS QS JS 4H 4D 4C X1 X1 X1 8C",
         0,
         {{kPureRun | kStay, 0, 2}, {kPureRun, 3, 5}, {kSet, 6, 8}, {kRun, 9, 12}}},
        {"no pure candidate: one greedy pass",
         "5S X1 7S 9H 9D X2 KC",
         0,
         {{kRun, 0, 2}, {kSet, 3, 5}, {0, 6, 6}}},
        {"equal leftovers: the earlier candidate wins",
         "9C KD 5H 5H' 5H'' X1 X1 X2",
         0,
         {{0, 0, 1}, {eNGroupType::ePureSame | kStay, 2, 4}, {eNGroupType::ePureJoker, 5, 7}}},
        {"six-card pure run becomes 3 + 3",
         "3H 4H 5H 6H 7H 8H 2C 9D KS",
         0,
         {{kPureRun | kStay, 0, 2}, {kPureRun | kStay, 3, 5}, {0, 6, 8}}},
        {"six-card impure run is not cut", "3H 4H X1 6H 7H X2 2C 9D KS", 0, {{kRun, 0, 5}, {0, 6, 8}}},
        {"nine-card pure run gives 3 + 6",
         "AS 2S 3S 4S 5S 6S 7S 8S 9S 5C 9D KH QD",
         0,
         {{kPureRun | kStay, 0, 2}, {kPureRun | kStay, 3, 8}, {0, 9, 12}}},
        {"wild joker in its own place keeps a run pure",
         "4H 5H 6H 9C 9D 5S 2C",
         5,
         {{kPureRun | kStay, 0, 2}, {kSet, 3, 5}, {0, 6, 6}}},
        {"ace high and ace low",
         "QS KS AS 9D AH 2H 3H",
         0,
         {{kPureRun | kStay, 0, 2}, {0, 3, 3}, {kPureRun, 4, 6}}},
        {"a pinned three-card run lends nothing",
         "QS KS AS 2S 3S 9D",
         0,
         {{kPureRun | kStay, 0, 2}, {0, 3, 5}}},
        {"single card", "7C", 0, {{0, 0, 0}}},
    };
    for (const auto& c : cases) {
        // Made anew for each case and alive until the end of the iteration, so parsing and search
        // use the same wild rank.
        ScopedJoker joker(c.joker);
        std::vector<NGroupData> result;
        NGroup::Instance().NewSrategyWithSplit(Cards(c.hand), result);
        EXPECT_EQ(Show(result), Show(c.spans)) << c.name;
    }
}

TEST(NGroupTest, EmptyHandGivesNoSpans) {
    // Starts with a leftover span to show that the search clears its output even for an empty
    // hand.
    std::vector<NGroupData> result{{2, 0, 3}};
    NGroup::Instance().NewSrategyWithSplit({}, result);
    EXPECT_TRUE(result.empty());
}

// Six cards is the shortest length that is cut: 2..7 becomes 2..4 and 5..7, while the five cards
// of 2..6 stay whole.
TEST(NGroupTest, SplitGroupCutsOnlyLongPureNonSets) {
    struct Case {
        NGroupData in;
        std::vector<NGroupData> out;
    };
    const Case cases[] = {
        {{kPureRun, 2, 7}, {{kPureRun, 2, 4}, {kPureRun, 5, 7}}},
        {{kPureRun, 2, 6}, {{kPureRun, 2, 6}}},
        {{kRun, 0, 8}, {{kRun, 0, 8}}},
        {{kSet | eNGroupType::ePureSame, 0, 6}, {{kSet | eNGroupType::ePureSame, 0, 6}}},
        {{0, 0, 9}, {{0, 0, 9}}},
    };
    for (const auto& c : cases) {
        std::vector<NGroupData> out;
        NGroup::SplitGroup(c.in, out);
        EXPECT_EQ(Show(out), Show(c.out));
    }
}

// Other tests may already have used the shared instance, so agreement with a newly built object
// shows that earlier searches leave no mark on the result.
TEST(NGroupTest, SeparateSearchObjectsGiveTheSameResult) {
    ScopedJoker joker(0);
    const auto hand = Cards("8D 9D TD X1 QD 7C 8C 9C TC 5C X1 7C' 8C'");
    auto own = NGroup::Builder::Build();
    std::vector<NGroupData> a, b;
    own->NewSrategyWithSplit(hand, a);
    NGroup::Instance().NewSrategyWithSplit(hand, b);
    EXPECT_EQ(Show(a), Show(b));
}

// 2C and KD start no group and become one-card spans. Once 5S 6S 7S is taken as 1..3, the next
// anchor is index 4.
TEST(NGroupTest, PreStrategyTakesTheFirstProposalPerAnchor) {
    ScopedJoker joker(0);
    const auto spans = NGroup::Instance().PreStrategy(Cards("2C 5S 6S 7S 9H 9D 9C KD"));
    EXPECT_EQ(Show(spans), Show({{0, 0, 0}, {kPureRun, 1, 3}, {kSet, 4, 6}, {0, 7, 7}}));
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// Another hand is searched on the shared instance between steps, so the frame object has to keep
// its own progress.
TEST(NGroupTest, FrameSearchMatchesTheSearchAndIgnoresSearchesInBetween) {
    ScopedJoker joker(0);
    const auto hand = Cards("8D 9D TD X1 QD 7C 8C 9C TC 5C X1 7C' 8C'");
    std::vector<NGroupData> direct;
    NGroup::Instance().NewStrategy(hand, direct);
    auto frames = NGroup::FramecalNewStrategy(hand);
    int steps = 0;
    // Step returns true on the call that finishes, so that third call is not counted in steps.
    while (!frames->Step()) {
        ++steps;
        std::vector<NGroupData> other;
        NGroup::Instance().NewStrategy(Cards("AS 2S 3S 9H"), other);
    }
    EXPECT_EQ(steps, 2);  // candidates, first pass; the second pass groups every card and finishes
    EXPECT_EQ(Show(frames->Result()), Show(direct));
    // Stepping again after the end still reports that the search is finished.
    EXPECT_TRUE(frames->Step());
}

}  // namespace
}  // namespace poke

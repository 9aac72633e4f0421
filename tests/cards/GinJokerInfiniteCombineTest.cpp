/*
 * Cuts whole hands into groups with GinJokerInfinite and compares the printed groups with expected
 * text. NewRuleCombine cuts a hand where its cards already lie, while CombineCards moves cards
 * between groups and takes the previous grouping as a second input. GinCards called without a rank
 * gives its records the current default joker rank, so a test has to set the rank before it builds
 * the hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::GinCards;
using test::ScopedJoker;
using test::Text;

std::string Show(const std::vector<GinPokeList>& groups) {
    std::string s;
    for (const auto& g : groups) s += (s.empty() ? "" : " | ") + Text(g);
    return s;
}

struct OrderCase {
    const char* hand;
    int joker;
    const char* groups;
};

TEST(GinJokerInfiniteOrderTest, CutsTheHandInItsOwnOrder) {
    const OrderCase cases[] = {
        {"5S 6S 7S 9H 9D 9C KS", 0, "5S 6S 7S | 9H 9D 9C | KS"},
        {"4H X1 6H 2C", 0, "4H X1 6H | 2C"},
        {"QD KD AD 2D", 0, "QD KD AD | 2D"},
        {"8C 8C' 8C'' 3S", 0, "8C 8C' 8C'' | 3S"},
        {"X1 X1 5S 6S 7S", 0, "X1 X1 5S 6S 7S"},    // free jokers join the run below it
        {"X1 AS 2S 3S", 0, "X1 | AS 2S 3S"},        // no rank below an ace
        {"JS QS KS AS 2S", 0, "JS QS KS AS | 2S"},  // nothing after an ace played high
        {"KS AS 9D", 0, "KS | AS | 9D"},            // K-A needs a queen or a joker before it
        {"X1 KS AS 3C", 0, "X1 KS AS | 3C"},
        {"4H 5C 6H", 5, "4H 5C 6H"},  // a wild joker fills the gap
        {"X1 X2 X1", 0, "X1 X2 X1"},  // no normal card: one group
        {"7C", 0, "7C"},
    };
    GinJokerInfinite rules;
    for (const auto& c : cases) {
        // Built afresh for each row and ahead of GinCards, since the records take the wild rank at
        // the moment they are made.
        ScopedJoker joker(c.joker);
        const auto groups = rules.NewRuleCombine(GinCards(c.hand), {});
        ASSERT_TRUE(groups.has_value()) << c.hand;
        EXPECT_EQ(Show(*groups), c.groups) << c.hand;
    }
}

TEST(GinJokerInfiniteOrderTest, OversizedHandKeepsEveryCard) {
    ScopedJoker joker(0);
    test::LogCapture log;
    GinJokerInfinite rules;
    const auto hand = GinCards("2C 9H 4S JD 6C KH 8S 3D TC 5H QS 7D AC 9S 4D");
    const auto groups = rules.NewRuleCombine(hand, {});
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(groups->size(), 15u);
    GinPokeList joined;
    for (const auto& g : *groups) joined.insert(joined.end(), g.begin(), g.end());
    EXPECT_EQ(Text(joined), Text(hand));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GinJokerInfiniteOrderTest, ResultsOutliveTheNextCall) {
    ScopedJoker joker(0);
    GinJokerInfinite rules;
    const auto first = rules.NewRuleCombine(GinCards("5S 6S 7S 2C"), {});
    // This call reuses the same rules object, so a first result that pointed into its working
    // storage would no longer read 5S 6S 7S below.
    rules.NewRuleCombine(GinCards("9H 9D 9C"), {});
    EXPECT_EQ(Show(*first), "5S 6S 7S | 2C");
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

struct SuitCase {
    const char* hand;
    const char* groups;
};

TEST(GinJokerInfiniteSuitsTest, RegroupsByPureRunsRunsSetsThenTheRest) {
    const SuitCase cases[] = {
        // no joker: the rest reads hearts, spades, diamonds, clubs, each from low to high
        {"5S 6S 7S 9H TH JH 2D 2C 2H KC 4D 8C QS", "5S 6S 7S | 9H TH JH | 2H 2D 2C | QS 4D 8C KC"},
        {"5S 6S X1 9H 9D 9C", "X1 5S 6S | 9H 9D 9C"},
        {"5S 6S 7S 9H 9D 9C X1", "5S 6S 7S | X1 9H 9D 9C"},  // a left joker joins the set
    };
    // Cards that would break the group they are offered to stay in the rest.
    const struct {
        // In the first row rank 3 is wild, so 3H' stands for the king in JS QS' 3H' AS'. In the
        // second row the wild 5S joins 2H and AH as a three, and X2 fills the 3 between 2H' and
        // 4H'.
        const char* hand;
        int joker;
        const char* groups;
    } guarded[] = {
        {"9S' 3H' 8D' 6S' JS 2H QS 4C TC QS' 7H 5D' AS'", 3,
         "JS QS' 3H' AS' | 2H 7H 6S' 9S' QS 5D' 8D' 4C TC"},
        {"QS' 2H 8S' JD TS 4H' 5S 2D' 6S AH 3S' X2 2H' AH'", 5,
         "2H' X2 4H' | 5S 2H AH | AH' 3S' 6S 8S' TS QS' 2D' JD"},
    };
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    test::LogCapture log;
    for (const auto& c : cases) {
        const auto hand = GinCards(c.hand);
        // The previous grouping is the hand as one group. Its card count has to match the hand, or
        // CombineCards hands it back instead of regrouping.
        const auto groups = rules.CombineCards(hand, {hand});
        ASSERT_TRUE(groups.has_value());
        EXPECT_EQ(Show(*groups), c.groups) << c.hand;
    }
    for (const auto& c : guarded) {
        GinPokeData::SetDefalutJokerV(c.joker);
        const auto hand = GinCards(c.hand);
        const auto groups = rules.CombineCards(hand, {hand});
        EXPECT_EQ(Show(*groups), c.groups) << c.hand;
    }
    EXPECT_TRUE(log.Errors().empty());
}

// Results read from high to low. With false, one ace leads above the king and the second goes
// last; with true, the single ace goes last. Repeated cards wait until the first line of ranks
// ends, so 7 6 5 comes before the second 7 6.
TEST(GinJokerInfiniteSuitsTest, SuitSortPlaysAnAceHighAndASecondLow) {
    GinJokerInfinite rules;
    auto twoAces = GinCards("KS 5S AS AS'");
    rules.SortList(twoAces, false);
    EXPECT_EQ(Text(twoAces), "AS' KS 5S AS");
    auto repeats = GinCards("7S 7S' 6S 6S' 5S");
    rules.SortList(repeats, false);
    EXPECT_EQ(Text(repeats), "7S' 6S' 5S 7S 6S");
    auto plain = GinCards("5S AS KS");
    rules.SortList(plain, true);
    EXPECT_EQ(Text(plain), "KS 5S AS");
}

TEST(GinJokerInfiniteSuitsTest, MismatchedPreviousGroupingIsHandedBack) {
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    test::LogCapture log;
    const auto hand = GinCards("5S 6S 7S 9H");
    const std::vector<GinPokeList> previous = {GinCards("5S 6S 7S")};
    const auto groups = rules.CombineCards(hand, previous);
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(Show(*groups), "5S 6S 7S");
    // The two counts are logged before the message: 3 cards in the previous grouping against 4 in
    // the hand.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"3", "4", "数据数量错误错误"}));
    // Cleared so that the last error read below can only come from the call with the empty hand.
    log.Clear();
    EXPECT_EQ(Show(*rules.CombineCards({}, previous)), "5S 6S 7S");
    EXPECT_EQ(log.Errors().back(), "报错返回原list");
}

}  // namespace
}  // namespace poke

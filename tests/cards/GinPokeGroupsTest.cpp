/*
 * Checks the verdicts on a grouped hand: deadwood, gin, knock, and which card leaves on a declare.
 * GinPokeGroups takes its groups through SetGroupData, as index spans, as card lists with type
 * flags or as messages, and CalcResult then has to run before the result fields are read. Spans
 * and flags are taken at their word, while a group given as a message or without flags is judged
 * by the rules of the live game, which is why the fixture holds a FakeGin13Game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/GinPokeGroups.h"
#include "client/cards/NGroup.h"
#include "tests/cards/Gin13FakeGame.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::GinCards;
using test::ScopedJoker;
using test::Text;

// The controller's path: the grouping search's spans, then the evaluation.
struct Evaluated {
    int invalidNum;
    bool gin, knock;
    int discard, willThrow;
};

// values and cards must list the hand in the same order, because the spans found in one are used
// as index pairs into the other.
Evaluated Evaluate(GinPokeGroups& groups, const std::string& hand, bool escape = false) {
    const auto cards = GinCards(hand);
    std::vector<int32_t> values;
    for (const auto& c : cards) values.push_back(c.mValue);
    std::vector<NGroupData> spans;
    NGroup::Instance().NewSrategyWithSplit(values, spans);
    groups.SetGroupData(cards, spans, 0, escape);
    groups.CalcResult();
    return {groups.mInvalidNum, groups.mCanGin, groups.mCanKike, groups.mDeclareDiscardCard, groups.GetWillThrowCard()};
}

class GinPokeGroupsTest : public ::testing::Test {
protected:
    // Declared before mGame, so the wild rank is set before the game is built.
    ScopedJoker mJoker{0};
    test::FakeGin13Game mGame;
};

// Gin is judged after the declared card leaves, a knock before it. With the limit at 0, the first
// hand has 7 points from 7C: dropping it leaves 0 and gin, but 7 is over the limit, so no knock.
// An escape counts all 14 cards, 98 points with aces at 10, capped at 80. AS X1 9C 5D KH 3C 7D is
// 10 + 0 + 9 + 5 + 10 + 3 + 7 = 44.
TEST_F(GinPokeGroupsTest, DeclareDeadwoodGinAndKnock) {
    struct Case {
        const char* name;
        const char* hand;
        bool escape;
        Evaluated want;
    };
    const Case cases[] = {
        {"one loose 7 among 14: declared away, gin",
         "AS 2S 3S 4S 4H 5H 6H 9C 9D 9H JC JD JS 7C",
         false,
         {0, true, false, Card("7C"), Card("7C")}},
        {"13 cards all grouped: gin and knock",
         "AS 2S 3S 4S 4H 5H 6H 9C 9D 9H JC JD JS",
         false,
         {0, true, true, -1, -1}},
        {"escape counts the whole hand, capped",
         "AS 2S 3S 4S 4H 5H 6H 9C 9D 9H JC JD JS 7C",
         true,
         {80, false, false, Card("7C"), Card("7C")}},
        {"no pure run: every card counts, capped at 80",
         "KS QD JC TH 9S KD QC JH TS 9D KC QH 5S",
         false,
         {80, false, false, -1, -1}},
        {"no pure run, under the cap: aces 10, jokers 0",
         "AS X1 9C 5D KH 3C 7D",
         false,
         {44, false, false, -1, -1}},
    };
    for (const auto& c : cases) {
        GinPokeGroups groups(true, 0);
        const Evaluated got = Evaluate(groups, c.hand, c.escape);
        EXPECT_EQ(got.invalidNum, c.want.invalidNum) << c.name;
        EXPECT_EQ(got.gin, c.want.gin) << c.name;
        EXPECT_EQ(got.knock, c.want.knock) << c.name;
        EXPECT_EQ(got.discard, c.want.discard) << c.name;
        EXPECT_EQ(got.willThrow, c.want.willThrow) << c.name;
    }
}

TEST_F(GinPokeGroupsTest, KnockComparesDeadwoodBeforeTheDiscard) {
    // Deadwood 7 + 5 = 12; knock limit 12; the 7 leaves on declare.
    GinPokeGroups groups(false, 12);
    const Evaluated got = Evaluate(groups, "AS 2S 3S 4H 5H 6H 9C 9D 9H JC JD JS 7C 5D");
    EXPECT_FALSE(got.gin);
    EXPECT_TRUE(got.knock);
    EXPECT_EQ(got.discard, Card("7C"));
    // The deadwood reported is what remains once 7C has left: 12 - 7.
    EXPECT_EQ(got.invalidNum, 5);
}

struct Built {
    std::vector<GinPokeList> lists;
    std::vector<int32_t> types;
};

// Lists and types are matched by index. Writing the flags by hand bypasses both the search and the
// rules, so a test can describe groups that neither would produce.
Built Groups(std::initializer_list<std::pair<const char*, int>> groups) {
    Built b;
    for (auto [hand, type] : groups) {
        b.lists.push_back(GinCards(hand));
        b.types.push_back(type);
    }
    return b;
}

constexpr int kPure = eNGroupType::ePureRun;
constexpr int kRun = eNGroupType::eRun;
constexpr int kSet = eNGroupType::eSet;

// With the first constructor argument true, a declare needs one loose card standing alone, a group
// of four or more and two runs. Each failing row misses one of these: the last has a group of four
// but only one run. The passing row has just eleven cards, so the check does not ask for a full
// hand.
TEST_F(GinPokeGroupsTest, LooseCardConditionForNormalGin) {
    struct Case {
        const char* name;
        Built b;
        bool canDeclare;
    };
    const Case cases[] = {
        {"one loose card", Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H 7H", kPure}, {"9C 9D 9H", kSet}, {"KD", 0}}), true},
        {"a two-card loose group",
         Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H 7H", kPure}, {"9C 9D 9H", kSet}, {"KD 7C", 0}}), false},
        {"two loose singles",
         Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H 7H", kPure}, {"9C 9D 9H", kSet}, {"KD", 0}, {"7C", 0}}), false},
        {"no group of four", Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H", kPure}, {"9C 9D 9H", kSet}, {"KD", 0}}), false},
        {"one run only", Groups({{"AS 2S 3S 4S", kPure}, {"9C 9D 9H", kSet}, {"KD", 0}}), false},
    };
    for (const auto& c : cases) {
        GinPokeGroups groups(true, 0);
        groups.SetGroupData(c.b.lists, c.b.types, 0, false);
        EXPECT_EQ(groups.CanCalcDeclare(), c.canDeclare) << c.name;
    }
    // With the first argument false, KD and 7C may be loose together, so the row refused above now
    // passes.
    GinPokeGroups plain(false, 0);
    plain.SetGroupData(cases[1].b.lists, cases[1].b.types, 0, false);
    EXPECT_TRUE(plain.CanCalcDeclare());
}

// The answer comes from the type flags: a run gives up its joker, whether it lies first or last,
// and a pure run or a set gives up its first card. The rules' own Calc names the top card of a
// pure run instead.
TEST_F(GinPokeGroupsTest, RemovableCardFromTypeFlags) {
    struct Case {
        const char* group;
        int type;
        const char* removable;
    };
    const Case cases[] = {
        {"5S 6S 7S X1", kRun, "X1"},
        {"X1 6S 7S 8S", kRun, "X1"},
        {"5S 6S 7S 8S", kPure, "5S"},
        {"9C 9D 9H 9S", kSet, "9C"},
        {"9C 4D", 0, ""},
    };
    for (const auto& c : cases) {
        GinPokeGroup g(GinCards(c.group), c.type);
        EXPECT_EQ(g.InvalidCard(), *c.removable ? Card(c.removable) : -1) << c.group;
    }
}

TEST_F(GinPokeGroupsTest, DeclareDiscardFallsBackToTheLargeGroupsCard) {
    GinPokeGroups groups(false, 0);
    const Built b = Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H 7H 8H", kPure}, {"9C 9D 9H", kSet}, {"JC JD JS", kSet}});
    groups.SetGroupData(b.lists, b.types, 0, false);
    groups.CalcResult();
    EXPECT_EQ(groups.mTotalCardNum, 14);
    // With no loose card, the five-card run gives up its first card and still stands as 5H 6H 7H
    // 8H, which leaves 13 grouped cards and gin. GetWillThrowCard does not report this card and
    // stays at -1.
    EXPECT_EQ(groups.mDeclareDiscardCard, Card("4H"));
    EXPECT_TRUE(groups.mCanGin);
    EXPECT_EQ(groups.GetWillThrowCard(), -1);
}

TEST_F(GinPokeGroupsTest, FourteenCardsWithNothingToDeclareAwayIsLogged) {
    test::LogCapture log;
    // A limit of 100 rules out the knock limit as the reason for the refusal: with 14 cards and
    // none to discard, both gin and knock fail.
    GinPokeGroups groups(false, 100);
    // Flags from outside mark a two-card group valid: no loose card, no group of four.
    const Built b = Groups({{"AS 2S 3S", kPure}, {"4H 5H 6H", kPure}, {"9C 9D 9H", kSet}, {"JC JD JS", kSet}, {"KD KC", kSet}});
    groups.SetGroupData(b.lists, b.types, 0, false);
    groups.CalcResult();
    EXPECT_FALSE(groups.mCanGin);
    EXPECT_FALSE(groups.mCanKike);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "在现在牌组中没有找到可以declare丢弃的牌,13张是必须能够找到的！");
}

TEST_F(GinPokeGroupsTest, HighestLooseCardIsTheFirstOnTies) {
    GinPokeGroups groups(false, 0);
    const Built b = Groups({{"AS 2S 3S", kPure}, {"X1", 0}, {"KD 4C", 0}, {"QH", 0}});
    groups.SetGroupData(b.lists, b.types, 0, false);
    EXPECT_EQ(groups.GetMaxNoGroupCard(), Card("KD"));
    const Built jokers = Groups({{"AS 2S 3S", kPure}, {"X1", 0}});
    // Setting data again replaces the old groups; otherwise KD would still win.
    groups.SetGroupData(jokers.lists, jokers.types, 0, false);
    EXPECT_EQ(groups.GetMaxNoGroupCard(), Card("X1"));  // 0 points still counts
}

TEST_F(GinPokeGroupsTest, SortGroupsIsStableByWeight) {
    GinPokeGroups groups(false, 0);
    const Built b = Groups({{"9C 9D 9H", kSet},
                            {"4H X1 6H", kRun},
                            {"JC JD JS", kSet},
                            {"KD", 0},
                            {"AS 2S 3S", kPure},
                            {"X1 X1 X2", eNGroupType::ePureJoker},
                            {"QC QD QH", kSet}});
    groups.SetGroupData(b.lists, b.types, 0, false);
    std::vector<std::string> order;
    for (const auto& g : groups.GetSortGroups()) order.push_back(Text(g.Pokes()));
    // A printed-joker group weighs 52 (pure, run, joker), a pure run 48.
    const std::vector<std::string> want = {"X1 X1 X2", "AS 2S 3S", "4H X1 6H", "9C 9D 9H",
                                           "JC JD JS", "QC QD QH", "KD"};
    EXPECT_EQ(order, want);
    // Hand order is untouched.
    EXPECT_EQ(Text(groups.GetGroups()[0].Pokes()), "9C 9D 9H");
}

TEST_F(GinPokeGroupsTest, ServerGroupsAreClassifiedByTheLiveRules) {
    google::protobuf::RepeatedPtrField<game::CardGroup> msgs;
    for (const char* g : {"5S X1 7S", "9C 9D 9H 9S", "KD 2C"}) {
        auto* m = msgs.Add();
        for (int v : test::Cards(g)) m->add_cards(v);
    }
    // The messages carry bare card values, so the wild rank comes in as an argument: 7 here,
    // though the fixture's default is 0. The 7S is wild but keeps its own place, and X1 is what
    // makes 5S X1 7S an impure run.
    GinPokeGroups groups(msgs, 7, false);
    ASSERT_EQ(groups.GetGroups().size(), 3u);
    EXPECT_EQ(groups.mTotalCardNum, 9);
    EXPECT_TRUE(groups.GetGroups()[0].isRun());
    EXPECT_FALSE(groups.GetGroups()[0].isPure());
    EXPECT_TRUE(groups.GetGroups()[1].isSet());
    EXPECT_EQ(groups.GetGroups()[1].InvalidCard(), Card("9C"));
    EXPECT_FALSE(groups.GetGroups()[2].isValid());
    EXPECT_EQ(groups.GetGroups()[0][0].mJoker, 7);
    EXPECT_EQ(groups.GetGroups()[0].GetCircleColor(), GinPokeGroups::mCircleColors[0]);
    EXPECT_EQ(groups.GetGroups()[2].GetCircleColor(), GinPokeGroups::mCanNotCalcCol);
    EXPECT_EQ(groups.GetGroups()[1].ToString(), "isRun:False====isPure:False====isSet:True====isJoker:False");
}

// The controller evaluates its hand from the grouping search's spans; the
// same groups classified by the live rules must give the same verdicts. An
// ace among jokers only is a set to the rules, never a second run.
TEST_F(GinPokeGroupsTest, SpansAndTheLiveRulesAgreeOnAnAceAmongJokers) {
    struct Case {
        const char* name;
        const char* hand;
        int joker;
        bool twoRuns;
        int invalidNum;  // with one run only every card counts
    } cases[] = {
        {"ace and two printed jokers after a pure run", "5S 6S 7S AH X1 X2 9C KD", 0, false, 47},
        {"ace, wild and printed jokers before a pure run", "AH 8C X1 9D TD JD 4S KC", 8, false, 53},
        {"the second run comes after the ace's set", "9D TD JD AH X1 8C 8D X2 6S 7S KC", 8, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedJoker joker(c.joker);
        GinPokeGroups bySpans(true, 0);
        const Evaluated got = Evaluate(bySpans, c.hand);
        GinPokeGroups byRules(true, 0);
        byRules.SetGroupData(mGame.mRules.GetCardsGroupsOf(GinCards(c.hand)), c.joker, false);
        byRules.CalcResult();
        const auto spanGroups = bySpans.GetGroups();
        const auto ruleGroups = byRules.GetGroups();
        ASSERT_EQ(spanGroups.size(), ruleGroups.size());
        for (size_t g = 0; g < spanGroups.size(); ++g) {
            EXPECT_EQ(spanGroups[g].isRun(), ruleGroups[g].isRun()) << Text(ruleGroups[g].Pokes());
            EXPECT_EQ(spanGroups[g].isSet(), ruleGroups[g].isSet()) << Text(ruleGroups[g].Pokes());
            EXPECT_EQ(spanGroups[g].isPure(), ruleGroups[g].isPure()) << Text(ruleGroups[g].Pokes());
        }
        EXPECT_EQ(bySpans.Has2Runs(), c.twoRuns);
        EXPECT_EQ(got.invalidNum, byRules.mInvalidNum);
        // In the first row AH X1 X2 is a set, so 5S 6S 7S is the only run and the whole hand
        // counts: 18 + 10 + 9 + 10 = 47. In the last row 8D X2 6S 7S is the second run, and only
        // KC counts, for 10.
        EXPECT_EQ(got.invalidNum, c.invalidNum);
    }
}

TEST_F(GinPokeGroupsTest, AddAndRemoveReclassify) {
    GinPokeGroup g(GinCards("5S 6S"));
    EXPECT_FALSE(g.isValid());
    // The group is judged again when a card is added or removed: 7S completes the pure run, and
    // without 6S the two cards left no longer form a group.
    g.AddCard(GinPokeData(Card("7S"), 0));
    EXPECT_TRUE(g.isPure());
    g.RemoveCard(GinPokeData(Card("6S"), 3));  // equal by card value
    EXPECT_EQ(Text(g.Pokes()), "5S 7S");
    EXPECT_FALSE(g.isValid());
    EXPECT_EQ(g.GetRankNumber(), 12);
}

TEST(GinPokeGroupsNoGameTest, GroupsWithoutALiveGameAreInvalidNotACrash) {
    test::LogCapture log;
    // This test does not use the fixture, so there is no live game to ask for a verdict; the group
    // logs one error and counts as invalid.
    GinPokeGroup g(GinCards("5S 6S 7S"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(g.isValid());
    EXPECT_EQ(g.InvalidCard(), -1);
}

TEST_F(GinPokeGroupsTest, SpansOutsideTheHandAreRefused) {
    test::LogCapture log;
    GinPokeGroups groups(false, 0);
    const auto cards = GinCards("5S 6S 7S 9H");
    // Both ends are inclusive and the hand has positions 0 to 3, so the second span runs past the
    // end and the third starts before the beginning. Those two log an error each and are skipped.
    const std::vector<NGroupData> spans = {{kPure, 0, 2}, {0, 3, 6}, {0, -1, 0}};
    groups.SetGroupData(cards, spans, 0, false);
    EXPECT_EQ(log.Errors().size(), 2u);
    ASSERT_EQ(groups.GetGroups().size(), 1u);
    // Counts the whole hand, not just the three cards in the accepted span.
    EXPECT_EQ(groups.mTotalCardNum, 4);
}

}  // namespace
}  // namespace poke

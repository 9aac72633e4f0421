/*
 * Checks, on short written-out hands, how far a run, set or joker group spreads from an anchor
 * card, what type a given stretch has, and where a group's edge moves when a neighbour takes cards
 * from it. The walking checks read cards through Readers, which fills the parameter block with a
 * plain or a joker-substituting reader; the stretch checks take the card list and inclusive bounds
 * directly. ScopedJoker names the wild rank while it is in scope, with 0 for none, so it has to
 * stand before the calls that ask what is a joker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/NGroupAction.h"
#include "client/cards/NGroupUtil.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Cards;
using test::ScopedJoker;

// Bounds over the whole hand with either reader; counts substitutions.
struct Readers {
    std::vector<int> cards;
    int substituted = 0;
    NGroupUtil::NGroupPara para;

    // Both lambdas capture this and are kept in para, so a Readers must stay where it was built: a
    // copied or moved one would still read the cards of the old object.
    Readers(const std::string& hand, bool substituting) : cards(Cards(hand)) {
        auto plain = [this](int i, int) { return cards[i]; };
        auto sub = [this](int i, int expected) {
            const int v = cards[i];
            // A joker is read as whatever card the walk expects, so X1 met where 7S is due returns
            // 7S and counts once. A wild card already in its own place returns itself and is not
            // counted.
            if (!NGroupUtil::IsJokerValue(v) || expected == GinPokeUtil::RemoveStack(v)) return v;
            ++substituted;
            return expected;
        };
        // Bounds are inclusive, hence size minus one. The last argument stays the plain reader
        // even when the walk substitutes.
        para.ParaSet(0, static_cast<int>(cards.size()) - 1,
                     substituting ? NGroupUtil::CardGet(sub) : NGroupUtil::CardGet(plain), plain);
    }
};

struct RunCase {
    const char* hand;
    int joker;
    bool substituting;
    int anchor;
    // The rank the anchor is read as, given apart from the card because an ace may count as 1 or
    // 14.
    int rank;
    bool increase;
    int l, r, substitutions;
};

// In the first row 6S follows the 5, X1 stands for the 7 and 8S closes the span 0..3 with one
// substitution. The plain reader stops at X1, which leaves 0..1.
TEST(NGroupUtilTest, RunCheckSpans) {
    const RunCase cases[] = {
        {"5S 6S X1 8S", 0, true, 0, 5, true, 0, 3, 1},
        {"5S 6S X1 8S", 0, false, 0, 5, true, 0, 1, 0},
        {"KS AS 2S", 0, false, 1, 1, true, 1, 2, 0},   // ace low
        {"KS AS 2S", 0, false, 1, 14, true, 0, 1, 0},  // ace high; never K-A-2
        {"QS KS AS", 0, false, 2, 14, true, 0, 2, 0},
        {"4H 5H 6H", 5, true, 0, 4, true, 0, 2, 0},  // wild 5H in its own place
        {"9S 8S 7S 6S", 0, false, 0, 9, false, 0, 3, 0},
    };
    for (const auto& c : cases) {
        ScopedJoker joker(c.joker);
        Readers rd(c.hand, c.substituting);
        // -1 is no valid index, so a bound the call failed to write would show up.
        int l = -1, r = -1;
        const int v = rd.cards[c.anchor];
        NGroupUtil::RunCheck(GinPokeUtil::GetSuit(v), c.rank, c.anchor, l, r, NGroupUtil::eBothCheck, c.increase,
                             rd.para);
        EXPECT_EQ(l, c.l) << c.hand << " rank " << c.rank;
        EXPECT_EQ(r, c.r) << c.hand << " rank " << c.rank;
        EXPECT_EQ(rd.substituted, c.substitutions) << c.hand;
    }
}

TEST(NGroupUtilTest, DirectionFlagsLimitTheWalk) {
    Readers rd("4S 5S 6S 7S", false);
    int l = -1, r = -1;
    // Suit 3 is spades in this coding, and the anchor is the 5S at index 1.
    NGroupUtil::RunCheck(3, 5, 1, l, r, NGroupUtil::eLeftCheck, true, rd.para);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 1);
    // l still holds 0 from the left walk, so getting 1 back shows that the call resets the side it
    // does not walk.
    NGroupUtil::RunCheck(3, 5, 1, l, r, NGroupUtil::eRightCheck, true, rd.para);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 3);
}

TEST(NGroupUtilTest, SetCheckUsesEachSuitOnce) {
    ScopedJoker joker(0);
    Readers rd("7S 7H X1 7S' 7D", true);
    int l = -1, r = -1;
    NGroupUtil::SetCheck(rd.cards[0], 0, l, r, NGroupUtil::eBothCheck, rd.para);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 2);  // the second 7S stops it: spades are taken

    // Free suits are shared by both sides: the left walk takes hearts first.
    Readers both("7H 7S 7H' 7D", true);
    NGroupUtil::SetCheck(both.cards[1], 1, l, r, NGroupUtil::eBothCheck, both.para);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 1);
}

// With 7 wild, the anchor 7H is itself a joker and names no rank to collect, so the span stays
// 1..1 although sevens lie on both sides.
TEST(NGroupUtilTest, JokerAnchorsGiveTheAnchorAlone) {
    ScopedJoker joker(7);
    Readers rd("7S 7H 7D", true);
    int l = -1, r = -1;
    NGroupUtil::SetCheck(rd.cards[1], 1, l, r, NGroupUtil::eBothCheck, rd.para);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 1);
    Readers plain("5S X1 X2 X1", false);
    NGroupUtil::jokerPure(plain.cards[0], 0, l, r, NGroupUtil::eBothCheck, plain.para);
    EXPECT_EQ(r, 0);
    // jokerPure spreads over jokers of either kind, while samePure below wants the identical card
    // and so stays on X2 alone.
    NGroupUtil::jokerPure(plain.cards[2], 2, l, r, NGroupUtil::eBothCheck, plain.para);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 3);
    NGroupUtil::samePure(plain.cards[2], 2, l, r, NGroupUtil::eBothCheck, plain.para);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(r, 2);
}

TEST(NGroupUtilTest, StretchTests) {
    ScopedJoker joker(0);
    const auto same = Cards("5H 5H' 5H'' 6H");
    EXPECT_TRUE(NGroupUtil::isSamePure(same, 0, 2));
    // Two equal cards are too few; a pure group needs three, and the same holds for the jokers
    // below.
    EXPECT_FALSE(NGroupUtil::isSamePure(same, 0, 1));
    EXPECT_FALSE(NGroupUtil::isSamePure(same, 1, 3));
    const auto jokers = Cards("X1 X2 X1 4C");
    EXPECT_TRUE(NGroupUtil::isJokerPure(jokers, 0, 2));
    EXPECT_FALSE(NGroupUtil::isJokerPure(jokers, 0, 1));
    // This overload judges a fixed stretch and returns its type, 0 for no run. Jokers alone have
    // no natural card to fix suit and rank.
    EXPECT_EQ(NGroupUtil::RunCheck(jokers, 0, 2), 0);
    EXPECT_EQ(NGroupAction::normalCount(jokers, 0, 3), 1);
    EXPECT_TRUE(NGroupAction::isAllJoker(jokers, 0, 2));

    struct Stretch {
        const char* hand;
        int joker;
        int type;
    };
    // A run is pure when no joker stands in for another card, so the wild 5H between 4H and 6H
    // keeps it pure while X1 in that place does not.
    const Stretch stretches[] = {
        {"4H 5H 6H", 5, eNGroupType::ePureRun},
        {"4H X1 6H", 0, eNGroupType::eRun},
        {"X1 QS KS", 0, eNGroupType::eRun},  // anchor is the first normal card
        {"QS KS AS", 0, eNGroupType::ePureRun},
        {"KS AS 2S", 0, 0},
        {"4H 5H 7H", 0, 0},
        {"8C 7C 6C", 0, eNGroupType::ePureRun},
        // Aces among jokers only are no run (the rule engine calls them a set).
        {"AS X1 X2", 0, 0},
        {"X1 AS X2", 0, 0},
        {"AS 2S X1", 2, 0},                  // the wild 2S is a joker too
        {"AS X1 3S", 0, eNGroupType::eRun},  // another natural card makes it a run
        {"X1 KS AS", 0, eNGroupType::eRun},
    };
    for (const auto& s : stretches) {
        ScopedJoker j(s.joker);
        const auto v = Cards(s.hand);
        EXPECT_EQ(NGroupUtil::RunCheck(v, 0, static_cast<int>(v.size()) - 1), s.type) << s.hand;
    }
}

TEST(NGroupUtilTest, SetTypeCoversTheWholeStretchFromItsFirstNaturalCard) {
    struct Stretch {
        const char* hand;
        int joker;
        int type;
    };
    // Only natural cards must differ in suit: the second row is a set of five with three suits and
    // two jokers, more cards than there are suits.
    const Stretch stretches[] = {
        {"AS X1 X2", 0, eNGroupType::eSet},
        {"X1 9H 9S X2 9D", 0, eNGroupType::eSet},
        {"9H 9S 9H'", 0, 0},  // hearts twice
        {"9H TH X1", 0, 0},
        {"X1 X2 X1", 0, 0},  // no natural card to anchor it
        {"AS X1", 0, 0},      // two cards are no group
    };
    for (const auto& s : stretches) {
        ScopedJoker j(s.joker);
        const auto v = Cards(s.hand);
        EXPECT_EQ(NGroupUtil::SetType(v, 0, static_cast<int>(v.size()) - 1), s.type) << s.hand;
    }
}

// A left neighbour 2..7 must keep 2..4, so a boundary of 4 is pushed to 5 while 6 stands. On the
// right the rule is mirrored: 5..10 keeps 8..10, so 8 drops to 7. Borrow lets the boundary through
// when it covers the whole neighbour; PureBorrow still keeps three.
TEST(NGroupActionTest, BorrowKeepsThreeCardsFarthestFromTheNewGroup) {
    // An empty hand is enough, since the results follow from the indexes alone.
    const std::vector<int> none;
    // (neighbour l, r), boundary b, left?, expected new boundary
    struct Case {
        int dl, dr, b;
        bool left;
        int borrow, pure;
    };
    const Case cases[] = {
        {2, 7, 2, true, 2, 5},   // whole neighbour swallowed (pure lender keeps three)
        {2, 4, 3, true, 5, 5},   // three cards: nothing borrowed
        {2, 7, 4, true, 5, 5},
        {2, 7, 6, true, 6, 6},
        {5, 10, 10, false, 10, 7},
        {5, 7, 6, false, 4, 4},
        {5, 10, 8, false, 7, 7},
        {5, 10, 6, false, 6, 6},
    };
    for (const auto& c : cases) {
        NGroupData d{eNGroupType::eRun, c.dl, c.dr};
        EXPECT_EQ(NGroupAction::Borrow(none, d, c.b, c.left), c.borrow) << c.dl << ".." << c.dr << " b " << c.b;
        EXPECT_EQ(NGroupAction::PureBorrow(none, d, c.b, c.left), c.pure) << c.dl << ".." << c.dr << " b " << c.b;
    }
}

TEST(NGroupActionTest, SeqTypeChangeRetypesRunsAndSets) {
    ScopedJoker joker(0);
    const auto cards = Cards("X1 X1 X1 9C 9H 9D 5S 6S 7S");
    NGroupData run{eNGroupType::eRun | eNGroupType::ePureStay, 0, 5};
    // Three equal jokers make a pure joker group, and the old ePureStay flag goes with the old
    // type.
    NGroupAction::SeqTypeChange(cards, run, 0, 2);
    EXPECT_EQ(run, (NGroupData{eNGroupType::ePureJoker, 0, 2}));
    NGroupData set{eNGroupType::eSet, 0, 5};
    NGroupAction::SeqTypeChange(cards, set, 1, 3);  // one normal card left: a run
    EXPECT_EQ(set, (NGroupData{eNGroupType::eRun, 1, 3}));
    NGroupData set2{eNGroupType::eSet, 0, 5};
    // Three natural nines remain, so the set keeps its type and only its bounds shrink.
    NGroupAction::SeqTypeChange(cards, set2, 3, 5);
    EXPECT_EQ(set2, (NGroupData{eNGroupType::eSet, 3, 5}));
    // An ace among jokers is a set whichever way the span was found.
    const auto ace = Cards("AH X1 X2 5S");
    NGroupData aceRun{eNGroupType::eRun, 0, 3};
    NGroupAction::SeqTypeChange(ace, aceRun, 0, 2);
    EXPECT_EQ(aceRun, (NGroupData{eNGroupType::eSet, 0, 2}));
    NGroupData aceSet{eNGroupType::eSet, 0, 3};
    NGroupAction::SeqTypeChange(ace, aceSet, 0, 2);
    EXPECT_EQ(aceSet, (NGroupData{eNGroupType::eSet, 0, 2}));
    NGroupData tooShort{eNGroupType::eRun, 6, 8};
    // 6..7 holds two cards, too few for a group, so both type and bounds stay as they were.
    NGroupAction::SeqTypeChange(cards, tooShort, 6, 7);
    EXPECT_EQ(tooShort, (NGroupData{eNGroupType::eRun, 6, 8}));
    test::LogCapture log;
    // Type 0 is no group at all: the data is left alone and exactly one error is logged.
    NGroupData loose{0, 6, 8};
    NGroupAction::SeqTypeChange(cards, loose, 6, 8);
    EXPECT_EQ(loose, (NGroupData{0, 6, 8}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"检测出现问题，INGroupData 不是一个seq"});
}

}  // namespace
}  // namespace poke

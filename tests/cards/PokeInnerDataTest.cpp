/*
 * Checks a single meld: how its kind and direction are read from its cards, which card would
 * extend each end, and how it grows by one card, by another run or from a list of loose cards. The
 * kind is settled when the meld is built, and the joining calls report by their result whether the
 * cards fitted.
 */
#include <gtest/gtest.h>

#include "client/cards/PokeData.h"
#include "client/cards/PokeInnerData.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

TEST(PokeInnerData, KindAndNeedValues) {
    struct Case {
        const char* meld;
        ePokeConnectType type;
        bool ascending;
        // -1 marks a need that does not apply: runs have no needed rank, and sets have no needed
        // end cards.
        int32_t leftNeed;
        int32_t rightNeed;
        int32_t needRank;
    } cases[] = {
        {"5C 6C 7C", ePokeConnectType::eConnect, true, Card("4C"), Card("8C"), -1},
        {"7C 6C 5C", ePokeConnectType::eConnect, false, Card("8C"), Card("4C"), -1},
        // At the king or ace end the need names the end card itself.
        {"JH QH KH", ePokeConnectType::eConnect, true, Card("TH"), Card("KH"), -1},
        {"AC 2C 3C", ePokeConnectType::eConnect, true, Card("AC"), Card("4C"), -1},
        {"9C 9D 9S", ePokeConnectType::eSame, false, -1, -1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meld);
        PokeInnerData meld(Cards(c.meld));
        EXPECT_EQ(meld.mType(), c.type);
        EXPECT_EQ(meld.isPreLittle(), c.ascending);
        EXPECT_EQ(meld.LeftNeedValue(), c.leftNeed);
        EXPECT_EQ(meld.RightNeedValue(), c.rightNeed);
        EXPECT_EQ(meld.NeedRank(), c.needRank);
    }
}

TEST(PokeInnerData, TooShortAListIsRefused) {
    PokeInnerData meld(std::vector<int32_t>{Card("5C")});
    // A single card fixes neither kind nor direction, so the list is dropped and later joins fail.
    EXPECT_TRUE(meld.mPokes().empty());
    EXPECT_EQ(meld.mType(), ePokeConnectType::eNone);
    EXPECT_FALSE(meld.RightUnion(Card("6C")));
}

TEST(PokeInnerData, AddingOneCard) {
    PokeInnerData run(Card("5C"), Card("6C"), Card("7C"));
    EXPECT_FALSE(run.RightUnion(Card("8D")));
    EXPECT_TRUE(run.RightUnion(Card("8C")));
    EXPECT_TRUE(run.LeftUnion(Card("4C")));
    EXPECT_FALSE(run.LeftUnion(Card("2C")));
    // UnionPoke tries both ends, so 3C goes to the front and 9C to the back.
    EXPECT_TRUE(run.UnionPoke(Card("3C")));
    EXPECT_TRUE(run.UnionPoke(Card("9C")));
    EXPECT_EQ(run.mPokes(), Cards("3C 4C 5C 6C 7C 8C 9C"));

    PokeInnerData set(Card("9C"), Card("9D"), Card("9S"));
    EXPECT_TRUE(set.RightUnion(Card("9H")));
    PokeInnerData set2(Card("9C"), Card("9D"), Card("9S"));
    EXPECT_TRUE(set2.UnionPoke(Card("9H")));
    EXPECT_FALSE(set2.UnionPoke(Card("8H")));

    // The kind is fixed once known.
    PokeInnerData two(Card("9C"), Card("9D"));
    EXPECT_EQ(two.mType(), ePokeConnectType::eSame);
}

// The right run must carry on from the left one's last card in the same suit and direction: 5C
// then 6C joins, 5C then 7C leaves a gap. Only the left meld changes, and only on success.
TEST(PokeInnerData, JoiningRuns) {
    struct Case {
        const char* left;
        const char* right;
        bool joined;
    } cases[] = {
        {"3C 4C 5C", "6C 7C 8C", true},  {"3C 4C 5C", "7C 8C 9C", false}, {"3C 4C 5C", "8C 7C 6C", false},
        {"3C 4C 5C", "6D 7D 8D", false}, {"8C 7C 6C", "5C 4C 3C", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " + " + c.right);
        PokeInnerData left(Cards(c.left));
        PokeInnerData right(Cards(c.right));
        EXPECT_EQ(PokeInnerData::UnionInnerData(left, right), c.joined);
        EXPECT_EQ(left.mPokes().size(), c.joined ? 6u : 3u);
        EXPECT_EQ(right.mPokes().size(), 3u);
    }
}

TEST(PokeInnerData, AbsorbsLooseCardsAtBothEnds) {
    auto hand = test::MakeHand(Cards("2C 4C 3C 8C 8D KH 9C"));
    std::vector<PokeData*> loose;
    for (auto& p : hand) loose.push_back(p.get());
    PokeInnerData run(Card("5C"), Card("6C"), Card("7C"));
    run.mTag = 4;
    run.UnionListPoke(loose);
    // 2C lies before 4C and 3C in the hand, so a single pass in hand order would miss it.
    EXPECT_EQ(run.mPokes(), Cards("2C 3C 4C 5C 6C 7C 8C 9C"));
    for (auto& p : hand) {
        // Suit 1 is clubs. Cards taken in get the meld's tag; 8D and KH keep 0.
        EXPECT_EQ(p->mTag, ((p->mValue >> 4) == 1) ? 4 : 0) << p->mValue;
    }

    // A set takes one card per call.
    PokeInnerData set(Card("8S"), Card("8H"));
    set.mTag = 5;
    for (auto& p : hand) p->mTag = 0;
    set.UnionListPoke(loose);
    EXPECT_EQ(set.mPokes(), Cards("8S 8H 8C"));
    EXPECT_EQ(hand[3]->mTag, 5);
    EXPECT_EQ(hand[4]->mTag, 0);
    // hand owns the cards and loose merely points at them, so the release has to come last.
    PokeData::ReleaseAll(hand);
}

}  // namespace
}  // namespace poke

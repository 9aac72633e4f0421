/*
 * Two property tests run 600 seeded deals apiece: one through MalayRySupposeMachine, which
 * searches the whole hand, the other through MalayRummyCalcator, which places a random selection
 * of it. MakeDeal turns a seed into hand, table and first-turn flag; both tests copy the groups
 * into the data from EnterTable before they ask the singleton for results. The first compares
 * these with MalaySupposeReference, entry by entry. Both then judge the candidates by rules
 * written here: IsMeld looks at the cards, and TakesFrom subtracts the group already on the table
 * to see what the hand has to give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "client/cards/GinPokeUtil.h"
#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRySupposeMachine.h"
#include "tests/malay/MalayFixture.h"
#include "tests/support/malay/MalaySupposeReference.h"

namespace poke {
namespace {

using test::EnterTable;
using test::MText;
using V = MalayRyCardValue;

// One seeded deal: a hand of 3 to 20 cards with 0 to 2 printed jokers and a
// table of 0 to 24 groups, from one or two decks.
struct Deal {
    std::vector<int32_t> hand;
    // A group's index here becomes its table slot in both tests.
    std::vector<std::vector<int32_t>> table;
    bool firstTurn = false;
};

Deal MakeDeal(uint32_t seed) {
    // All draws come from this one generator in a fixed order, so a seed names its deal. Adding or
    // moving a pick changes the rest of the deal, and another standard library may deal
    // differently, since the standard does not fix the results of shuffle and the distributions.
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int decks = pick(1, 2);
    std::vector<int32_t> deck;
    for (int copy = 0; copy < decks; ++copy) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) deck.push_back(GinPokeUtil::StackSuitRank2Value(copy, suit, rank));
        }
    }
    std::shuffle(deck.begin(), deck.end(), rng);
    Deal d;
    // Seeds that bunch suits make runs, copies and neighbours likely.
    const int suits = pick(1, 4);
    for (int32_t v : deck) {
        // The limit is drawn anew for a card of a permitted suit, so growth slows as the hand
        // fills: with 11 cards a draw of 12 to 20 adds one, 9 chances in 18. At 20 cards no draw
        // is high enough.
        if (V::Suit(v) <= suits && static_cast<int>(d.hand.size()) < pick(3, 20)) d.hand.push_back(v);
    }
    while (d.hand.size() < 3) d.hand.push_back(deck[d.hand.size()]);
    const int jokers = pick(0, 2);
    for (int j = 0; j < jokers; ++j) {
        const auto at = d.hand.begin() + pick(0, static_cast<int>(d.hand.size()));
        d.hand.insert(at, V::Make(0, j + 1));
    }
    // One deal in seven fills slots 0 to 23, the case in which no slot below 24 is left for a new
    // group.
    const int groups = pick(0, 6) == 0 ? 24 : pick(0, 23);
    for (int g = 0; g < groups; ++g) {
        const int suit = pick(1, 4);
        const int copy = pick(0, decks - 1);
        std::vector<int32_t> cards;
        if (pick(0, 2) == 0) {
            const int rank = pick(1, 13);
            for (int s = 1; s <= 4; ++s) {
                if (s != suit || pick(0, 1) == 0) cards.push_back(GinPokeUtil::StackSuitRank2Value(copy, s, rank));
            }
            while (cards.size() < 3) cards.push_back(GinPokeUtil::StackSuitRank2Value(copy, suit, rank));
        } else {
            const int len = pick(3, 12);
            const bool high = pick(0, 4) == 0;
            // A high run ends on the ace: length 3 starts at 12 and gives 12, 13, 14, the last
            // turned into rank 1 below. Otherwise the start stops at 14 - len, so the run ends at
            // 13 or lower.
            const int start = high ? 15 - len : pick(1, 14 - len);
            for (int k = 0; k < len; ++k) {
                const int rank = start + k > 13 ? 1 : start + k;
                cards.push_back(GinPokeUtil::StackSuitRank2Value(copy, suit, rank));
            }
        }
        if (pick(0, 3) == 0) {
            const size_t at = static_cast<size_t>(pick(0, static_cast<int>(cards.size()) - 1));
            // The joker keeps the identity of the card it replaces, so the group stays a meld by
            // real rank and suit.
            cards[at] = V::WithRepresent(V::Make(0, pick(1, 2)), V::Plain(cards[at]));
        }
        d.table.push_back(cards);
    }
    d.firstTurn = pick(0, 3) == 0;
    return d;
}

// A meld by the rules: one real rank in 3 cards or more; or one real suit in
// 3 to 13 consecutive real ranks, ace low or high (a 13-card chain may wrap).
bool IsMeld(const MalayRyTableItem& item) {
    const auto& c = item.Cards();
    if (c.size() < 3 || c.size() > 13) return false;
    if (item.GetGroupType() == eMalayRyTabGroupEnum::eSet) {
        return std::all_of(c.begin(), c.end(), [&](int32_t v) { return V::RealRank(v) == V::RealRank(c[0]); });
    }
    for (size_t i = 0; i < c.size(); ++i) {
        if (V::RealSuit(c[i]) == 0 || V::RealSuit(c[i]) != V::RealSuit(c[0])) return false;
        if (i == 0) continue;
        const int32_t prev = V::RealRank(c[i - 1]);
        const int32_t rank = V::RealRank(c[i]);
        // Rank 1 may follow 13 as the last card alone, so Q K A passes and K A 2 fails. A chain of
        // 13 holds the whole suit and may pass the ace anywhere.
        const bool onePast = rank == prev + 1 || (prev == 13 && rank == 1 && i + 1 == c.size());
        if (!onePast && !(c.size() == 13 && rank == V::RankAbove(prev))) return false;
    }
    return true;
}

// The cards a candidate takes from the hand: all but the group's, which it keeps in order.
bool TakesFrom(const MalayRyTableItem& item, const MalayRyTableData& table, std::vector<int32_t>* taken) {
    std::vector<int32_t> cards = item.Cards();
    if (auto group = table.GetClientTableItem(item.GetGroupIndex())) {
        const auto& g = group->Cards();
        // The group must reappear as one unbroken stretch with its values unchanged. A candidate
        // that reorders it, or puts a card between its cards, is rejected.
        auto at = std::search(cards.begin(), cards.end(), g.begin(), g.end());
        if (at == cards.end()) return false;
        cards.erase(at, at + static_cast<long>(g.size()));
    }
    taken->clear();
    for (int32_t v : cards) taken->push_back(V::Plain(v));
    return true;
}

bool IsSubset(std::vector<int32_t> part, std::vector<int32_t> whole) {
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    // Copies count: a card taken twice must be in the hand twice.
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

TEST(MalaySearchPropertyTest, TheSearchAgreesWithItsReferenceOnSeededDeals) {
    int withResults = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        const Deal d = MakeDeal(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed << " hand [" << MText(d.hand) << "]");
        auto data = EnterTable();
        test::LayTable(*data, std::vector<const char*>{});
        for (size_t g = 0; g < d.table.size(); ++g) {
            data->mTable.UpdateOrFreshServerTableDatas(d.table[g], static_cast<int32_t>(g), "r", 0);
        }
        // PossibleCalc receives just the first-turn flag, so hand and groups must be in the data
        // before the call.
        data->mHandCard.mClientCards = d.hand;
        MalayRySupposeMachine::Instance().PossibleCalc(d.firstTurn);
        const MalayRyResults& found = MalayRySupposeMachine::Instance().mSupposeResults();

        std::vector<test::MalaySupposeReference::Group> groups;
        // The reference gets the groups as the table stored them, not as they were dealt, so both
        // searches start from the same cards, slots and group types.
        for (const auto& [slot, item] : data->mTable.GetExistedGroups()) {
            groups.push_back({slot, item->Cards(), item->GetGroupType() == eMalayRyTabGroupEnum::eSet});
        }
        const auto expected = test::MalaySupposeReference::Search(d.hand, groups, data->mTable.GetNewGroupIndex(),
                                                                  d.firstTurn);
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(found.Entries()[i].first, expected[i].first);
            std::vector<std::string> got;
            std::vector<std::string> want;
            for (const auto& item : found.Entries()[i].second) got.push_back(MText(item->Cards()));
            for (const auto& cards : expected[i].second) want.push_back(MText(cards));
            EXPECT_EQ(got, want) << "slot " << expected[i].first;
        }
        withResults += found.empty() ? 0 : 1;

        std::vector<int32_t> taken;
        for (const auto& [slot, list] : found.Entries()) {
            for (const auto& item : list) {
                SCOPED_TRACE(MText(item->Cards()));
                // Agreement alone would let through a mistake that both searches share; these
                // checks need neither of them.
                EXPECT_TRUE(IsMeld(*item));
                ASSERT_TRUE(TakesFrom(*item, data->mTable, &taken));
                EXPECT_FALSE(taken.empty());
                EXPECT_TRUE(IsSubset(taken, d.hand));
            }
        }
    }
    // Without this floor, a search that finds nothing could agree with its reference on empty
    // results and pass.
    EXPECT_GT(withResults, 300);
}

TEST(MalaySearchPropertyTest, EveryCheckedPlacementIsAMeldOfExactlyTheSelection) {
    int placements = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        const Deal d = MakeDeal(seed);
        std::mt19937 rng(seed * 7919u);
        std::vector<int32_t> selected = d.hand;
        std::shuffle(selected.begin(), selected.end(), rng);
        // One to five cards are selected, or the whole hand if it is smaller than the number
        // drawn.
        selected.resize(std::min<size_t>(selected.size(), 1 + rng() % 5));
        SCOPED_TRACE(testing::Message() << "seed " << seed << " selected [" << MText(selected) << "]");
        auto data = EnterTable();
        for (size_t g = 0; g < d.table.size(); ++g) {
            data->mTable.UpdateOrFreshServerTableDatas(d.table[g], static_cast<int32_t>(g), "r", 0);
        }
        MalayRummyCalcator::Instance().PossibleCalc(selected, d.firstTurn);
        std::vector<int32_t> taken;
        for (const auto& [slot, list] : MalayRummyCalcator::Instance().mCalcResults().Entries()) {
            // The deals use slots 0 to 23, so on a full table a placement has to extend a group
            // already there.
            EXPECT_LT(slot, 24);
            for (const auto& item : list) {
                SCOPED_TRACE(MText(item->Cards()));
                EXPECT_TRUE(IsMeld(*item));
                ASSERT_TRUE(TakesFrom(*item, data->mTable, &taken));
                std::vector<int32_t> plain;
                for (int32_t v : selected) plain.push_back(V::Plain(v));
                std::sort(taken.begin(), taken.end());
                std::sort(plain.begin(), plain.end());
                // Equality, not a subset: the placement must use up the whole selection. Both
                // sides are sorted because the meld has its own order.
                EXPECT_EQ(taken, plain);
                ++placements;
            }
        }
    }
    EXPECT_GT(placements, 100);
}

}  // namespace
}  // namespace poke

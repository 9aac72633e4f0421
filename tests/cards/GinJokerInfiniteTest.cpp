/*
 * Judges, orders and splits card groups through GinJokerInfinite. Calc decides whether one group
 * is a run, a pure run or a set and names a card it can spare; GroupCalc puts a valid selection in
 * display order and returns an invalid one as it came; GetCardsGroups turns the live game's hand
 * into messages plus index spans. The results depend on shared state, the default joker rank and
 * the patch slots, so tests set the rank before building cards and take a patch out again after
 * use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "client/cards/IGin13Game.h"
#include "engine/patch/PatchHandler.h"
#include "engine/patch/PatchSlotIndex.h"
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

// invalid is the value of a card the group can give up and stay valid, or -1 when there is none.
struct Verdict {
    bool isRun = false, isPure = false, isSet = false;
    int invalid = -1;
};

Verdict Judge(GinPokeRuleBase& rules, const std::vector<GinPokeData>& cards) {
    Verdict v;
    // Starts true so that the check below proves Calc writes it. It comes back false even for
    // groups of printed jokers only, such as X1 X2 X1 X2.
    bool isJoker = true;
    rules.Calc(cards, v.isSet, isJoker, v.isRun, v.isPure, v.invalid);
    EXPECT_FALSE(isJoker);
    return v;
}

struct MeldCase {
    const char* group;
    int joker;
    bool isRun, isPure, isSet;
    const char* removable;  // "" for none
};

// Calc does not need sorted cards: KS TS QS JS is a pure run. In this table a valid group of three
// has no card to spare, while a valid group of four or more does. 4S 5S 8S 7S fails because slots
// 6 and 7 are both open and the wild 7S can fill only one. In 6H 7H 8H 4H the wild 8H fills the 5,
// which makes 7H the top card and so the one to spare.
TEST(GinJokerInfiniteTest, ValidatesMeldsAndNamesTheRemovableCard) {
    const MeldCase cases[] = {
        {"5S 6S 7D", 7, true, false, false, ""},
        {"5S 6S 7S", 7, true, true, false, ""},
        {"4S 5S 8S 7S", 7, false, false, false, ""},
        {"2S 3S 4S 5S", 7, true, true, false, "5S"},
        {"5S X1 6S 8S", 7, true, false, false, "8S"},
        {"QS KS AS", 7, true, true, false, ""},
        {"JS QS KS AS", 7, true, true, false, "AS"},
        {"AS 2S 3S", 7, true, true, false, ""},
        {"KS AS 2S", 7, false, false, false, ""},
        {"9S X1 X1", 7, true, false, false, ""},
        {"AS X1 X1", 7, false, false, true, ""},
        {"9S 9H 9D 9C X1", 7, false, false, true, "X1"},
        {"9S 9S' 9H", 7, false, false, false, ""},
        {"9S 9S' 9S''", 7, true, true, false, ""},
        {"9S 9S' 9S'' X1", 7, false, false, false, ""},
        {"X1 X2 X1 X2", 7, true, true, false, "X1"},
        {"7S 7H X1", 7, false, false, true, ""},
        {"KS TS QS JS", 7, true, true, false, "KS"},
        // edges beyond the worked table
        {"9S X1", 0, false, false, false, ""},
        {"5S 5S' 6S X1", 0, false, false, false, ""},
        {"AS 2S QS KS X1", 0, false, false, false, ""},  // two empty slots 3..J need 9 jokers
        // Two aces: the jokers must fill every empty slot from 1 to 14 (nine here).
        {"AS X1 X1 X1 X1 X1 X1 X1 X1 2S QS KS AS'", 0, false, false, false, ""},
        {"AS X1 X1 X1 X1 X1 X1 X1 X1 X1 2S QS KS AS'", 0, true, false, false, "AS"},
        {"AS 2S AS' AS''", 0, false, false, false, ""},  // three aces never run
        // Ace next to both ends: low on a tie, so the king is the top card.
        {"AS KS 2S X1 X1 X1 X1 X1 X1 X1 X1 X1 X1", 0, true, false, false, "KS"},
        {"5S X1 X1 X1 X1 X1 X1 X1 X1", 0, true, false, false, "X1"},
        {"X1 9S X1 X1", 0, true, false, false, "X1"},
        {"7S 7H 7D 7C", 7, false, false, true, "7S"},  // jokers only: first wild joker
        {"7S 7S' 7S''", 7, true, true, false, ""},     // copies of one wild card
        {"7S 7S' 7H", 7, false, false, false, ""},
        {"5H 6H 7H 8H", 5, true, true, false, "8H"},   // wild 5H in its own slot
        {"6H 7H 8H 5H'", 8, true, true, false, "8H"},  // wild 8H in its own slot
        {"6H 7H 8H 4H", 8, true, false, false, "7H"},  // wild 8H stands in for 5H
        {"AH KH QH 2H", 2, true, false, false, "AH"},  // the top card may stand first
    };
    GinJokerInfinite rules;
    for (const auto& c : cases) {
        ScopedJoker joker(c.joker);
        const Verdict v = Judge(rules, GinCards(c.group));
        EXPECT_EQ(v.isRun, c.isRun) << c.group;
        EXPECT_EQ(v.isPure, c.isPure) << c.group;
        EXPECT_EQ(v.isSet, c.isSet) << c.group;
        const int removable = *c.removable ? Card(c.removable) : -1;
        EXPECT_EQ(v.invalid, removable) << c.group;
    }
}

TEST(GinJokerInfiniteTest, ShortGroupsAreInvalid) {
    GinJokerInfinite rules;
    for (const char* g : {"", "X1", "9S 9H"}) {
        const Verdict v = Judge(rules, GinCards(g));
        EXPECT_FALSE(v.isRun || v.isSet || v.isPure) << g;
        EXPECT_EQ(v.invalid, -1);
    }
    // The flags start true, so a Calc that returned early without clearing them would show.
    bool isSet = true, isJoker = true, isRun = true, isPure = true;
    rules.Calc(GinCards("9S 9H"), isSet, isJoker, isRun, isPure);
    EXPECT_FALSE(isSet || isJoker || isRun || isPure);
}

// With 7 wild in the records, 7D stands for 7S and completes the run, which is then not pure. If
// Calc read the default rank of 0 instead, 7D would be an off-suit card and no run would be found.
TEST(GinJokerInfiniteTest, RecordsJudgeByTheirOwnJokerRank) {
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    // The default says nothing is wild; the records say 7s are.
    const Verdict v = Judge(rules, GinCards("5S 6S 7D", 7));
    EXPECT_TRUE(v.isRun);
    EXPECT_FALSE(v.isPure);
}

struct OrderCase {
    const char* group;
    const char* shown;
};

// In a run, jokers go into the gaps first, then above the top card, then below the bottom one. TS
// JS QS KS X1 X2 puts X1 above the king as the ace, so X2 has to go below as the 9. QS X1 AS X2
// fills the king with X1 and the jack with X2. In a set with one joker, the joker takes second
// place.
TEST(GinJokerInfiniteTest, GroupCalcPutsValidGroupsInDisplayOrder) {
    const OrderCase cases[] = {
        {"7S 5S X1", "5S X1 7S"},
        {"KS QS AS", "QS KS AS"},
        {"3S AS 2S", "AS 2S 3S"},
        {"TS JS QS KS X1 X2", "X2 TS JS QS KS X1"},
        {"5S 6S 7S X1 X1", "5S 6S 7S X1 X1"},
        {"9H X1 9S 9D", "9H X1 9S 9D"},
        {"X1 9H 9S 9D", "9H X1 9S 9D"},
        {"9H X1 9S X2", "9H X1 9S X2"},  // two jokers: order kept
        {"X1 X2 X1", "X1 X2 X1"},        // printed jokers only
        {"9S 9S' 9S''", "9S 9S' 9S''"},  // identical cards
        {"9S X1 X2", "9S X1 X2"},        // one normal card keeps its jokers
        {"X1 KS X2 JS", "JS X1 KS X2"},
        {"QS X1 AS X2", "X2 QS X1 AS"},  // ace high, built downwards
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS'", "AS' 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS"},
    };
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    for (const auto& c : cases) {
        bool invalid = true;
        const auto shown = rules.GroupCalc(GinCards(c.group), invalid);
        ASSERT_TRUE(shown.has_value()) << c.group;
        EXPECT_FALSE(invalid) << c.group;
        EXPECT_EQ(Text(*shown), c.shown) << c.group;
    }
}

TEST(GinJokerInfiniteTest, GroupCalcReturnsInvalidSelectionsUnchanged) {
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    for (const char* g : {"KS AS 2S", "9S 9H", "5S 9H 2C"}) {
        bool invalid = false;
        const auto shown = rules.GroupCalc(GinCards(g), invalid);
        EXPECT_TRUE(invalid) << g;
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(Text(*shown), g);
    }
}

// Stands in for a content patch of one display-order step: gets the group
// the step was given and answers with another list.
class OrderPatch : public engine::PatchHandler {
public:
    explicit OrderPatch(std::function<GinPokeList(const GinPokeList&)> order) : mOrder(std::move(order)) {}
    bool Invoke(std::span<const engine::PatchValue> args, const engine::PatchType&,
                engine::PatchValue& result) override {
        // get_if gives null for another kind of argument, so the count, the kind and the
        // pointed-to type are all settled before ptr is cast.
        const auto* group = args.size() == 2 ? std::get_if<engine::PatchRef>(&args[1]) : nullptr;
        if (group == nullptr || !group->Is(typeid(GinPokeList*))) return false;
        // mOrder returns a temporary, so the result has to own its list; a reference would dangle
        // once this statement ends.
        result =
            engine::PatchTraits<GinPokeList>::PackOwned(mOrder(*static_cast<const GinPokeList*>(group->ptr)));
        return true;
    }

private:
    std::function<GinPokeList(const GinPokeList&)> mOrder;
};

TEST(GinJokerInfiniteTest, GroupCalcKeepsTheGroupWhenTheOrderLosesOrGainsACard) {
    struct Case {
        const char* step;
        const char* group;
        std::function<GinPokeList(const GinPokeList&)> order;
    } cases[] = {
        {"GinJokerInfinite.SortGroupDataInner", "7S 5S X1",
         [](const GinPokeList& g) { return GinPokeList(g.begin(), g.end() - 1); }},
        {"GinJokerInfinite.SortGroupDataInner", "7S 5S X1",
         [](const GinPokeList& g) {
             // Still three cards, 7S 7S 5S in place of 7S 5S X1, so comparing sizes alone would
             // accept it; the cards themselves have to be compared.
             return GinPokeList{g[0], g[0], g[1]};
         }},
        {"GinJokerInfinite.SortSetDataInner", "9H 9S X1",
         [](const GinPokeList&) { return GinCards("9H 9S X1 9D"); }},
        {"GinJokerInfinite.SortSetDataInner", "9H 9S X1", [](const GinPokeList&) { return GinPokeList{}; }},
    };
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " on " + c.group);
        engine::PatchSlotIndex::Instance().Install(c.step, std::make_shared<OrderPatch>(c.order));
        test::LogCapture log;
        bool invalid = true;
        const auto shown = rules.GroupCalc(GinCards(c.group), invalid);
        // Removed before the assertions: a failing ASSERT leaves the test at once and would leave
        // the patch in the shared index for later tests.
        engine::PatchSlotIndex::Instance().Remove(c.step);
        ASSERT_TRUE(shown.has_value());
        EXPECT_FALSE(invalid);
        EXPECT_EQ(Text(*shown), c.group);
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("failed to order a group for display: ", 0), 0u) << errors[0];
    }
    // Without the patch the step orders the group again.
    bool invalid = true;
    EXPECT_EQ(Text(*rules.GroupCalc(GinCards("7S 5S X1"), invalid)), "5S X1 7S");
}

// The seven spades from 5 to J could be a single run, yet they go out as groups of 3 and 4 cards.
// The leftover 4C 4H KD is sent as well.
TEST(GinJokerInfiniteTest, GetCardsGroupsSendsEverySpanOfTheLiveHand) {
    ScopedJoker joker(0);
    test::FakeGin13Game game("5S 6S 7S 8S 9S TS JS 2H 2D 2C 4C 4H KD");
    const auto& groups = game.mRules.GetCardsGroups();
    ASSERT_EQ(groups.size(), 4u);
    const std::vector<std::vector<int>> expected = {test::Cards("5S 6S 7S"), test::Cards("8S 9S TS JS"),
                                                    test::Cards("2H 2D 2C"), test::Cards("4C 4H KD")};
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(std::vector<int>(groups[i]->cards().begin(), groups[i]->cards().end()), expected[i]) << i;
    ASSERT_EQ(game.mRules.mGroupInfo.size(), 4u);
    // Type 0 marks cards that form no meld, and both ends are included: 10 to 12 covers the last
    // three of 13 cards.
    EXPECT_EQ(game.mRules.mGroupInfo[3], (NGroupData{0, 10, 12}));
}

TEST(GinJokerInfiniteTest, GetCardsGroupsNeverReusesAMessageHeldElsewhere) {
    ScopedJoker joker(0);
    GinJokerInfinite rules;
    const auto& first = rules.GetCardsGroupsOf(GinCards("5S 6S 7S 9H"));
    ASSERT_EQ(first.size(), 2u);
    // Copies the pointer, because first is only a reference to a list that the next call may
    // refill. The held message has 5S 6S 7S and the next hand starts with four clubs, so a reused
    // message would change its count.
    std::shared_ptr<game::CardGroup> held = first[0];
    const auto before = held->cards_size();
    const auto& second = rules.GetCardsGroupsOf(GinCards("2C 3C 4C 5C KD"));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(held->cards_size(), before);  // untouched
    EXPECT_EQ(second[0]->cards_size(), 4);
    EXPECT_EQ(second[1]->cards_size(), 1);
}

TEST(GinJokerInfiniteTest, WithoutAGameNothingIsGrouped) {
    GinJokerInfinite rules;
    EXPECT_TRUE(rules.GetCardsGroups().empty());
}

TEST(GinPokeRuleBaseTest, Helpers) {
    ScopedJoker joker(0);
    GinJokerInfinite rules;
    // An empty list passes. 5S 6H 7S repeats a suit but no rank, so it fails one check and passes
    // the other.
    EXPECT_TRUE(GinPokeRuleBase::isUniqueSuit({}));
    EXPECT_FALSE(GinPokeRuleBase::isUniqueSuit(GinCards("5S 6H 7S")));
    EXPECT_TRUE(GinPokeRuleBase::isUniqueRank(GinCards("5S 6H 7S")));
    EXPECT_FALSE(GinPokeRuleBase::isUniqueRank(GinCards("5S 5H")));
    auto list = GinCards("5S AS 7S AH");
    EXPECT_EQ(Text(GinPokeRuleBase::RemoveA(list)), "5S 7S AH");
    // Bits 1 to 3 of 0b1010 read 1, 0, 1, so one is zero. A range that ends before it starts
    // counts 0.
    EXPECT_EQ(GinJokerInfinite::BitZeroCount(0b1010, 1, 3), 1);
    EXPECT_EQ(GinJokerInfinite::BitZeroCount(0, 5, 4), 0);
    int v = 1 << 14, min = 12, max = 14;
    EXPECT_TRUE(GinJokerInfinite::SetA(v, min, max));  // slot 14 taken: low
    EXPECT_EQ(min, 1);
    EXPECT_FALSE(GinJokerInfinite::SetA(v, min, max));
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

TEST(GinJokerInfiniteTest, SimpleRunTestOverSortedNormalCards) {
    ScopedJoker joker(0);
    struct Case {
        const char* normals;
        const char* jokers;
        bool isRun, isPure;
        const char* removable;
    };
    const Case cases[] = {
        {"5S 6S 7S", "", true, true, ""},
        {"5S 6S 8S", "X1", true, false, "8S"},
        {"5S 8S", "X1", false, false, ""},
        {"TS JS QS KS AS", "", true, true, "AS"},  // an ace in last place is 14
        {"5S", "X1 X2 X1", true, false, "X1"},
    };
    for (const auto& c : cases) {
        bool isRun = false, isPure = false;
        // Starts at 0, a value no row expects, so a row without a removable card proves that -1 is
        // written.
        int removable = 0;
        GinJokerInfinite::CheckNormalRuns(GinCards(c.normals), GinCards(c.jokers), isRun, isPure, removable);
        EXPECT_EQ(isRun, c.isRun) << c.normals;
        EXPECT_EQ(isPure, c.isPure) << c.normals;
        EXPECT_EQ(removable, *c.removable ? Card(c.removable) : -1) << c.normals;
    }
}

}  // namespace
}  // namespace poke

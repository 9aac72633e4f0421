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
#include "tests/cards/Gin13CardText.h"
#include "tests/cards/Gin13FakeGame.h"

namespace poke {
namespace {

using testing::Cards;
using testing::CardValue;
using testing::ScopedJoker;
using testing::Text;

struct Verdict {
    bool isRun = false, isPure = false, isSet = false;
    int invalid = -1;
};

Verdict Judge(GinPokeRuleBase& rules, const std::vector<GinPokeData>& cards) {
    Verdict v;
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

TEST(GinJokerInfiniteTest, ValidatesMeldsAndNamesTheRemovableCard) {
    const MeldCase cases[] = {
        {"5S 6S 7D", 7, true, false, false, ""},
        {"5S 6S 7S", 7, true, true, false, ""},
        {"4S 5S 8S 7S", 7, false, false, false, ""},
        {"2S 3S 4S 5S", 7, true, true, false, "5S"},
        {"5S PJ 6S 8S", 7, true, false, false, "8S"},
        {"QS KS AS", 7, true, true, false, ""},
        {"JS QS KS AS", 7, true, true, false, "AS"},
        {"AS 2S 3S", 7, true, true, false, ""},
        {"KS AS 2S", 7, false, false, false, ""},
        {"9S PJ PJ", 7, true, false, false, ""},
        {"AS PJ PJ", 7, false, false, true, ""},
        {"9S 9H 9D 9C PJ", 7, false, false, true, "PJ"},
        {"9S 9S' 9H", 7, false, false, false, ""},
        {"9S 9S' 9S''", 7, true, true, false, ""},
        {"9S 9S' 9S'' PJ", 7, false, false, false, ""},
        {"PJ PJ2 PJ PJ2", 7, true, true, false, "PJ"},
        {"7S 7H PJ", 7, false, false, true, ""},
        {"KS 10S QS JS", 7, true, true, false, "KS"},
        // edges beyond the worked table
        {"9S PJ", 0, false, false, false, ""},
        {"5S 5S' 6S PJ", 0, false, false, false, ""},
        {"AS 2S QS KS PJ", 0, false, false, false, ""},        // two empty slots 3..J need 9 jokers
        // Two aces: the jokers must fill every empty slot from 1 to 14 (nine here).
        {"AS PJ PJ PJ PJ PJ PJ PJ PJ 2S QS KS AS'", 0, false, false, false, ""},
        {"AS PJ PJ PJ PJ PJ PJ PJ PJ PJ 2S QS KS AS'", 0, true, false, false, "AS"},
        {"AS 2S AS' AS''", 0, false, false, false, ""},         // three aces never run
        // Ace next to both ends: low on a tie, so the king is the top card.
        {"AS KS 2S PJ PJ PJ PJ PJ PJ PJ PJ PJ PJ", 0, true, false, false, "KS"},
        {"5S PJ PJ PJ PJ PJ PJ PJ PJ", 0, true, false, false, "PJ"},
        {"PJ 9S PJ PJ", 0, true, false, false, "PJ"},
        {"7S 7H 7D 7C", 7, false, false, true, "7S"},            // jokers only: first wild joker
        {"7S 7S' 7S''", 7, true, true, false, ""},               // copies of one wild card
        {"7S 7S' 7H", 7, false, false, false, ""},
        {"5H 6H 7H 8H", 5, true, true, false, "8H"},             // wild 5H in its own slot
        {"6H 7H 8H 5H'", 8, true, true, false, "8H"},            // wild 8H in its own slot
        {"6H 7H 8H 4H", 8, true, false, false, "7H"},            // wild 8H stands in for 5H
        {"AH KH QH 2H", 2, true, false, false, "AH"},            // the top card may stand first
    };
    GinJokerInfinite rules;
    for (const auto& c : cases) {
        ScopedJoker joker(c.joker);
        const Verdict v = Judge(rules, Cards(c.group));
        EXPECT_EQ(v.isRun, c.isRun) << c.group;
        EXPECT_EQ(v.isPure, c.isPure) << c.group;
        EXPECT_EQ(v.isSet, c.isSet) << c.group;
        const int removable = *c.removable ? CardValue(c.removable) : -1;
        EXPECT_EQ(v.invalid, removable) << c.group;
    }
}

TEST(GinJokerInfiniteTest, ShortGroupsAreInvalid) {
    GinJokerInfinite rules;
    for (const char* g : {"", "PJ", "9S 9H"}) {
        const Verdict v = Judge(rules, Cards(g));
        EXPECT_FALSE(v.isRun || v.isSet || v.isPure) << g;
        EXPECT_EQ(v.invalid, -1);
    }
    bool isSet = true, isJoker = true, isRun = true, isPure = true;
    rules.Calc(Cards("9S 9H"), isSet, isJoker, isRun, isPure);
    EXPECT_FALSE(isSet || isJoker || isRun || isPure);
}

TEST(GinJokerInfiniteTest, RecordsJudgeByTheirOwnJokerRank) {
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    // The default says nothing is wild; the records say 7s are.
    const Verdict v = Judge(rules, Cards("5S 6S 7D", 7));
    EXPECT_TRUE(v.isRun);
    EXPECT_FALSE(v.isPure);
}

struct OrderCase {
    const char* group;
    const char* shown;
};

TEST(GinJokerInfiniteTest, GroupCalcPutsValidGroupsInDisplayOrder) {
    const OrderCase cases[] = {
        {"7S 5S PJ", "5S PJ 7S"},
        {"KS QS AS", "QS KS AS"},
        {"3S AS 2S", "AS 2S 3S"},
        {"10S JS QS KS PJ PJ2", "PJ2 10S JS QS KS PJ"},
        {"5S 6S 7S PJ PJ", "5S 6S 7S PJ PJ"},
        {"9H PJ 9S 9D", "9H PJ 9S 9D"},
        {"PJ 9H 9S 9D", "9H PJ 9S 9D"},
        {"9H PJ 9S PJ2", "9H PJ 9S PJ2"},          // two jokers: order kept
        {"PJ PJ2 PJ", "PJ PJ2 PJ"},                 // printed jokers only
        {"9S 9S' 9S''", "9S 9S' 9S''"},             // identical cards
        {"9S PJ PJ2", "9S PJ PJ2"},                 // one normal card keeps its jokers
        {"PJ KS PJ2 JS", "JS PJ KS PJ2"},
        {"QS PJ AS PJ2", "PJ2 QS PJ AS"},           // ace high, built downwards
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS'", "AS' 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS"},
    };
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    for (const auto& c : cases) {
        bool invalid = true;
        const auto shown = rules.GroupCalc(Cards(c.group), invalid);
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
        const auto shown = rules.GroupCalc(Cards(g), invalid);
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
        const auto* group = args.size() == 2 ? std::get_if<engine::PatchRef>(&args[1]) : nullptr;
        if (group == nullptr || !group->Is(typeid(GinPokeList*))) return false;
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
        {"GinJokerInfinite.SortGroupDataInner", "7S 5S PJ",
         [](const GinPokeList& g) { return GinPokeList(g.begin(), g.end() - 1); }},
        {"GinJokerInfinite.SortGroupDataInner", "7S 5S PJ",
         [](const GinPokeList& g) {
             return GinPokeList{g[0], g[0], g[1]};
         }},
        {"GinJokerInfinite.SortSetDataInner", "9H 9S PJ",
         [](const GinPokeList&) { return Cards("9H 9S PJ 9D"); }},
        {"GinJokerInfinite.SortSetDataInner", "9H 9S PJ", [](const GinPokeList&) { return GinPokeList{}; }},
    };
    GinJokerInfinite rules;
    ScopedJoker joker(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " on " + c.group);
        engine::PatchSlotIndex::Instance().Install(c.step, std::make_shared<OrderPatch>(c.order));
        testing::ErrorLines errors;
        bool invalid = true;
        const auto shown = rules.GroupCalc(Cards(c.group), invalid);
        engine::PatchSlotIndex::Instance().Remove(c.step);
        ASSERT_TRUE(shown.has_value());
        EXPECT_FALSE(invalid);
        EXPECT_EQ(Text(*shown), c.group);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(errors.lines[0].rfind("failed to order a group for display: ", 0), 0u) << errors.lines[0];
    }
    // Without the patch the step orders the group again.
    bool invalid = true;
    EXPECT_EQ(Text(*rules.GroupCalc(Cards("7S 5S PJ"), invalid)), "5S PJ 7S");
}

TEST(GinJokerInfiniteTest, GetCardsGroupsSendsEverySpanOfTheLiveHand) {
    ScopedJoker joker(0);
    testing::FakeGin13Game game("5S 6S 7S 8S 9S 10S JS 2H 2D 2C 4C 4H KD");
    const auto& groups = game.mRules.GetCardsGroups();
    ASSERT_EQ(groups.size(), 4u);
    const std::vector<std::vector<int>> expected = {
        testing::Values("5S 6S 7S"), testing::Values("8S 9S 10S JS"), testing::Values("2H 2D 2C"),
        testing::Values("4C 4H KD")};
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(std::vector<int>(groups[i]->cards().begin(), groups[i]->cards().end()), expected[i]) << i;
    ASSERT_EQ(game.mRules.mGroupInfo.size(), 4u);
    EXPECT_EQ(game.mRules.mGroupInfo[3], (NGroupData{0, 10, 12}));
}

TEST(GinJokerInfiniteTest, GetCardsGroupsNeverReusesAMessageHeldElsewhere) {
    ScopedJoker joker(0);
    GinJokerInfinite rules;
    const auto& first = rules.GetCardsGroupsOf(Cards("5S 6S 7S 9H"));
    ASSERT_EQ(first.size(), 2u);
    std::shared_ptr<game::CardGroup> held = first[0];
    const auto before = held->cards_size();
    const auto& second = rules.GetCardsGroupsOf(Cards("2C 3C 4C 5C KD"));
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
    EXPECT_TRUE(GinPokeRuleBase::isUniqueSuit({}));
    EXPECT_FALSE(GinPokeRuleBase::isUniqueSuit(Cards("5S 6H 7S")));
    EXPECT_TRUE(GinPokeRuleBase::isUniqueRank(Cards("5S 6H 7S")));
    EXPECT_FALSE(GinPokeRuleBase::isUniqueRank(Cards("5S 5H")));
    auto list = Cards("5S AS 7S AH");
    EXPECT_EQ(Text(GinPokeRuleBase::RemoveA(list)), "5S 7S AH");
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
        {"5S 6S 8S", "PJ", true, false, "8S"},
        {"5S 8S", "PJ", false, false, ""},
        {"10S JS QS KS AS", "", true, true, "AS"},  // an ace in last place is 14
        {"5S", "PJ PJ2 PJ", true, false, "PJ"},
    };
    for (const auto& c : cases) {
        bool isRun = false, isPure = false;
        int removable = 0;
        GinJokerInfinite::CheckNormalRuns(Cards(c.normals), Cards(c.jokers), isRun, isPure, removable);
        EXPECT_EQ(isRun, c.isRun) << c.normals;
        EXPECT_EQ(isPure, c.isPure) << c.normals;
        EXPECT_EQ(removable, *c.removable ? CardValue(c.removable) : -1) << c.normals;
    }
}

}  // namespace
}  // namespace poke

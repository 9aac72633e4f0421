/*
 * Compares the candidate melds of MalayRummyCalcator, written as text, with expected lists for a
 * selection of cards and a laid table. The rows go through Check, which enters a table, lays its
 * groups, runs the calculation on the singleton and reads the results back from it. The last test
 * stands apart and checks where cards sit inside a group frame.
 */
#include <gtest/gtest.h>

#include "client/content/lua/XLuaMgr.h"
#include "client/malay/MalayRummyCalcator.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/malay/MalayFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::LayTable;
using test::Lines;
using test::Cards;

// In a result the number before the colon is a table slot: a slot already laid means an extension,
// the next free one a new group. X1=4H says which card the joker stands for.
struct Case {
    const char* selected;
    std::vector<const char*> table;
    bool firstTurn;
    // Compared as a whole list, so the order counts too: where both occur, a new group comes
    // before the extensions.
    std::vector<std::string> results;
};

void Check(const Case& c) {
    SCOPED_TRACE(testing::Message() << "[" << c.selected << "]" << (c.firstTurn ? " first turn" : ""));
    auto data = EnterTable();
    LayTable(*data, c.table);
    MalayRummyCalcator::Instance().PossibleCalc(Cards(c.selected), c.firstTurn);
    EXPECT_EQ(Lines(MalayRummyCalcator::Instance().mCalcResults()), c.results);
}

TEST(MalayMeldRulesTest, NewMeldsFromTheSelection) {
    // With 5H 7H X1 X2 one joker has to fill the gap at 6H, and the other goes to either end as 4H
    // or 8H, which makes two results. Three sevens are a meld on a later turn but give nothing on
    // the first, where the run QH KH AH still does.
    const Case cases[] = {
        {"5H 6H X1", {}, false, {"0: X1=4H 5H 6H", "0: 5H 6H X1=7H"}},
        // A joker in front would stand for the king; the ace-high attempt fails.
        {"AH 2H X1", {}, false, {"0: AH 2H X1=3H"}},
        {"QH KH AH", {}, false, {"0: QH KH AH"}},
        {"KH AH QH", {}, true, {"0: QH KH AH"}},
        {"7H 7S 7H'", {}, false, {"0: 7H 7S 7H'"}},
        {"7H 7S 7H'", {}, true, {}},
        {"7H X1 X2", {}, false, {"0: 7H X1=7H X2=7H"}},
        {"5H 6H", {}, false, {}},
        {"5H 7H X1 X2", {}, false, {"0: X2=4H 5H X1=6H 7H", "0: 5H X1=6H 7H X2=8H"}},
        {"5H 6S 7H", {}, false, {}},
        {"", {"5H 6H 7H"}, false, {}},
        // Kept: a chain of 12 takes any card, so the wrap shows up at 13 cards.
        {"3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH X1",
         {},
         false,
         {"0: AH X1=2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "0: X1=2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH",
          "0: 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH X1=2H"}},
    };
    for (const auto& c : cases) Check(c);
}

TEST(MalayMeldRulesTest, ExtensionsOfTableGroups) {
    // 3H 9H fits nowhere on 5H 6H 7H because 4H and 8H are missing. On the first turn 8H may not
    // extend that run, and 9H TH JH, which would reach it only through 8H, is offered as a new
    // group alone.
    const Case cases[] = {
        {"4H 5H 6H 7H 8H 9H TH JH QH KH",
         {"AH 2H 3H"},
         false,
         // 2 ... K A would move the table's ace to the other end.
         {"1: 4H 5H 6H 7H 8H 9H TH JH QH KH", "0: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"}},
        {"3H 9H", {"5H 6H 7H"}, false, {}},
        {"X1", {"5H 6H 7H"}, false, {"0: X1=4H 5H 6H 7H", "0: 5H 6H 7H X1=8H"}},
        {"8H", {"5H 6H 7H"}, false, {"0: 5H 6H 7H 8H"}},
        {"8S", {"5H 6H 7H"}, false, {}},
        {"3H 4H", {"5H 6H 7H"}, false, {"0: 3H 4H 5H 6H 7H"}},
        {"4H X1", {"5H 6H 7H"}, false, {"0: X1=3H 4H 5H 6H 7H"}},  // left: the joker goes in front only
        {"AH", {"2H 3H 4H", "JH QH KH"}, false, {"0: AH 2H 3H 4H", "1: JH QH KH AH"}},
        {"KH", {"AH 2H 3H"}, false, {}},
        {"X1", {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"}, false, {}},
        {"KH", {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"}, false, {"0: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"}},
        {"7C 7H X1",
         {"7S 7H 7D"},
         false,
         {"1: 7C 7H X1=7C", "0: 7S 7H 7D 7C 7H X1=7S"}},
        {"X1", {"7S 7H 7D"}, false, {"0: 7S 7H 7D X1=7S"}},
        {"7C 8C", {"7S 7H 7D"}, false, {}},
        {"8H", {"5H 6H 7H"}, true, {}},
        {"9H TH JH", {"5H 6H 7H"}, true, {"1: 9H TH JH"}},
    };
    for (const auto& c : cases) Check(c);
}

TEST(MalayMeldRulesTest, AFullTableOffersNoNewGroup) {
    std::vector<const char*> full(24, "2C 3C 4C");
    // Slot 5 holds the only group these hearts can extend; the others are clubs.
    full[5] = "5H 6H 7H";
    Check({"8H 9H TH", full, false, {"5: 5H 6H 7H 8H 9H TH"}});
    // With 24 groups no new one is offered. With 23 left, slots 0 to 22 are taken and the new
    // group gets slot 23.
    full.pop_back();
    Check({"8H 9H TH", full, false, {"23: 8H 9H TH", "5: 5H 6H 7H 8H 9H TH"}});
}

TEST(MalayMeldRulesTest, AgainstTheDemoServerEveryTurnIsALaterTurn) {
    test::UseBuiltinContent();
    // With this value at 0 the firstTurn flag no longer holds anything back: the set and the
    // extension below both appear although the flag is true.
    auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = 0");
    ASSERT_TRUE(ran.ok()) << ran.error().message;
    Check({"7H 7S 7H'", {"5H 6H 7H"}, true, {"1: 7H 7S 7H'"}});
    Check({"8H", {"5H 6H 7H"}, true, {"0: 5H 6H 7H 8H"}});
    test::ResetLua();
}

TEST(MalayMeldRulesTest, CardsSpreadInsideTheGroupFrame) {
    MalayRyCardsGroupIntervalCalc calc;
    calc.InitData(400.f, 80.f);
    struct Row {
        // One and four cards start at -155 and advance by 50, so the fourth sits at -155 + 3 * 50
        // = -5. Six cards are spread over the whole span up to 155, which is 310 / 5 = 62 a step.
        int count;
        std::vector<float> xs;
    } rows[] = {{1, {-155.f}}, {4, {-155.f, -105.f, -55.f, -5.f}}, {6, {-155.f, -93.f, -31.f, 31.f, 93.f, 155.f}}};
    for (const auto& r : rows) {
        for (int i = 0; i < r.count; ++i) {
            const glm::vec3 at = calc.Calc(i, r.count);
            EXPECT_FLOAT_EQ(at.x, r.xs[static_cast<size_t>(i)]) << i << " of " << r.count;
            EXPECT_EQ(at.y, 0.f);
        }
    }
}

}  // namespace
}  // namespace poke

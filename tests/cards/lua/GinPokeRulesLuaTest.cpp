/*
 * Checks the two run tables of GinPokeRules as Lua scripts see them: indexable views onto the
 * arrays inside the C++ object, not copies. Slot writes and whole-table assignments made by a
 * script must therefore change what Calc answers, refused writes must change nothing, and a view
 * must report an error once its rule set is gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "client/cards/GinPokeRules.h"
#include "tests/cards/lua/CardsLuaFixture.h"

namespace poke {
namespace {

using namespace test;

class RunTablesLuaTest : public CardsLuaTest {
protected:
    RunTablesLuaTest() { lua.SetGlobal("rules", rules); }

    // Calc reports through its reference arguments; the run flag is the one these tests look at,
    // since it is what the tables influence here.
    bool IsRun(GinPokeRules& r, const char* group) {
        bool isSet = false, isJoker = false, isRun = false, isPure = false;
        r.Calc(GinCards(group), isSet, isJoker, isRun, isPure);
        return isRun;
    }

    std::shared_ptr<GinPokeRules> rules = std::make_shared<GinPokeRules>();
    // The tables as a new rule set holds them. Slot s holds rank s, except that kHigh keeps the
    // ace, rank 1, in slot 14 after the king, which lets QS KS AS count as a run. The remaining
    // slots hold 100, which is no card rank.
    const std::array<int32_t, 15> kLow{100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100};
    const std::array<int32_t, 15> kHigh{100, 100, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
};

TEST_F(RunTablesLuaTest, ScriptsReadBothTablesBySlot) {
    ASSERT_EQ(Run(R"(
      local low, high = {}, {}
      for s = 0, rules.mRuns1.Length - 1 do low[#low + 1] = rules.mRuns1[s]; high[#high + 1] = rules.mRuns2[s] end
      read = table.concat(low, ',') .. '|' .. table.concat(high, ',') .. '|' .. #rules.mRuns1
    )"),
              "");
    EXPECT_EQ(lua.Global("read").As<std::string>().value_or(""),
              "100,1,2,3,4,5,6,7,8,9,10,11,12,13,100|100,100,2,3,4,5,6,7,8,9,10,11,12,13,1|15");
}

TEST_F(RunTablesLuaTest, WritingASlotChangesTheRule) {
    ASSERT_TRUE(IsRun(*rules, "AS 2S 3S"));
    ASSERT_TRUE(IsRun(*rules, "QS KS AS"));
    // Slot 1 marked filled: the ace no longer plays low.
    ASSERT_EQ(Run("local low = rules.mRuns1; low[1] = 0"), "");
    // The script wrote through a local variable, and the C++ array changed: reading mRuns1 yields
    // a view, not a copy.
    EXPECT_EQ(rules->mRuns1[1], 0);
    EXPECT_FALSE(IsRun(*rules, "AS 2S 3S"));
    EXPECT_TRUE(IsRun(*rules, "QS KS AS"));
    // The same through the second table: no ace high either.
    ASSERT_EQ(Run("rules.mRuns2[14] = 0"), "");
    EXPECT_FALSE(IsRun(*rules, "QS KS AS"));

    // The tables belong to one object, so a script's change does not reach other rule sets.
    GinPokeRules untouched;
    EXPECT_TRUE(IsRun(untouched, "AS 2S 3S"));
}

TEST_F(RunTablesLuaTest, WholeTablesAreReplacedFromAViewOrAList) {
    ASSERT_EQ(Run("rules.mRuns1 = rules.mRuns2"), "");
    // Assigning a view copies its fifteen entries into the target table.
    EXPECT_EQ(rules->mRuns1, kHigh);
    ASSERT_EQ(Run("rules.mRuns2 = {100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100}"), "");
    EXPECT_EQ(rules->mRuns2, kLow);
    // A copy taken from Lua stays a view: the two tables are still separate.
    ASSERT_EQ(Run("rules.mRuns1[3] = 100"), "");
    EXPECT_EQ(rules->mRuns2[3], 3);
}

TEST_F(RunTablesLuaTest, BadWritesLeaveTheTablesAlone) {
    struct Case {
        const char* code;
        const char* error;
    };
    const Case cases[] = {
        {"rules.mRuns1 = {1, 2}", "run table of 15 integers expected"},
        {"rules.mRuns1 = {100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 'x'}",
         "run table of 15 integers expected"},
        {"rules.mRuns1 = 3", "run table of 15 integers expected"},
        {"rules.mRuns1[15] = 1", "out of range"},
        {"rules.mRuns1[-1] = 1", "out of range"},
        {"rules.mRuns1[2.5] = 1", "out of range"},
        {"rules.mRuns1[2] = 'two'", "integer expected"},
        {"return rules.mRuns1[15]", "out of range"},
        {"return rules.mRuns1.count", "out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Run(c.code).find(c.error), std::string::npos) << c.code << " -> " << Run(c.code);
    }
    // Compared after all the rows, so a half-finished write would show, such as the fourteen good
    // entries that precede the 'x'.
    EXPECT_EQ(rules->mRuns1, kLow);
    EXPECT_EQ(rules->mRuns2, kHigh);
}

// Whatever a script writes, the rule only compares the entries with ranks.
TEST_F(RunTablesLuaTest, OddTablesNeverBreakTheRule) {
    ASSERT_EQ(Run(R"(
      for _, fill in ipairs({0, -5, 100, 1, 0x7FFFFFFF}) do
        for s = 0, 14 do rules.mRuns1[s] = fill; rules.mRuns2[14 - s] = s % 2 == 0 and fill or 0 end
        for _, g in ipairs({{0x31, 0x32, 0x33}, {0x3C, 0x3D, 0x31}, {0x34, 1, 0x36}, {0x37, 0x37, 2, 1}}) do
          rules:Calc(g)
        end
      end
    )"),
              "");
}

TEST_F(RunTablesLuaTest, ATableOutlivingItsRuleSetIsAnError) {
    ASSERT_EQ(Run("low = rules.mRuns1"), "");
    // The global in Lua does not keep the rule set alive. This drops the last owner while the
    // script still holds both the object and a view of its table.
    rules.reset();
    for (const char* code :
         {"return low[1]", "low[1] = 0", "return #low", "rules.mRuns1 = low", "return rules.mRuns2"}) {
        EXPECT_NE(Run(code).find("object is destroyed"), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace poke

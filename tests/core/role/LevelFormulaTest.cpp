/*
 * Checks the experience curve in both directions, then the lookup of named configuration values
 * and the ValueWarp map. The curve tests use fixed tables for small levels and a round trip for
 * large ones, where rounding or overflow would show. The lookup test depends on when the singleton
 * is first used, so its order of calls matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client/core/SingleBase.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/ValueWarp.h"
#include "client/core/role/singleValue.h"
#include "tests/core/role/FakeTables.h"

namespace poke {
namespace {

// Each step costs 5 more than the one before: 10, 15, 20, 25. Level 4 thus starts at 10 + 15 + 20
// = 45, and 44 is still level 3. Negative experience counts as level 1.
TEST(LevelFormulaTest, ExperienceToLevel) {
    struct Case {
        int64_t exp;
        int lv;
    } cases[] = {{0, 1},
                 {9, 1},
                 {10, 2},
                 {24, 2},
                 {25, 3},
                 {44, 3},
                 {45, 4},
                 {69, 4},
                 {70, 5},
                 {269, 9},
                 {270, 10},
                 {-5, 1},
                 {std::numeric_limits<int64_t>::min(), 1}};
    for (const Case& c : cases) EXPECT_EQ(LevelFormula::Instance().TranslateExp2Lv(c.exp), c.lv) << c.exp;
}

TEST(LevelFormulaTest, LevelToTotalExperience) {
    struct Case {
        int lv;
        int64_t exp;
    } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 10}, {3, 25}, {4, 45}, {5, 70}, {10, 270}};
    for (const Case& c : cases) EXPECT_EQ(LevelFormula::Instance().GetUpLevelExp(c.lv), c.exp) << c.lv;
    // The true total for this level exceeds 64 bits, so the result is capped instead of wrapping.
    EXPECT_EQ(LevelFormula::Instance().GetUpLevelExp(std::numeric_limits<int>::max()),
              std::numeric_limits<int64_t>::max());
}

TEST(LevelFormulaTest, LevelsAreTheInverseOfTheirTotalsAlsoForHugeExperience) {
    const LevelFormula& f = LevelFormula::Instance();
    for (int lv : {2, 3, 77, 1000, 65536, 100000000, 1900000000}) {
        const int64_t total = f.GetUpLevelExp(lv);
        EXPECT_EQ(f.TranslateExp2Lv(total), lv) << lv;
        // One point below a threshold must give the previous level; an inexact square root would
        // slip here.
        EXPECT_EQ(f.TranslateExp2Lv(total - 1), lv - 1) << lv;
    }
    const int top = f.TranslateExp2Lv(std::numeric_limits<int64_t>::max());
    EXPECT_LE(f.GetUpLevelExp(top), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(f.GetUpLevelExp(top + 1), std::numeric_limits<int64_t>::max());  // saturated: out of reach
}

TEST(singleValueTest, ReadsColumnValueOrMinusOneWithoutTable) {
    // Before the configuration binds the table.
    EXPECT_EQ(singleValue::GetInt("BROKE_REWARD"), -1);

    auto source = std::make_shared<test::FakeRoleSource>();
    source->single = std::make_shared<test::FakeSingleValue>();
    source->single->values = {{"BROKE_REWARD", 3000}, {"LEVEL_CHAT", 5}};
    RoleInfo::Instance().SetSource(source);

    // Still the instance bound before the table existed, until logout.
    EXPECT_EQ(singleValue::GetInt("BROKE_REWARD"), -1);
    // Drops the bound instance, so the next read binds again, now with the table present.
    SingleBase::ReleaseAll();
    EXPECT_EQ(singleValue::GetInt("BROKE_REWARD"), 3000);
    EXPECT_EQ(singleValue::GetInt("LEVEL_CHAT"), 5);
}

TEST(ValueWarpTest, SetValueStoresOrReplaces) {
    ValueWarp w;
    w.SetValue("a", 1);
    w.SetValue("b", 2);
    w.SetValue("a", -7);
    // Comparing the whole map also shows that the second "a" left no extra entry.
    EXPECT_EQ(w.mDic, (std::map<std::string, int32_t>{{"a", -7}, {"b", 2}}));
}

}  // namespace
}  // namespace poke

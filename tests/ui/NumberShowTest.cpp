/*
 * Checks the number texts as tables of input and expected string: whole numbers, money, signed
 * change labels, and the Decimal type beneath them. Digits that do not fit are cut towards zero,
 * never rounded, except that a change label with a fractional target is first nudged by a
 * thousandth. The currency case needs a language table, so small fakes supply one through
 * Localization. Both ends of the 64-bit range appear throughout, since scaling or negating there
 * would overflow.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "client/core/Localization.h"
#include "client/ui/NumberShow.h"

namespace poke {
namespace {

// The ends are not symmetric: -kI64Min does not fit in int64_t, so code that negates first and
// formats afterwards fails on it.
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

Decimal Money(int64_t thousandths) {
    return Decimal::FromThousandths(thousandths);
}

// One decimal is kept and a zero decimal is dropped: 1,999 gives 1.9K and 1,050 gives 1K. B is the
// largest unit, so bigger values are grouped in front of it, as in 1,234.5B.
TEST(NumberShowTest, WholeNumbers) {
    struct Case {
        int64_t num;
        // showK counts only together with showBM: 1,000 with showBM off and showK on stays
        // "1,000".
        bool showBM, showK;
        const char* text;
    } cases[] = {
        {0, true, true, "0"},
        {0, false, false, "0"},
        {999, true, true, "999"},
        {1'000, true, true, "1K"},
        {1'050, true, true, "1K"},
        {1'500, true, true, "1.5K"},
        {1'999, true, true, "1.9K"},
        {12'345, true, true, "12.3K"},
        {999'999, true, true, "999.9K"},
        {1'000, true, false, "1,000"},
        {1'000, false, true, "1,000"},
        {999'999, true, false, "999,999"},
        {1'000'000, true, false, "1M"},
        {1'050'000, true, true, "1M"},
        {1'999'999, true, true, "1.9M"},
        {123'456'789, true, true, "123.4M"},
        {999'999'999, true, true, "999.9M"},
        {1'000'000'000, true, true, "1B"},
        {12'345'678'901, true, true, "12.3B"},
        {1'234'567'890'123, true, true, "1,234.5B"},
        {-2'500, true, true, "-2.5K"},
        {-999, true, true, "-999"},
        {1'002'003, false, true, "1,002,003"},
        {1'000'000'001, false, false, "1,000,000,001"},
        // Past 32 bits nothing wraps.
        {2'147'483'647, true, false, "2.1B"},
        {2'147'483'648, true, false, "2.1B"},
        {2'147'483'648, false, false, "2,147,483,648"},
        {-2'147'483'649, false, false, "-2,147,483,649"},
        {4'294'967'296, true, false, "4.2B"},
        {kI64Max, false, false, "9,223,372,036,854,775,807"},
        {kI64Min, false, false, "-9,223,372,036,854,775,808"},
        {kI64Min, true, false, "-9,223,372,036.8B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberShow::GetShowNumber(c.num, c.showBM, c.showK), c.text)
            << c.num << " showBM=" << c.showBM << " showK=" << c.showK;
    }
}

// Below a million, two decimals are always written, and the rest is cut: 999,999.999 gives
// 999,999.99 and does not spill over into 1M. A minus survives a zero whole part, as in -0.50.
// From a million on, the text takes the short form of whole numbers.
TEST(NumberShowTest, MoneyAmounts) {
    struct Case {
        int64_t thousandths;
        const char* text;
    } cases[] = {
        {0, "0.00"},
        {7'000, "7.00"},
        {12'500, "12.50"},
        {12'345, "12.34"},
        {999'999, "999.99"},
        {1'234'500, "1,234.50"},
        {999'999'990, "999,999.99"},
        {999'999'999, "999,999.99"},
        {1'000'000'000, "1M"},
        {1'250'000'750, "1.2M"},
        {-5'500, "-5.50"},
        {-500, "-0.50"},
        {1, "0.00"},
        {-1'000'000'000, "-1M"},
        {-999'999'999, "-999,999.99"},
        // Amounts past the 32-bit range of whole units.
        {2'147'483'648'000, "2.1B"},
        {5'000'000'000'000'000, "5,000B"},
        {kI64Min, "-9,223,372B"},
    };
    for (const Case& c : cases) {
        // Each amount is tried with the two flags set opposite ways, and both runs must give the
        // same text.
        for (bool bm : {false, true}) {  // the flags are not consulted
            EXPECT_EQ(NumberShow::GetShowNumber(Money(c.thousandths), bm, !bm, false), c.text)
                << c.thousandths;
        }
    }
}

// Knows a single key, the one for the currency sign, and hands other keys back unchanged.
class FixedLanguage : public localization_interface {
public:
    std::string GetStr(const std::string& key1, const std::string&) override {
        return key1 == "REAL_WALLET_WITHDRAW_37" ? "₹" : key1;
    }
};

// Offers the same table whatever language is asked for, so the test needs no assets.
class OneLanguageSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<FixedLanguage>();
    }
};

TEST(NumberShowTest, CurrencySignStandsBeforeTheWholePart) {
    Localization::Instance().SetTableSource(std::make_shared<OneLanguageSource>());
    // The sign expected below comes out of this table, so there is no point going on if the switch
    // fails.
    ASSERT_TRUE(Localization::ChangeLanguage("EN"));
    EXPECT_EQ(NumberShow::GetShowNumber(Money(1'234'500), false, false, true), "₹1,234.50");
    // The minus goes in front of the sign, not between the sign and the digits.
    EXPECT_EQ(NumberShow::GetShowNumber(Money(-5'500), false, false, true), "-₹5.50");
    EXPECT_EQ(NumberShow::GetShowNumber(Money(0), false, false, true), "₹0.00");
    // From a million on the sign is dropped with the fraction.
    EXPECT_EQ(NumberShow::GetShowNumber(Money(1'250'000'750), false, false, true), "1.2M");
}

// The nudge moves the difference one thousandth away from zero, then the cut drops the third
// decimal. 0.538 becomes 0.539 and shows 0.53; 0.539 becomes 0.540 and shows 0.54; -0.539 likewise
// shows -0.54. A loss that is cut to nothing drops its minus, while a gain keeps its plus.
TEST(NumberShowTest, ChangeLabelWithFractionalTargetNudgesBeforeCutting) {
    struct Case {
        int64_t from, to;  // thousandths
        const char* text;
    } cases[] = {
        // 0.53 is 0.52999997 in single precision; the nudge keeps it 0.53.
        {0, 530, "+0.53"},
        {0, 531, "+0.53"},
        {0, 538, "+0.53"},
        // The nudge carries a last digit 9 up, for every amount alike.
        {0, 539, "+0.54"},
        {10'000, 10'049, "+0.05"},
        {0, 9, "+0.01"},
        {1'000, 470, "-0.53"},
        {1'000, 461, "-0.54"},
        // A difference that the nudge and cut bring to nothing.
        {500, 499, "0.00"},
        {0, 1, "+0.00"},
        // Large amounts keep their cents (single precision would show .50).
        {0, 100'000'530, "+100,000.53"},
        {0, 999'999'989, "+999,999.99"},
        // From a million on, the whole-number text.
        {750, 1'999'999'500, "+1.9M"},
        {3'000'000'000'500, 1, "-3B"},
    };
    for (const Case& c : cases) {
        // The target alone picks the form: 0.5 to 2 counts as a whole target, while
        // 3,000,000,000.5 to 0.001 goes through the nudge.
        EXPECT_EQ(NumberShow::GetShowDiff(Money(c.from), Money(c.to)), c.text) << c.from << " -> " << c.to;
    }
}

TEST(NumberShowTest, ChangeLabelWithWholeTargetIsAWholeNumber) {
    struct Case {
        int64_t from, to;  // whole units
        const char* text;
    } cases[] = {
        {1'000, 3'500, "+2,500"},  {3'500, 1'000, "-2,500"},  {0, 1'500'000, "+1.5M"},
        {0, 3'000'000'000, "+3B"}, {3'000'000'000, 0, "-3B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberShow::GetShowDiff(Decimal::FromInt(c.from), Decimal::FromInt(c.to)), c.text)
            << c.from << " -> " << c.to;
    }
    // A fractional start with a whole target: the whole part of the difference.
    EXPECT_EQ(NumberShow::GetShowDiff(Money(500), Decimal::FromInt(2)), "+1");
    // The difference is -1.5 and is cut towards zero; rounding down would give -2.
    EXPECT_EQ(NumberShow::GetShowDiff(Money(2'500), Decimal::FromInt(1)), "-1");
}

TEST(NumberShowTest, NudgeAtTheEndsOfTheRange) {
    // One more thousandth does not fit above kI64Max, so the nudge must not wrap; the cut then
    // turns the final 807 into 800.
    EXPECT_EQ(NumberShow::NudgeKeep2(Money(kI64Max)).Thousandths(), 9'223'372'036'854'775'800);
    EXPECT_EQ(NumberShow::NudgeKeep2(Money(kI64Min)).Thousandths(), -9'223'372'036'854'775'800);
    // -0.001 is nudged to -0.002, which the cut to two decimals takes to plain zero.
    EXPECT_EQ(NumberShow::NudgeKeep2(Money(-1)).Thousandths(), 0);
    EXPECT_EQ(NumberShow::NudgeKeep2(Money(0)).Thousandths(), 0);
}

TEST(DecimalTest, TextAndSaturation) {
    EXPECT_EQ(Money(12'345).ToString(), "12.345");
    EXPECT_EQ(Money(12'500).ToString(), "12.5");
    EXPECT_EQ(Money(-7'000).ToString(), "-7");
    // The whole part is 0 and carries no sign, so the minus has to be written separately.
    EXPECT_EQ(Money(-1).ToString(), "-0.001");
    EXPECT_EQ(Money(kI64Min).ToString(), "-9223372036854775.808");

    // Scaling to thousandths would overflow here, so the result is held at the nearest end of the
    // range.
    EXPECT_EQ(Decimal::FromInt(kI64Max).Thousandths(), kI64Max);
    EXPECT_EQ(Decimal::FromInt(kI64Min).Thousandths(), kI64Min);
    EXPECT_EQ((Money(kI64Max) + Money(1)).Thousandths(), kI64Max);
    EXPECT_EQ((Money(kI64Min) - Money(1)).Thousandths(), kI64Min);
    EXPECT_EQ((Money(kI64Min) + Money(-5)).Thousandths(), kI64Min);
    // 0 - kI64Min is one more than kI64Max can hold, so it is held there.
    EXPECT_EQ((Money(0) - Money(kI64Min)).Thousandths(), kI64Max);

    // Cut towards zero, where rounding down would give -3.
    EXPECT_EQ(Money(-2'999).TruncateToInt(), -2);
    EXPECT_TRUE(Money(-2'999).HasFraction());
    EXPECT_FALSE(Decimal::FromInt(-3).HasFraction());
}

}  // namespace
}  // namespace poke

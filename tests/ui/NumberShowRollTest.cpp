/*
 * Drives a NumberShowRoll by hand, with Step() supplying the passing time, and checks the text,
 * the change label and the stored numbers in between. An init call sets start and target together;
 * SetToNum or SetCurrentAddNum then moves the target alone, and ShowAni turns the gap into a label
 * and a roll. The steps below follow one schedule: 0.6 s of label and waiting, then 0.3 s of
 * rolling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/NumberShowRoll.h"

namespace poke {
namespace {

// The argument counts thousandths, so 12'345 stands for 12.345.
Decimal Money(int64_t thousandths) {
    return Decimal::FromThousandths(thousandths);
}

using Color = NumberShowRoll::Color;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

TEST(NumberShowRollTest, InitWritesAtOnceAndTargetsNeverGoBelowZero) {
    NumberShowRoll roll;
    std::vector<std::string> written;
    roll.SetWriter([&](const std::string& t) { written.push_back(t); });
    roll.InitFromNum(int64_t{1'500'000});
    roll.InitFromNum(Money(12'345));
    EXPECT_EQ(written, (std::vector<std::string>{"1.5M", "12.34"}));
    EXPECT_EQ(roll.GetFromNum(), Money(12'345));
    EXPECT_EQ(roll.GetToNum(), Money(12'345));

    roll.InitFromNum(int64_t{100});
    // 100 - 250 would be -150, so the target is held at zero.
    roll.SetCurrentAddNum(int64_t{-250});
    EXPECT_EQ(roll.GetToNum(), Decimal());
    // The amount is added to the start number, not to the earlier target: 100 + 50.5 gives 150.5.
    roll.SetCurrentAddNum(Money(50'500));
    EXPECT_EQ(roll.GetToNum(), Money(150'500));
    EXPECT_EQ(roll.GetFromNum(), Decimal::FromInt(100));  // only the target moves
}

TEST(NumberShowRollTest, EqualValuesDoNothing) {
    NumberShowRoll roll;
    roll.InitFromNum(int64_t{42});
    // The init left start and target both at 42, so there is no gap to label or to roll.
    EXPECT_EQ(roll.ShowAni(false), 0.0f);
    roll.ShowAniOnlyNumber(false);
    EXPECT_TRUE(roll.Labels().empty());
    EXPECT_FALSE(roll.IsAnimating());
    EXPECT_EQ(roll.Text(), "42");
}

TEST(NumberShowRollTest, GainShowsGreenLabelRisingThenRollsAfterTheWait) {
    NumberShowRoll roll;
    roll.InitFromNum(int64_t{1'000});
    roll.SetToNum(int64_t{3'500});
    EXPECT_EQ(roll.ShowAni(false), 0.0f);
    // The target is consumed at once.
    EXPECT_EQ(roll.GetFromNum(), Decimal::FromInt(3'500));
    ASSERT_EQ(roll.Labels().size(), 1u);
    const NumberShowRoll::Label& label = roll.Labels()[0];
    EXPECT_EQ(label.text, "+2,500");
    EXPECT_EQ(label.color, kGreen);
    // A gain starts 30 below its end position and climbs towards 0 while the number waits.
    EXPECT_FLOAT_EQ(label.OffsetY(), -30.0f);

    roll.Step(0.3);
    EXPECT_EQ(roll.Text(), "1,000");  // still waiting
    ASSERT_EQ(roll.Labels().size(), 1u);
    EXPECT_GT(roll.Labels()[0].OffsetY(), -30.0f);
    EXPECT_LT(roll.Labels()[0].OffsetY(), 0.0f);

    roll.Step(0.3);
    EXPECT_TRUE(roll.Labels().empty());  // the label copy is gone after 0.6 s
    roll.Step(0.15);                     // half the roll: the default ease is at 0.75
    // 1,000 + 0.75 x 2,500 = 2,875.
    EXPECT_EQ(roll.Text(), "2,875");
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "3,500");
    EXPECT_FALSE(roll.IsAnimating());
}

TEST(NumberShowRollTest, LossShowsRedLabelFromTheNumberUpwards) {
    NumberShowRoll roll;
    roll.InitFromNum(int64_t{3'500});
    roll.SetCurrentAddNum(int64_t{-2'500});
    roll.ShowAni(false);
    ASSERT_EQ(roll.Labels().size(), 1u);
    EXPECT_EQ(roll.Labels()[0].text, "-2,500");
    EXPECT_EQ(roll.Labels()[0].color, kRed);
    EXPECT_FLOAT_EQ(roll.Labels()[0].OffsetY(), 0.0f);
    // Stops just short of 0.6 s, because the label is removed then and index 0 would no longer
    // exist.
    roll.Step(0.599);
    EXPECT_NEAR(roll.Labels()[0].OffsetY(), 30.0f, 0.01f);
}

TEST(NumberShowRollTest, MoneyRollsExactlyBeyondSinglePrecision) {
    NumberShowRoll roll;
    roll.InitFromNum(Money(0));
    // Near 100,000 a float moves in steps of 1/128, too coarse for thousandths, so the roll has to
    // be computed on the decimal itself.
    roll.SetToNum(Money(100'000'530));
    roll.ShowAni(true);
    EXPECT_EQ(roll.Labels()[0].text, "+100,000.53");
    roll.Step(0.6);
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "75,000.39");  // 100,000.53 x 0.75, truncated
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "100,000.53");

    // Whole numbers past 32 bits.
    roll.InitFromNum(int64_t{0});
    roll.SetToNum(int64_t{3'000'000'000});
    // This call has no wait before the roll, so 0.15 s is already half of it: 0.75 x 3,000,000,000
    // is 2.25 billion, cut to 2.2B.
    roll.ShowAniOnlyNumber(false);
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "2.2B");
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "3B");
}

TEST(NumberShowRollTest, SecondCallKillsTheFirstRollWhereItStands) {
    NumberShowRoll roll;
    roll.InitFromNum(int64_t{0});
    roll.SetToNum(int64_t{100});
    roll.ShowAni(false);
    roll.Step(0.6);
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "75");

    roll.SetToNum(int64_t{200});
    roll.ShowAni(false);
    ASSERT_EQ(roll.Labels().size(), 1u);
    EXPECT_EQ(roll.Labels()[0].text, "+100");  // starts from the first call's target
    roll.Step(0.3);
    EXPECT_EQ(roll.Text(), "75");  // left at the last rolled value during the wait
    roll.Step(0.3);
    roll.Step(0.15);
    // The second roll runs from 100, the first call's target, and not from the 75 on screen: 100 +
    // 0.75 x 100 = 175. Starting at 75 would give 168.
    EXPECT_EQ(roll.Text(), "175");
    roll.Step(0.15);
    EXPECT_EQ(roll.Text(), "200");
}

TEST(NumberShowRollTest, DelayedCallUsesTheValuesHeldWhenItFires) {
    NumberShowRoll roll;
    roll.InitFromNum(int64_t{0});
    roll.SetToNum(int64_t{10});
    roll.ShowAni(1.0, false);
    roll.Step(0.5);
    // A later delayed call replaces the earlier one.
    roll.ShowAni(1.0, false);
    roll.SetToNum(int64_t{20});
    // 1.4 s have now passed since the first delayed call, so it would have fired if it were still
    // pending. The second one is 0.1 s short of its own delay.
    roll.Step(0.9);
    EXPECT_TRUE(roll.Labels().empty());
    EXPECT_EQ(roll.GetFromNum(), Decimal());
    roll.Step(0.1);
    ASSERT_EQ(roll.Labels().size(), 1u);
    EXPECT_EQ(roll.Labels()[0].text, "+20");
    EXPECT_EQ(roll.GetFromNum(), Decimal::FromInt(20));
    roll.Step(0.6);
    roll.Step(0.3);
    EXPECT_EQ(roll.Text(), "20");
}

}  // namespace
}  // namespace poke

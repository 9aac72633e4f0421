/*
 * Steps the engine in fixed frames and checks how a number widget moves from one amount to
 * another. ShowAni raises a coloured label with the difference for 0.6 s and then rolls the number
 * for 0.3 s, while ShowAniOnlyNumber rolls at once without a label. A test sets the start with
 * InitFromNum and the target with SetToNum or SetCurrentAddNum before starting. Starting makes the
 * target the new start value, so a later call builds on it even while the text is still rolling.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using poke::Decimal;
using poke::NumberShowAni;

constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

// Amounts are given in thousandths: 1'530 is 1.53.
Decimal Money(int64_t thousandths) {
    return Decimal::FromThousandths(thousandths);
}

// A number widget at anchored (40, 100) under a panel; frames of 0.05 s so
// the 0.6 s wait and the 0.3 s roll fall on frame ends.
struct NumberShowAniTest : ::testing::Test {
    static constexpr double kDt = 0.05;
    engine::World& world = engine::World::Instance();
    engine::GameObject* panel = nullptr;
    engine::GameObject* ob = nullptr;
    engine::Text* text = nullptr;
    engine::RectTransform* rt = nullptr;
    poke::test::LogCapture log;

    void SetUp() override {
        panel = world.CreateObject("panel");
        panel->AddComponent<engine::RectTransform>();
        ob = world.CreateObject("gold_txt", panel);
        rt = ob->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {40.f, 100.f};
        text = ob->AddComponent<engine::Text>();
        text->SetFontSize(28);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(kDt);
    }
    // The label copies under the panel (everything but the number).
    std::vector<engine::Text*> Labels() const {
        // A child marked for destruction can still be listed under the panel, so it is left out
        // and only live labels count.
        std::vector<engine::Text*> out;
        for (auto* child : panel->children())
            if (child != ob && !child->IsDestroying())
                if (auto* t = child->GetComponent<engine::Text>()) out.push_back(t);
        return out;
    }
};

TEST_F(NumberShowAniTest, GetAddsOneComponentAndInitWritesAtOnce) {
    NumberShowAni* ani = NumberShowAni::Get(ob);
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(NumberShowAni::Get(ob), ani);
    EXPECT_EQ(ob->GetComponents<NumberShowAni>().size(), 1u);
    // A null object gives null and logs exactly one error.
    EXPECT_EQ(NumberShowAni::Get(nullptr), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);

    ani->InitFromNum(int32_t{1'500'000});
    EXPECT_EQ(text->text(), "1.5M");
    ani->InitFromNum(int32_t{1'500});
    EXPECT_EQ(text->text(), "1,500") << "no K";
    // Only the text is cut to two places. Both held values keep 12.345, and setting the start sets
    // the target as well.
    ani->InitFromNum(Money(12'345));
    EXPECT_EQ(text->text(), "12.34");
    EXPECT_EQ(ani->GetFromNum(), Money(12'345));
    EXPECT_EQ(ani->GetToNum(), Money(12'345));

    ani->InitFromNum(int32_t{100});
    // 100 - 250 would be -150, so the target is held at 0.
    ani->SetCurrentAddNum(int32_t{-250});
    EXPECT_EQ(ani->GetToNum(), Decimal()) << "a target is never negative";
    // The amount is added to the start value and not to the last target: 100 + 50.5 is 150.5,
    // although the target was just 0.
    ani->SetCurrentAddNum(Money(50'500));
    EXPECT_EQ(ani->GetToNum(), Money(150'500));
    ani->SetToNum(int32_t{7});
    EXPECT_EQ(ani->GetToNum(), Decimal::FromInt(7));
    EXPECT_EQ(ani->GetFromNum(), Decimal::FromInt(100)) << "only the target moves";
}

TEST_F(NumberShowAniTest, Keep2TruncatesTowardZero) {
    // 0.53 is stored slightly below its value, so a hundredfold it is 52.99... and is cut to 52. A
    // negative input shows the direction: -1.239 becomes -1.23 and not -1.24.
    const std::pair<float, float> cases[] = {
        {0.53f, 0.52f}, {1.999f, 1.99f}, {-1.239f, -1.23f}, {7.f, 7.f}, {0.f, 0.f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(NumberShowAni::Keep2(in), out) << in;
    EXPECT_FLOAT_EQ(NumberShowAni::Keep2(0.53f + 0.001f), 0.53f) << "the nudge the label adds";
}

TEST_F(NumberShowAniTest, EqualValuesDoNothing) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{42});
    EXPECT_EQ(ani->ShowAni(false), 0.f);
    ani->ShowAniOnlyNumber(false);
    // 20 frames are 1 s, longer than the wait and roll together, so a late start would show.
    Frames(20);
    EXPECT_TRUE(Labels().empty());
    // No tween was started, so the number did not even receive a holder.
    EXPECT_EQ(ob->GetComponent<poke::SingleAnimation>(), nullptr);
    EXPECT_EQ(text->text(), "42");
}

TEST_F(NumberShowAniTest, GainRisesInGreenOntoTheNumberThenRollsAfterTheWait) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{1'000});
    ani->SetToNum(int32_t{3'500});
    // The return value is 0 here too, just as for equal values, so it does not tell whether an
    // animation began.
    EXPECT_EQ(ani->ShowAni(false), 0.f);
    EXPECT_EQ(ani->GetFromNum(), Decimal::FromInt(3'500)) << "the target is consumed at once";

    auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    engine::Text* label = labels[0];
    EXPECT_EQ(label, ani->CopyText());
    EXPECT_EQ(label->text(), "+2,500");
    EXPECT_EQ(label->color(), kGreen);
    EXPECT_EQ(label->fontSize(), 28) << "a copy of the number";
    auto* labelRt = label->rectTransform();
    // A gain climbs from 70 to the number's own height of 100.
    EXPECT_FLOAT_EQ(labelRt->anchoredPosition.y, 70.f) << "starts 30 below";
    EXPECT_FLOAT_EQ(labelRt->anchoredPosition.x, 40.f);

    // Six frames are 0.3 s, half of the wait: the label is on its way and the number has not
    // changed.
    Frames(6);
    EXPECT_EQ(text->text(), "1,000") << "still waiting";
    EXPECT_GT(labelRt->anchoredPosition.y, 70.f);
    EXPECT_LT(labelRt->anchoredPosition.y, 100.f);
    Frames(6);
    EXPECT_TRUE(Labels().empty()) << "the copy is gone after 0.6 s";
    EXPECT_EQ(ani->CopyText(), nullptr);
    Frames(3);  // half the roll: the default ease is at 0.75 (frame sums may fall a hair short)
    // 1,000 + 2,500 x 0.75 is 2,875, and a hair less is cut to 2,874.
    EXPECT_TRUE(text->text() == "2,875" || text->text() == "2,874") << text->text();
    Frames(3);
    EXPECT_EQ(text->text(), "3,500");
}

TEST_F(NumberShowAniTest, LossRisesInRedFromTheNumber) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{3'500});
    // The target is 3,500 - 2,500 = 1,000, reached by the last check.
    ani->SetCurrentAddNum(int32_t{-2'500});
    ani->ShowAni(false);
    auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text(), "-2,500");
    EXPECT_EQ(labels[0]->color(), kRed);
    auto* labelRt = labels[0]->rectTransform();
    // A loss starts level with the number and moves away from it, from 100 up to 130.
    EXPECT_FLOAT_EQ(labelRt->anchoredPosition.y, 100.f);
    // 11 frames are 0.55 s, the last frame before the label is removed and so the last time it can
    // be measured.
    Frames(11);
    EXPECT_NEAR(labelRt->anchoredPosition.y, 130.f, 0.5f);
    Frames(7);
    EXPECT_EQ(text->text(), "1,000");
}

TEST_F(NumberShowAniTest, MoneyLabelsAndRollsAreExact) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(Money(1'000));
    ani->SetToNum(Money(1'530));  // 0.53 would truncate to 0.52 in single precision
    ani->ShowAni(true);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0]->text(), "+0.53");
    Frames(18);
    EXPECT_EQ(text->text(), "1.53");

    // Past the 32-bit range of thousandths a float-and-int roll wraps; this
    // one keeps to the amounts between.
    ani->InitFromNum(Money(2'500'000'000));
    ani->SetToNum(Money(2'600'000'000));
    ani->ShowAniOnlyNumber(true);
    std::vector<std::string> seen;
    // Seven frames cover the 0.3 s roll with one to spare, in case the frame sums fall short.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        seen.push_back(text->text());
    }
    EXPECT_TRUE(Labels().empty()) << "the roll alone";
    // The short form has one decimal, so amounts between the two ends read as one of these two
    // texts. A wrapped value would show something else.
    for (const auto& s : seen) EXPECT_TRUE(s == "2.5M" || s == "2.6M") << s;
    EXPECT_EQ(seen.back(), "2.6M");

    // In thousandths these amounts lie above 16,777,216, where a float no longer holds every whole
    // number, yet the last hundredth has to come out right.
    ani->InitFromNum(Money(20'000'010));
    ani->SetToNum(Money(20'000'020));
    ani->ShowAniOnlyNumber(true);
    Frames(7);
    EXPECT_EQ(text->text(), "20,000.02");
}

TEST_F(NumberShowAniTest, AmountsBeyondSinglePrecisionAndThirtyTwoBitsRollThroughExactDigits) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(Money(0));
    ani->SetToNum(Money(100'000'530));
    ani->ShowAni(true);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0]->text(), "+100,000.53");
    Frames(15);  // the wait and half the roll
    // The exact product is 75,000.3975.
    EXPECT_EQ(text->text(), "75,000.39") << "100,000.53 x 0.75, truncated";
    Frames(3);
    EXPECT_EQ(text->text(), "100,000.53");

    // Whole amounts reach the roll as exact amounts, past 32 bits too.
    ani->InitFromNum(Decimal());
    ani->SetToNum(Decimal::FromInt(3'000'000'000));
    ani->ShowAniOnlyNumber(false);
    Frames(3);
    // 3B x 0.75 is 2.25B, cut to one decimal.
    EXPECT_EQ(text->text(), "2.2B");
    Frames(3);
    EXPECT_EQ(text->text(), "3B");
}

TEST_F(NumberShowAniTest, SecondCallStartsFromTheFirstTargetAndStopsTheFirstRollWhereItStands) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{0});
    ani->SetToNum(int32_t{1'000});
    ani->ShowAni(false);
    // 14 frames are 0.7 s, so the text is somewhere between the two ends.
    Frames(14);  // 0.1 s into the roll
    const std::string stopped = text->text();
    EXPECT_NE(stopped, "0");
    EXPECT_NE(stopped, "1,000");

    // The first call has already made 1,000 the start value, so the target is 1,500 whatever the
    // text shows at this moment.
    ani->SetCurrentAddNum(int32_t{500});
    EXPECT_EQ(ani->GetToNum(), Decimal::FromInt(1'500));
    ani->ShowAni(false);
    ASSERT_FALSE(Labels().empty());
    // CopyText gives the label of the newest call.
    EXPECT_EQ(ani->CopyText()->text(), "+500");
    // 0.55 s falls inside the second call's wait. A first roll still alive would have changed the
    // text by now.
    Frames(11);
    EXPECT_EQ(text->text(), stopped) << "the first roll was killed, not completed";
    // 19 frames in all are 0.95 s, just past the 0.9 s that the wait and the roll take.
    Frames(8);
    EXPECT_EQ(text->text(), "1,500");
}

TEST_F(NumberShowAniTest, DelayedCallUsesTheValuesHeldWhenItFires) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{100});
    ani->SetToNum(int32_t{200});
    // This overload takes a delay in seconds first. One delayed call is held at a time.
    ani->ShowAni(1.0f, false);
    ani->ShowAni(0.5f, false);  // replaces the first
    Frames(5);
    EXPECT_TRUE(Labels().empty());
    // Set 0.25 s before the call fires. The label then reads 400 - 100 = +300 and not the +100
    // that was due when the call was made.
    ani->SetToNum(int32_t{400});
    Frames(5);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0]->text(), "+300");
    EXPECT_EQ(ani->GetFromNum(), Decimal::FromInt(400));
    ani->SetToNum(int32_t{700});  // a call still pending would show this
    // This reaches 1.05 s, past the moment the replaced call was due. The label from the 0.5 s
    // call is 0.55 s old and still up, so a second label would raise the count to 2.
    Frames(11);
    EXPECT_EQ(Labels().size(), 1u) << "the replaced call never fired";
    Frames(10);
    // The roll ends at the 400 it started with. The later target of 700 is kept but not shown
    // until another call.
    EXPECT_EQ(text->text(), "400");
    EXPECT_EQ(ani->GetToNum(), Decimal::FromInt(700));
}

TEST_F(NumberShowAniTest, DestroyedNumberStopsRollingAndItsLabelStillGoes) {
    auto* ani = NumberShowAni::Get(ob);
    ani->InitFromNum(int32_t{10});
    ani->SetToNum(int32_t{20});
    ani->ShowAni(false);
    // The number goes during the wait, before its roll has begun. The label is a sibling under the
    // panel, so it outlives the number and must remove itself. The roll must not touch the
    // destroyed text, which would log an error.
    world.Destroy(ob);
    Frames(30);
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(panel->childCount(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NumberShowAniTest, TemplatesSetTheLabelColours) {
    // The type has to be registered before the template is instantiated, or its name in the JSON
    // would not be known.
    NumberShowAni::RegisterTemplateType();
    // A colour may be written as a hex string or as four numbers, and one of each is used here.
    const auto json = nlohmann::json::parse(R"({
        "name": "score", "rect": {"anchoredPosition": [0, 0]},
        "components": [
            {"type": "Text", "text": "5"},
            {"type": "NumberShowAni", "mPositiveCol_": "#0000ff", "mNegativeCol_": [1, 1, 0, 1]}
        ]})");
    auto* score = engine::Template::Instantiate(json, panel);
    ASSERT_NE(score, nullptr);
    auto* ani = score->GetComponent<NumberShowAni>();
    ASSERT_NE(ani, nullptr);
    // The component that came with the template is found, and no second one is added.
    EXPECT_EQ(NumberShowAni::Get(score), ani);
    ani->InitFromNum(int32_t{5});
    ani->SetToNum(int32_t{9});
    ani->ShowAni(false);
    ASSERT_NE(ani->CopyText(), nullptr);
    EXPECT_EQ(ani->CopyText()->color(), (engine::Color{0.f, 0.f, 1.f, 1.f}));
    // The start value is 9 since the first call, so a target of 1 is a loss of 8 and takes the
    // negative colour, even though the first label is still rising.
    ani->SetToNum(int32_t{1});
    ani->ShowAni(false);
    EXPECT_EQ(ani->CopyText()->color(), (engine::Color{1.f, 1.f, 0.f, 1.f}));
}

}  // namespace
}  // namespace poke

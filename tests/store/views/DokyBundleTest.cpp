/*
 * Checks how DokyBundle writes a money amount as text and how it shows a passing warning on a Text
 * widget. The warning tests build a label at half scale and zero alpha, start DoWarning on it,
 * advance the scene's time, then read the text, alpha and scale back. The SingleActionCalls object
 * handed to each DoWarning ties a warning to a slot and a group, which decide what a later call
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core/SingleActionCalls.h"
#include "client/store/views/DokyBundle.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

struct MoneyTextCase {
    int64_t thousandths;
    const char* shown;
};

TEST(DokyBundle, MoneyTextIsTheSymbolAndTwoDecimalsCut) {
    DokyBundle::ResetForTests();
    const std::string symbol = DokyBundle::moneySymbol();
    // The third decimal is dropped, not rounded, and a negative amount is cut towards zero:
    // 1234567 thousandths is 1234.567 and shows 1,234.56, while -12345 shows -12.34.
    const MoneyTextCase cases[] = {
        {1234567, "1,234.56"}, {100, "0.10"}, {5, "0.00"}, {0, "0.00"}, {-12345, "-12.34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DokyBundle::GetText(c.thousandths), symbol + c.shown) << c.thousandths;
}

struct WarningScene : test::UiScene {
    SingleActionCalls calls;
    engine::Text* Label(const char* name) {
        auto* go = world.CreateObject(name);
        // Half scale lets the numbers tell the states apart: a popped label reads 1, an ended one
        // reads 0.5 again.
        go->AddComponent<engine::RectTransform>()->localScale = glm::vec3(0.5f);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("from the template");
        // Starting transparent means an alpha of 1 later can only come from the warning.
        engine::Color c = text->color();
        c.a = 0.f;
        text->SetColor(c);
        return text;
    }
    static float Scale(engine::Text* t) { return engine::RectTransform::Of(t->gameObject())->localScale.x; }
};

TEST_F(WarningScene, PopsSettlesAndFadesAtTwoSeconds) {
    engine::Text* text = Label("warn");
    DokyBundle::DoWarning(text, std::string("Enter an amount"), calls, 1, 7);
    EXPECT_EQ(text->text(), "Enter an amount");
    EXPECT_FLOAT_EQ(text->color().a, 1.f);
    EXPECT_FLOAT_EQ(Scale(text), 1.f);
    Run(0.5);
    EXPECT_NEAR(Scale(text), 1.f, 1e-4);
    EXPECT_FLOAT_EQ(text->color().a, 1.f);
    // With the 0.5 seconds above this makes 2.1, just past the fade.
    Run(1.6);
    EXPECT_FLOAT_EQ(text->color().a, 0.f);
}

TEST_F(WarningScene, AnEmptyWarningPopsTheTextsOwnWords) {
    engine::Text* text = Label("warn");
    DokyBundle::DoWarning(text, std::string(), calls, 1, 7);
    EXPECT_EQ(text->text(), "from the template");
    EXPECT_FLOAT_EQ(text->color().a, 1.f);
    DokyBundle::DoWarning(text, std::nullopt, calls, 1, 7);
    EXPECT_EQ(text->text(), "from the template");
}

TEST_F(WarningScene, OneSlotEndsItsLastWarningAndOtherSlotsRunBeside) {
    engine::Text* first = Label("first");
    engine::Text* second = Label("second");
    DokyBundle::DoWarning(first, std::string("one"), calls, 1, 7);
    DokyBundle::DoWarning(second, std::string("two"), calls, 2, 7);
    Frame();
    // The same slot again: the first is ended (scale back to where it stood, transparent) before the new pop
    // doubles the restored scale, not the half-grown one.
    DokyBundle::DoWarning(first, std::string("again"), calls, 1, 7);
    EXPECT_FLOAT_EQ(Scale(first), 1.f);
    EXPECT_FLOAT_EQ(first->color().a, 1.f);
    Run(2.1);
    EXPECT_FLOAT_EQ(second->color().a, 0.f);
    EXPECT_NEAR(Scale(first), 1.f, 1e-4);
    // The view's release ends whatever still runs in its group.
    DokyBundle::DoWarning(first, std::string("late"), calls, 1, 7);
    // Ending the group works at once, with no frame between. The half second run afterwards would
    // expose an animation that still wrote the scale.
    calls.DoAllAction(7);
    EXPECT_FLOAT_EQ(first->color().a, 0.f);
    EXPECT_NEAR(Scale(first), 0.5f, 1e-4);
    Run(0.5);
    EXPECT_NEAR(Scale(first), 0.5f, 1e-4);
}

}  // namespace
}  // namespace poke

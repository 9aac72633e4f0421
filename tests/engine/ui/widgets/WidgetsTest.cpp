/*
 * Drives toggles, sliders, scrollbars and dropdowns with injected pointer events and direct setter
 * calls, then checks the values, events and anchors that result. Each test builds its widgets by
 * hand under a root canvas object that the fixture makes anew in SetUp. Listeners append to local
 * logs, which show what notified and in what order. The steps within a test build on each other,
 * so later expectations depend on the state that earlier clicks and setters left behind.
 */
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiTest;

struct WidgetsTest : UiTest {
    engine::GameObject* root = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        root = MakeCanvas("Canvas")->gameObject();
    }
};

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    auto* group = world.CreateObject("group", root)->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // Centres are 200 apart and the widgets are 100 wide, so the toggles cover -250 to -150,
        // -50 to 50 and 150 to 250, and a click at a centre falls within one toggle only.
        auto* go = MakeWidget("t" + std::to_string(i), root, {-200.f + 200.f * i, 0}, {100, 40});
        auto* check = MakeWidget("check", go, {0, 0}, {20, 20})->GetComponent<engine::Graphic>();
        auto* t = go->AddComponent<engine::Toggle>();
        t->graphic = engine::Handle<engine::Graphic>(check);
        t->SetGroup(group);
        // Added after SetGroup, so whatever joining the group does is not logged. The index is
        // captured by value because each listener needs its own number after the loop has moved
        // on.
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    events->InjectClick(At(-200, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));
    events->InjectClick(At(200, 0));
    // Turning on toggle 2 makes the group turn off toggle 0, and the off event comes before the on
    // event.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    events->InjectClick(At(200, 0));
    EXPECT_TRUE(toggles[2]->isOn()) << "the group keeps its last toggle on";
    EXPECT_EQ(log.size(), 3u);

    group->allowSwitchOff = true;
    events->InjectClick(At(200, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.back(), "2-") << "no event without notify";
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{toggles[1]}));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndClampsItsValue) {
    auto* go = MakeWidget("slider", root, {0, 0}, {200, 20});
    auto* area = world.CreateObject("Handle Slide Area", go);
    area->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* handle = MakeWidget("Handle", area, {0, 0}, {20, 20});
    auto* fillArea = world.CreateObject("Fill Area", go);
    fillArea->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* fill = world.CreateObject("Fill", fillArea)->AddComponent<engine::RectTransform>();
    fill->sizeDelta = {0, 0};
    auto* slider = go->AddComponent<engine::Slider>();
    slider->handleRect = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(handle));
    slider->fillRect = engine::Handle<engine::RectTransform>(fill);
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The slider spans -100 to 100, so a press at -50 is (-50 + 100) / 200 = 0.25 of the range 0
    // to 10.
    events->InjectPointerDown(At(-50, 0));  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    events->InjectPointerMove(At(-48, 0));  // a slider drags from the first pixel
    EXPECT_FLOAT_EQ(slider->value(), 2.6f);
    events->InjectPointerMove(At(500, 0));
    EXPECT_FLOAT_EQ(slider->value(), 10.f) << "past the end clamps";
    events->InjectPointerUp(At(500, 0));
    // The three events are 2.5, 2.6 and 10; releasing the pointer where it already is adds none.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(handle)->anchorMin.x, 1.f);

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    slider->SetValueWithoutNotify(7.f);
    EXPECT_FLOAT_EQ(slider->value(), 7.f);
    EXPECT_FLOAT_EQ(values.back(), 3.f);
    // The fill follows even a silent change: 7 of 10 puts its right anchor at 0.7, while the last
    // event is still the 3 from SetValue.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.7f);
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.f) << "not a number reads as the minimum";

    slider->direction = engine::Slider::Direction::RightToLeft;
    events->InjectPointerDown(At(-50, 0));
    // Measured from the right edge, the press is 150 / 200 = 0.75 of the way along.
    EXPECT_FLOAT_EQ(slider->value(), 8.f) << "7.5 rounded to a whole number";
    events->InjectPointerUp(At(-50, 0));
}

TEST_F(WidgetsTest, AScrollbarSnapsToStepsAndMovesItsHandle) {
    auto* go = MakeWidget("bar", root, {0, 0}, {200, 20});
    auto* area = world.CreateObject("Sliding Area", go);
    area->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* handle = MakeWidget("Handle", area, {0, 0}, {0, 0});
    engine::RectTransform::Of(handle)->sizeDelta = {0, 0};
    auto* bar = go->AddComponent<engine::Scrollbar>();
    bar->handleRect = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(handle));
    bar->SetSize(0.25f);
    bar->SetNumberOfSteps(5);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25. The handle takes a quarter
    // of the bar and travels over the other 0.75: it starts at 0.25 * 0.75 = 0.1875 and ends at
    // 0.1875 + 0.25 = 0.4375.
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(handle)->anchorMin.x, 0.1875f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(handle)->anchorMax.x, 0.4375f);

    // Dragging the handle by its middle to the far right ends at 1.
    bar->SetNumberOfSteps(0);
    // The middle of the handle is at 0.3125 of the bar, which is x = -37.5. Moving 300 further
    // goes well past the bar's right edge at 100, so the value has to clamp.
    glm::vec2 handleCentre = At(-100.f + 200.f * (0.1875f + 0.125f), 0);
    events->InjectPointerDown(handleCentre);
    events->InjectPointerMove(handleCentre + glm::vec2(300, 0));
    events->InjectPointerUp(handleCentre + glm::vec2(300, 0));
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
}

TEST_F(WidgetsTest, ADropdownChoosesFromItsListAndReportsToItsListeners) {
    auto* go = MakeWidget("dropdown", root, {0, 100}, {200, 40});
    auto* caption = world.CreateObject("Label", go);
    caption->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* captionText = caption->AddComponent<engine::Text>();
    // The label stretches over the whole dropdown, so it is kept out of pointer raycasts and the
    // click below meets the dropdown itself.
    captionText->raycastTarget = false;
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    dropdown->captionText = engine::Handle<engine::Text>(captionText);
    dropdown->AddOptions({"Hindi", "English", "Tamil"});
    EXPECT_EQ(captionText->text(), "Hindi");
    std::vector<int> chosen;
    auto id = dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });

    events->InjectClick(At(0, 100));
    ASSERT_TRUE(dropdown->isExpanded());
    // Items hang below the caption, 40 high each: the third one is centred 100 below it.
    events->InjectClick(At(0, 100 - 20 - 80));
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(captionText->text(), "Tamil");
    // The value and caption change within the click, but the list is expected to be gone only
    // after a frame has been stepped.
    engine::Engine::Instance().Step(1.0 / 30);
    EXPECT_FALSE(dropdown->isExpanded());

    dropdown->onValueChanged.RemoveListener(id);
    dropdown->SetValue(1);
    EXPECT_EQ(chosen.size(), 1u) << "a removed listener hears nothing";
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the last option";
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(captionText->text(), "");
}

}  // namespace
}  // namespace engine

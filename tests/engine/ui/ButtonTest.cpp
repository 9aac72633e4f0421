/*
 * Drives a button with injected pointer events and reads the results from click counters and from
 * the tint of its target graphic. The fixture builds one 100 by 40 button with a counting
 * listener, and the button tests start from that state. The last test has no button: it steps the
 * engine frame by frame and polls the Escape key from a component.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::Button;
using test::UiTest;

struct ButtonTest : UiTest {
    Button* button = nullptr;
    engine::Graphic* graphic = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* go = MakeWidget("button", canvas->gameObject(), {0, 0}, {100, 40});
        graphic = go->GetComponent<engine::Graphic>();
        button = go->AddComponent<Button>();
        button->targetGraphic = engine::Handle<engine::Graphic>(graphic);
        // The graphic has to be assigned before this call, which brings its tint to the button's
        // current state; one test reads normalColor before it sends any event.
        button->RefreshLook();
        button->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(ButtonTest, ClicksInvokeListenersUntilTheyAreRemoved) {
    int second = 0;
    auto id = button->onClick.AddListener([&] { ++second; });
    events->InjectClick(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(button->onClick.RemoveListener(id));
    EXPECT_FALSE(button->onClick.RemoveListener(id));
    events->InjectClick(At(0, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);

    // A listener that removes itself and adds another while the click runs.
    engine::UIEvent<>::ListenerId self = 0;
    int added = 0;
    // The id is known only once AddListener has returned, so the listener captures self by
    // reference and reads it when the click runs.
    self = button->onClick.AddListener([&] {
        button->onClick.RemoveListener(self);
        button->onClick.AddListener([&] { ++added; });
    });
    events->InjectClick(At(0, 0));
    EXPECT_EQ(added, 0) << "a listener added during a click runs from the next click";
    events->InjectClick(At(0, 0));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonTest, NotInteractableButtonsIgnoreClicksAndLookDisabled) {
    EXPECT_EQ(graphic->tint(), button->colors.normalColor);
    // Hover is still tracked while the button is disabled: the ignored click leaves the pointer
    // over it, which is why enabling it again gives the highlighted colour and not the normal one.
    button->SetInteractable(false);
    EXPECT_EQ(graphic->tint(), button->colors.disabledColor);
    events->InjectClick(At(0, 0));
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    EXPECT_EQ(graphic->tint(), button->colors.highlightedColor) << "the pointer still rests on it";

    auto* group = button->gameObject()->parent()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    events->InjectClick(At(0, 0));
    EXPECT_EQ(clicks, 0) << "a non-interactable group above disables the button";
    group->interactable = true;
    events->InjectClick(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedLookLastsFromPressToRelease) {
    events->InjectPointerDown(At(0, 0));
    EXPECT_EQ(graphic->tint(), button->colors.pressedColor);
    events->InjectPointerUp(At(0, 0));
    EXPECT_EQ(graphic->tint(), button->colors.highlightedColor) << "still hovered";
    // The button reaches 50 pixels to each side of its centre, so 400 is well outside and ends the
    // hover.
    events->InjectPointerMove(At(400, 0));
    EXPECT_EQ(graphic->tint(), button->colors.normalColor);
}

// Counts the back key as the client's poller sees it, once per frame.
struct BackKeyPoller : engine::Component {
    int seen = 0;
    void Update() override {
        // The count is never reset, so a release reported in a second frame would show as 2.
        if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ++seen;
    }
};

TEST_F(UiTest, TheBackKeyIsEscapeReleasedAndIsSeenForOneFrame) {
    auto* poller = world.CreateObject("poller")->AddComponent<BackKeyPoller>();
    auto step = [] { engine::Engine::Instance().Step(1.0 / 30); };
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    step();
    EXPECT_EQ(poller->seen, 0) << "pressing is not the back key";
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    step();
    EXPECT_EQ(poller->seen, 1);
    step();
    EXPECT_EQ(poller->seen, 1) << "the release is seen in one frame only";
    // The key is already up here, so GetKeyUp has to report the change from held to released and
    // not merely the arrival of a release.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    step();
    EXPECT_EQ(poller->seen, 1) << "a release without a press is no back key";
}

}  // namespace
}  // namespace engine

/*
 * Checks a label that counts down a waiting time, greys a button meanwhile and restores it at the
 * end. Enabling the label starts the count, so the fixture creates it inactive and calls Init
 * before activating it. The time left is worked out from the real-time clock and a last-use
 * callback, not from counted ticks, so hiding the label does not lengthen the wait.
 */
#include "client/core/LogType.h"
#include "client/ui/widgets/BtnShowCountDown.h"
#include "engine/time/Time.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using test::WidgetScene;

struct CountDownScene : WidgetScene {
    engine::GameObject* button = nullptr;
    engine::GameObject* label = nullptr;
    engine::Text* text = nullptr;
    float lastUse = 0.f;
    void SetUp() override {
        WidgetScene::SetUp();
        button = MakeWidget("button", MakeCanvas("Canvas")->gameObject(), {0, 0}, {100, 50});
        label = world.CreateObject("label", button);
        label->SetActive(false);
        text = label->AddComponent<engine::Text>();
    }
    poke::BtnShowCountDown* Start(float sinceUse) {
        // Places the last use in the past on the clock's own scale: Start(0.3f) leaves 9.7 of the
        // 10 s, and a step of 0.1 leaves 9.6, shown as 9.
        lastUse = static_cast<float>(engine::Time::realtimeSinceStartup()) - sinceUse;
        auto* c = label->AddComponent<poke::BtnShowCountDown>();
        c->Init([this] { return lastUse; }, button, 10.f, "Wait {0}", "Switch");
        label->SetActive(true);
        return c;
    }
    static void Frames(double seconds) {
        // Ten additions of 0.1 give slightly less than 1.0, so without the small margin
        // Frames(1.0) would run an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine::Engine::Instance().Step(0.1);
    }
};

TEST_F(CountDownScene, CountsWholeSecondsDownThenRestoresTheButton) {
    Start(0.3f);
    EXPECT_EQ(grays, (std::vector<std::string>{"button.gray"})) << "grey at once";
    engine::Engine::Instance().Step(0.1);
    EXPECT_EQ(text->text(), "Wait 9") << "9.6 s left";
    // From 9.6 s this leaves 0.6 s, which is cut to 0 and not rounded to 1.
    Frames(9.0);
    EXPECT_EQ(text->text(), "Wait 0") << "under a second left still counts";
    EXPECT_EQ(grays.size(), 1u);
    Frames(1.0);
    EXPECT_EQ(text->text(), "Switch");
    EXPECT_EQ(grays, (std::vector<std::string>{"button.gray", "button.normal"}));
}

TEST_F(CountDownScene, HidingStopsTheTickAndShowingRecomputesFromTheClock) {
    Start(0.f);
    engine::Engine::Instance().Step(0.1);
    label->SetActive(false);
    // Twelve seconds outlast the ten-second wait. Enabling then restores the button at once, while
    // the text follows on the next step.
    Frames(12.0);
    EXPECT_EQ(text->text(), "Wait 9") << "no tick while hidden";
    label->SetActive(true);
    EXPECT_EQ(grays.back(), "button.normal") << "the time ran out while hidden";
    engine::Engine::Instance().Step(0.1);
    EXPECT_EQ(text->text(), "Switch");
}

TEST_F(CountDownScene, EnablingWithoutInitLogsAndDoesNothing) {
    poke::test::LogCapture log;
    label->AddComponent<poke::BtnShowCountDown>();
    text->SetText("as authored");
    label->SetActive(true);
    Frames(2.0);
    // Twenty steps ran after enabling, so a count of 1 shows that the error is not repeated per
    // frame.
    EXPECT_EQ(log.Count(engine::LogType::Error, "BtnShowClock没有初始化"), 1);
    EXPECT_EQ(text->text(), "as authored");
    EXPECT_TRUE(grays.empty());
}

}  // namespace
}  // namespace poke

#include "engine/device/DeviceScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/device/DeviceQuality.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;
using O = ScreenOrientation;

// Polls until the screen is taller than wide (or wider than tall); the
// number of polls that still saw the old shape, or -1 after `limit`.
int PollsUntil(bool tall, int limit = 50) {
    for (int i = 0; i < limit; ++i) {
        const auto size = DeviceScreen::CurrentSize();
        if (tall ? size.width < size.height : size.height < size.width) return i;
    }
    return -1;
}

// The settings the client's orientation switch makes, in its order.
void Portrait() {
    DeviceScreen::SetOrientation(O::Portrait);
    DeviceScreen::SetAutorotateTo(O::LandscapeLeft, false);
    DeviceScreen::SetAutorotateTo(O::LandscapeRight, false);
    DeviceScreen::SetAutorotateTo(O::Portrait, true);
    DeviceScreen::SetAutorotateTo(O::PortraitUpsideDown, true);
}
void Landscape() {
    DeviceScreen::SetOrientation(O::LandscapeLeft);
    DeviceScreen::SetAutorotateTo(O::LandscapeLeft, true);
    DeviceScreen::SetAutorotateTo(O::LandscapeRight, true);
    DeviceScreen::SetAutorotateTo(O::Portrait, false);
    DeviceScreen::SetAutorotateTo(O::PortraitUpsideDown, false);
    DeviceScreen::SetOrientation(O::AutoRotation);
}

TEST_F(DeviceTest, ScreenTurnsAfterTheSetNumberOfPolls) {
    for (int polls : {0, 1, 3, 7}) {
        Engine::ResetForTests();
        DeviceScreen::SetTurnPollsForTests(polls);
        EXPECT_EQ(PollsUntil(false), 0) << "starts landscape";
        Portrait();
        EXPECT_TRUE(DeviceScreen::TurnPending());
        EXPECT_EQ(PollsUntil(true), polls);
        const auto size = DeviceScreen::CurrentSize();
        EXPECT_EQ(size.width, 720);
        EXPECT_EQ(size.height, 1280);
        EXPECT_FALSE(DeviceScreen::TurnPending());

        Landscape();  // ends on automatic rotation between the landscape sides
        EXPECT_EQ(DeviceScreen::Orientation(), O::AutoRotation);
        EXPECT_EQ(PollsUntil(false), polls);
        EXPECT_EQ(DeviceScreen::CurrentSize().width, 1280);
    }
}

TEST_F(DeviceTest, ScreenThatFitsSquareOrLockedDoesNotTurn) {
    DeviceScreen::SetOrientation(O::LandscapeRight);  // already wide
    EXPECT_FALSE(DeviceScreen::TurnPending());

    DeviceScreen::SetSizeForTests(900, 900);
    Portrait();
    EXPECT_EQ(PollsUntil(true), -1) << "a square screen never completes";

    Engine::ResetForTests();
    DeviceScreen::SetTurnPollsForTests(-1);
    Portrait();
    EXPECT_EQ(PollsUntil(true), -1) << "a locked screen never turns";

    // Asked back before it turned: it stays as it is.
    Engine::ResetForTests();
    DeviceScreen::SetOrientation(O::Portrait);
    (void)DeviceScreen::CurrentSize();
    DeviceScreen::SetOrientation(O::LandscapeLeft);
    EXPECT_FALSE(DeviceScreen::TurnPending());
    EXPECT_EQ(PollsUntil(false), 0);
}

// The drawing surface turns on the poll that sees the phone turn, not
// before, and back with it; a surface that has the shape already (a window
// made tall by hand) keeps its size, and a screen that never turns leaves it.
TEST_F(DeviceTest, TheSurfaceTurnsWithTheScreenAndBack) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 720}, Case{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine::ResetForTests();
        UIScreen::SetSize(c.w, c.h);
        Portrait();
        for (int seen = 0; seen < 3; ++seen) {
            (void)DeviceScreen::CurrentSize();
            EXPECT_EQ(UIScreen::size(), glm::vec2(c.w, c.h)) << "poll " << seen;
        }
        EXPECT_EQ(DeviceScreen::CurrentSize().height, 1280);
        EXPECT_EQ(UIScreen::size(), glm::vec2(c.h, c.w));
        Landscape();
        EXPECT_EQ(PollsUntil(false), 3);
        EXPECT_EQ(UIScreen::size(), glm::vec2(c.w, c.h));
    }

    Engine::ResetForTests();
    UIScreen::SetSize(600, 900);
    Portrait();
    EXPECT_EQ(PollsUntil(true), 3);
    EXPECT_EQ(UIScreen::size(), glm::vec2(600, 900));
    Landscape();
    EXPECT_EQ(PollsUntil(false), 3);
    EXPECT_EQ(UIScreen::size(), glm::vec2(900, 600));

    Engine::ResetForTests();
    DeviceScreen::SetTurnPollsForTests(-1);
    Portrait();
    EXPECT_EQ(PollsUntil(true), -1);
    EXPECT_EQ(UIScreen::size(), glm::vec2(1280, 720));
}

TEST_F(DeviceTest, StartUpSettingsAreKeptForTestsToRead) {
    EXPECT_EQ(DeviceScreen::ResolutionSets(), 0);
    DeviceScreen::SetResolution(1800, 1080, true);
    DeviceScreen::SetSleepTimeout(DeviceScreen::kNeverSleep);
    DeviceQuality::SetAntiAliasing(4);
    DeviceQuality::SetVSyncCount(0);
    DeviceQuality::SetShadows(false);
    DeviceQuality::SetRunInBackground(true);
    EXPECT_EQ(DeviceScreen::ResolutionSets(), 1);
    EXPECT_EQ(DeviceScreen::CurrentSize().width, 1800);
    EXPECT_EQ(DeviceScreen::CurrentSize().height, 1080);
    EXPECT_TRUE(DeviceScreen::FullScreen());
    EXPECT_EQ(DeviceScreen::SleepTimeout(), DeviceScreen::kNeverSleep);
    EXPECT_EQ(DeviceQuality::AntiAliasing(), 4);
    EXPECT_EQ(DeviceQuality::VSyncCount(), 0);
    EXPECT_FALSE(DeviceQuality::Shadows());
    EXPECT_TRUE(DeviceQuality::RunInBackground());

    poke::test::LogCapture log;
    DeviceQuality::SetAntiAliasing(3);
    DeviceQuality::SetVSyncCount(9);
    DeviceScreen::SetResolution(0, 1080, true);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(DeviceQuality::AntiAliasing(), 4) << "a refused value changes nothing";
    EXPECT_EQ(DeviceQuality::VSyncCount(), 0);
    EXPECT_EQ(DeviceScreen::ResolutionSets(), 1);

    Engine::ResetForTests();
    EXPECT_EQ(DeviceScreen::ResolutionSets(), 0);
    EXPECT_FALSE(DeviceScreen::FullScreen());
    EXPECT_EQ(DeviceQuality::AntiAliasing(), 0);
    EXPECT_TRUE(DeviceQuality::Shadows());
}

TEST_F(DeviceTest, ProcessorCountIsTheMachinesUnlessATestSetsIt) {
    const unsigned machine = std::thread::hardware_concurrency();
    EXPECT_EQ(DeviceQuality::ProcessorCount(), machine == 0 ? 1 : static_cast<int>(machine));
    DeviceQuality::SetProcessorCountForTests(8);
    EXPECT_EQ(DeviceQuality::ProcessorCount(), 8);
    Engine::ResetForTests();
    EXPECT_EQ(DeviceQuality::ProcessorCount(), machine == 0 ? 1 : static_cast<int>(machine));
}

}  // namespace
}  // namespace engine

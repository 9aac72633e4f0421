// The table's two top windows on a bare overlay: one window at a time, the
// open one's button keeps its press, and an overlay that outlived its owner
// lets every press through.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/table/TopWindows.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {
namespace {

class TopWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        overlay = Node("TopEv_tr");
        // Starts off, so that finding it on later shows that Open armed the overlay.
        overlay->AddComponent<engine::Image>()->raycastTarget = false;
        menuButton = Node("btnMenu_tr");
        rewardButton = Node("btnOnlineReward_tr");
        // Pass recognises a button by its listener. The label below has none, so a press on it has
        // to be traced up to the menu button, its parent.
        for (engine::GameObject* b : {menuButton, rewardButton}) EventListener::get(b);
        label = Node("label", menuButton);
    }
    void TearDown() override { ResetCoreForTests(); }

    static engine::GameObject* Node(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* ob = engine::World::Instance().CreateObject(name, parent);
        ob->AddComponent<engine::RectTransform>();
        return ob;
    }
    // Writes down each window call as a pair, which window (true for the menu) and whether it is
    // shown, so a test can check the order of calls as well.
    TopWindows::ShowWindow Recorder() {
        return [this](bool menu, bool on) { shows.push_back({menu, on}); };
    }

    engine::GameObject* overlay = nullptr;
    engine::GameObject* menuButton = nullptr;
    engine::GameObject* rewardButton = nullptr;
    engine::GameObject* label = nullptr;
    std::vector<std::pair<bool, bool>> shows;
};

TEST_F(TopWindowsTest, OneWindowAtATimeAndTheOpenOnesButtonKeepsItsPress) {
    TopWindows top;
    engine::PointerEventData ev;
    // True means the press goes on to what lies beneath, false means it is kept.
    EXPECT_TRUE(top.Pass(label, ev, menuButton, rewardButton)) << "nothing open: every press goes on";

    top.Open(true, overlay, Recorder());
    EXPECT_TRUE(overlay->GetComponent<engine::Image>()->raycastTarget) << "the overlay takes the next press";
    EXPECT_TRUE(top.MenuOpen());
    EXPECT_FALSE(top.Pass(label, ev, menuButton, rewardButton)) << "a press inside the open menu's button";
    EXPECT_TRUE(top.Pass(rewardButton, ev, menuButton, rewardButton));
    EXPECT_TRUE(top.Pass(overlay, ev, menuButton, rewardButton)) << "no button under the press";

    top.Close(Recorder());
    // A null overlay is accepted: the reward window still counts as open and its own button still
    // keeps its press.
    top.Open(false, nullptr, Recorder());
    EXPECT_FALSE(top.MenuOpen());
    EXPECT_TRUE(top.RewardOpen());
    EXPECT_FALSE(top.Pass(rewardButton, ev, menuButton, rewardButton));
    EXPECT_TRUE(top.Pass(menuButton, ev, menuButton, rewardButton));
    // In order: the menu is shown, both windows are told to hide, then the reward window is shown.
    // The hide calls must come before the new window, or two could be visible at once.
    EXPECT_EQ(shows, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, false}, {false, true}}));
}

TEST_F(TopWindowsTest, TheOverlayAsksItsOwnerOnlyWhileTheOwnerLives) {
    // Only the lifetime of this pointer matters, not its value; it stands for the owner of the
    // overlay.
    auto alive = std::make_shared<int>(0);
    int asked = 0;
    int closed = 0;
    TopWindows::CatchPresses(
        overlay, alive,
        [&asked](engine::GameObject*, engine::PointerEventData&) {
            ++asked;
            // The callback answers false, so the true seen after the owner is gone cannot have
            // come from it.
            return false;
        },
        [&closed] { ++closed; });
    TransePress* press = TransePress::Get(overlay);
    engine::PointerEventData ev;
    EXPECT_FALSE(press->mNeedTranse(label, ev));
    press->mFunc(ev, overlay);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 1);

    // Drops the test's only reference. The overlay must not hold a strong one of its own, or the
    // owner would still count as alive and both counters would rise.
    alive.reset();
    EXPECT_TRUE(press->mNeedTranse(label, ev)) << "a gone owner keeps no press";
    press->mFunc(ev, overlay);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 1);
    TopWindows::CatchPresses(nullptr, alive, nullptr, nullptr);  // no overlay: nothing to wire
}

}  // namespace
}  // namespace poke

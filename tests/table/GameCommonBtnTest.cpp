/*
 * Checks the button bar shared by the tables: its menu and reward window, the way to the chat, the
 * friends invitation and the throttled click. The fixture builds the bar's nodes by hand, with a
 * plain widget on a lower canvas as the table, and passes hooks that answer from its own members.
 * A test sets those members, constructs the bar on the finished nodes, then clicks a button
 * directly or taps a point on the screen. Results are read from active states and from the
 * recorded toasts, sounds, opened views and reward panel calls.
 */
#include "client/table/GameCommonBtn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/table/GameChatViews.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

// The hooks capture the fixture and, in one test, loop variables, so they must not remain once the
// test is over.
const bool kResetBar = test::AlsoResetBetweenTests([] { GameCommonBtn::SetHooks({}); });

// A view standing in for the lobby's friends list.
class FriendsStandIn : public UIBase {};

// A table under the bar, and the bar's parts at the paths the tables' templates
// give them; views open as bare canvases and are noted by name.
struct BarScene : test::WidgetScene {
    engine::GameObject* table = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* menuBtn = nullptr;
    engine::GameObject* down = nullptr;
    engine::GameObject* rewardBtn = nullptr;
    engine::GameObject* rewardWin = nullptr;
    engine::GameObject* emojiBtn = nullptr;
    engine::GameObject* helpBtn = nullptr;
    engine::GameObject* overlay = nullptr;
    std::vector<std::string> opened;
    GameCommonBtn::Hooks hooks;
    std::vector<std::string> toasts;
    int rewardsTaken = 0;
    std::vector<std::string> rewardPanel;

    void SetUp() override {
        WidgetScene::SetUp();
        auto* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        RegisterGameChatViews();
        UIManager::RegisterView<FriendsStandIn>("privat_friends_view");
        UIManager::SetTemplateSource([this](const std::string& name) {
            opened.push_back(name);
            auto* go = world.CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });

        // Canvas order 0 puts the table below the bar at 5, so a tap on it has to get past the bar
        // and its screen-wide overlay.
        table = MakeWidget("table", MakeCanvas("Table", 0)->gameObject(), {0, -200}, {300, 100});
        table->AddComponent<engine::test::EventRecorder>(&journal);
        root = MakeCanvas("bar", 5)->gameObject();
        auto* parent = Node("btnsParent", root);
        auto* rightTop = Node("rightTopNode", parent);
        menuBtn = MakeWidget("btnMenu_tr", rightTop, {500, 300}, {60, 60});
        rewardBtn = MakeWidget("btnOnlineReward_tr", Node("btnOnlineReward", rightTop), {420, 300}, {60, 60});
        MakeWidget("Ol_rewards_schedule_txt", rewardBtn, {0, 0}, {60, 20})->AddComponent<engine::Text>();
        helpBtn = MakeWidget("btnHelp_tr", parent, {340, 300}, {60, 60});
        emojiBtn = MakeWidget("btnEmoji_tr", parent, {-500, -300}, {60, 60});
        MakeWidget("btnChat_tr", parent, {-420, -300}, {60, 60});
        overlay = MakeWidget("TopEv_tr", parent, {0, 0}, {1280, 720});
        // The overlay covers 1280 by 720; as a raycast target it would take touches meant for the
        // table.
        overlay->GetComponent<engine::Graphic>()->raycastTarget = false;
        down = MakeWidget("Down_tr", root, {500, 150}, {100, 200});
        down->SetActive(false);
        MakeWidget("BtnStore_tr", down, {0, 50}, {60, 40});
        auto* switches = Node("switch", down);
        MakeWidget("switchSound_tr", switches, {0, 0}, {60, 30});
        MakeWidget("switchVib_tr", switches, {0, -40}, {60, 30});
        rewardWin = MakeWidget("Ol_rewards_win_tr", root, {0, 0}, {400, 300});
        rewardWin->SetActive(false);

        // Joins the seconds to the text, so one string checks both, as in "slow down@5".
        hooks.toast = [this](const std::string& text, float seconds) {
            toasts.push_back(text + "@" + std::to_string(static_cast<int>(seconds)));
        };
        hooks.rewardsNum = [this] { return rewardsTaken; };
        hooks.rewardsSchedule = [this] { return std::to_string(rewardsTaken) + "/5"; };
        hooks.addOnlineReward = [this](engine::GameObject*) {
            return GameCommonBtn::OnlineRewardPanel{[this] { rewardPanel.push_back("show"); },
                                                    [this] { rewardPanel.push_back("hide"); }};
        };
        GameCommonBtn::SetHooks(hooks);
    }
    // The template source captures this fixture, so it is cleared before the scene is torn down.
    void TearDown() override {
        UIManager::SetTemplateSource(nullptr);
        WidgetScene::TearDown();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
        auto* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    // Calls the listener directly, without a hit test, so a button responds here even if something
    // covers it. Tests about what a touch reaches use Tap instead. The assert catches a node that
    // was given no listener.
    static void Click(engine::GameObject* node) {
        engine::PointerEventData data;
        ASSERT_NE(node->GetComponent<EventListener>(), nullptr) << node->name();
        node->GetComponent<EventListener>()->OnPointerClick(data);
    }
    // Adds up the offsets of the widget and its parents, leaving out those that are canvases. The
    // table at {0, -200} directly under its canvas gives At(0, -200).
    static glm::vec2 Centre(engine::GameObject* widget) {
        glm::vec2 at = engine::RectTransform::Of(widget)->anchoredPosition;
        for (auto* p = widget->parent(); p; p = p->parent())
            if (auto* rt = engine::RectTransform::Of(p); rt && !p->GetComponent<engine::Canvas>())
                at += rt->anchoredPosition;
        return At(at.x, at.y);
    }
    // A cached view may be hidden, so being cached is not enough to count as open.
    bool ChatOpen() const {
        UIBase* chat = UIManager::Instance().CachedView(gamechat_view_v1::kName);
        return chat && chat->gameObject()->activeInHierarchy();
    }
};

// Four clicks give four sounds: the menu button opens, closes and opens again, then the emoji
// button closes the menu by itself and brings up the chat.
TEST_F(BarScene, TheMenuOpensWithItsButtonAndTheEmojiButtonClosesItAndOpensTheChat) {
    GameCommonBtn bar(root, nullptr, nullptr);
    EXPECT_EQ(bar.GetTranseClick(), overlay->GetComponent<WarpTransePress>()) << "the bar's own overlay";
    Click(menuBtn);
    EXPECT_TRUE(bar.MenuShown());
    EXPECT_TRUE(down->activeSelf());
    Click(menuBtn);
    EXPECT_FALSE(down->activeSelf()) << "its button closes it again";
    Click(menuBtn);
    ASSERT_TRUE(down->activeSelf());

    Click(emojiBtn);
    EXPECT_FALSE(bar.MenuShown());
    EXPECT_FALSE(down->activeSelf());
    EXPECT_TRUE(ChatOpen());
    EXPECT_EQ(sounds, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(BarScene, ATouchOnTheTableClosesTheOpenPartAndReachesTheTable) {
    GameCommonBtn bar(root, nullptr, nullptr);
    Click(menuBtn);
    ASSERT_TRUE(down->activeSelf());
    // Empties the journal, so the "table.click" sought below can come from the tap alone.
    Take();
    // This tap closes the menu and also hides the reward panel, though that was not open, which is
    // the first "hide" in the list checked at the end.
    Tap(Centre(table));
    EXPECT_FALSE(down->activeSelf());
    EXPECT_FALSE(bar.MenuShown());
    const test::Journal seen = Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "table.click"), seen.end()) << testing::PrintToString(seen);

    // The reward window the same way; the flag follows, so one click reopens it.
    Click(rewardBtn);
    ASSERT_TRUE(rewardWin->activeSelf());
    Tap(Centre(table));
    EXPECT_FALSE(rewardWin->activeSelf());
    EXPECT_FALSE(bar.RewardShown());
    Click(rewardBtn);
    EXPECT_TRUE(rewardWin->activeSelf());
    // A touch elsewhere hides every part, shown or not.
    EXPECT_EQ(rewardPanel, (std::vector<std::string>{"hide", "show", "hide", "show"}));
}

TEST_F(BarScene, TheOnlineRewardButtonShowsUntilFiveRewardsAreTaken) {
    struct Case {
        int taken;
        bool shown;
    };
    for (const Case& c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{6, false}}) {
        SCOPED_TRACE(c.taken);
        rewardsTaken = c.taken;
        // The bar built for 5 taken hides the button; shown again here, the case of 6 has to hide
        // it anew.
        rewardBtn->SetActive(true);
        GameCommonBtn bar(root, nullptr, nullptr);
        EXPECT_EQ(rewardBtn->activeSelf(), c.shown);
        EXPECT_EQ(rewardBtn->Find("Ol_rewards_schedule_txt")->GetComponent<engine::Text>()->text(),
                  std::to_string(c.taken) + "/5");
    }

    // The fifth reward taken while the window is open: closing it hides the button.
    rewardsTaken = 4;
    rewardBtn->SetActive(true);
    GameCommonBtn bar(root, nullptr, nullptr);
    Click(rewardBtn);
    rewardsTaken = 5;
    Click(helpBtn);
    EXPECT_FALSE(rewardWin->activeSelf());
    EXPECT_FALSE(rewardBtn->activeSelf());
}

// One second left is enough for the list; zero and negative time lead to the purchase. The two
// checks together rule out both happening.
TEST_F(BarScene, InvitingFriendsOpensTheListWithRoomTimeLeftElseThePurchase) {
    struct Case {
        int secondsLeft;
        bool list;
    };
    for (const Case& c : {Case{0, false}, Case{-5, false}, Case{1, true}, Case{3600, true}}) {
        SCOPED_TRACE(c.secondsLeft);
        int purchases = 0;
        opened.clear();
        // Works on a copy, so the fixture's other hooks stay in place. The added lambdas refer to
        // this iteration's variables and are replaced in the next.
        GameCommonBtn::Hooks h = hooks;
        h.privateRoomTime = [&] { return c.secondsLeft; };
        h.openPrivatePurchase = [&] { ++purchases; };
        GameCommonBtn::SetHooks(h);
        // Closes the list opened by an earlier case, so 3600 has to open it anew after 1 did.
        UIManager::Instance().CloseAll();
        GameCommonBtn::InviteFriends();
        EXPECT_EQ(purchases, c.list ? 0 : 1);
        EXPECT_EQ(opened, c.list ? std::vector<std::string>{"privat_friends_view"} : std::vector<std::string>{});
    }
}

// The limit itself still refuses. Clicks fall at 1.0, 2.0, 2.5, 4.5 and 5.0 s: 2.0 is exactly the
// interval after 0, and 4.5 exactly the interval after the click accepted at 2.5, so just those at
// 2.5 and 5.0 run.
TEST_F(BarScene, AThrottledClickIsRefusedUntilMoreThanItsIntervalHasPassed) {
    int runs = 0;
    PointerHandler click = GameCommonBtn::WarpClickFrequency([&] { ++runs; }, 2.f, "slow down");
    PointerHandler quiet = GameCommonBtn::WarpClickFrequency([&] { runs += 10; }, 2.f, "");
    engine::PointerEventData data;
    struct Step {
        double advance;  // seconds of frames before the click
        int runs;        // total after it
        size_t toasts;
    };
    // The last click starts at 0: the first two seconds of the run refuse.
    const Step steps[] = {{1.0, 0, 1}, {1.0, 0, 2}, {0.5, 1, 2}, {2.0, 1, 3}, {0.5, 2, 3}};
    for (const Step& s : steps) {
        // Frames of 0.25 s are exact in binary, so the boundary times carry no rounding; the small
        // margin guards the loop against an extra frame.
        for (double t = 0; t < s.advance - 1e-9; t += 0.25) engine::Engine::Instance().Step(0.25);
        SCOPED_TRACE(engine::Time::realtimeSinceStartup());
        click(data, nullptr);
        EXPECT_EQ(runs, s.runs);
        EXPECT_EQ(toasts.size(), s.toasts);
    }
    EXPECT_EQ(toasts.front(), "slow down@5");
    // At 5.0 s this handler's last time is still 0, so it runs although the other was accepted a
    // moment ago: 2 + 10 = 12.
    quiet(data, nullptr);
    EXPECT_EQ(runs, 12) << "each handler keeps its own last time";
    quiet(data, nullptr);
    EXPECT_EQ(runs, 12);
    EXPECT_EQ(toasts.size(), 3u) << "no warning, no toast";
}

}  // namespace
}  // namespace poke

/*
 * Tests three pieces of the chat outside the world chat view: the unread counters, the warning a
 * player agrees to before chatting, and the component that keeps a chat list at its newest line.
 * The counter tests drive the ChatRedPoint singleton directly and watch the bus. The warning and
 * list tests run on ChatViewScene, where taps go through the event system and frames have to run
 * before slides, closes and layouts show their effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/social/ChangeChatScrollView.h"
#include "client/table/gamechat_view.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/social/chat/ChatScene.h"

namespace poke {
namespace {

using Scene = test::ChatViewScene;

// ---- the unread counters ----

TEST(ChatRedPoint, EachLineAddsTheIncrementAndEveryChangeRefreshesTheBadges) {
    // The recorder has to exist before the first line is added, since the test counts posts from
    // the very start.
    test::BusRecorder bus({eMsg::eGameChatInput});
    ChatRedPoint& points = ChatRedPoint::Instance();
    points.AddWordChat();
    points.AddWordChat();
    points.AddGameChat();
    EXPECT_EQ(points.wordChat, 2);
    EXPECT_EQ(points.gameChat, 1);
    EXPECT_EQ(bus.Count(eMsg::eGameChatInput), 3);

    // The open chat counts nothing, and opening it clears both badges.
    points.SetChatDataAction([] { return 0; });
    // The function passed in supplies the increment, here 0, and setting it also clears what was
    // counted.
    EXPECT_EQ(points.Unread(), 0);
    points.AddWordChat();
    points.AddGameChat();
    EXPECT_EQ(points.Unread(), 0);
    // Three posts from the first lines, one from setting the function and two from the lines that
    // added 0.
    EXPECT_EQ(bus.Count(eMsg::eGameChatInput), 6) << "posted although nothing changed";
    points.SetChatDataAction([] { return 0; });
    EXPECT_EQ(bus.Count(eMsg::eGameChatInput), 7) << "a reset at 0 still posts";

    // Closed again: one a line, and the counters grow past the badge's 50.
    points.SetChatDataAction(nullptr);
    EXPECT_EQ(bus.Count(eMsg::eGameChatInput), 8);
    for (int i = 0; i < 60; ++i) points.AddGameChat();
    points.AddWordChat();
    EXPECT_EQ(points.gameChat, 60);
    // 60 game lines and 1 word line; the sum is not capped.
    EXPECT_EQ(points.Unread(), 61);
    points.SetChatDataAction(nullptr);
    EXPECT_EQ(points.Unread(), 61) << "no function: the counters stay";
}

TEST(ChatRedPoint, ALogoutReleasesTheCountersAndTheNextUseStartsAfresh) {
    // Leaves an increment of 0 behind on purpose: if the release kept it, the line added
    // afterwards would count 0 instead of 1.
    ChatRedPoint::Instance().SetChatDataAction([] { return 0; });
    ChatRedPoint::Instance().AddWordChat();
    ChatRedPoint::StaticRelease();
    ChatRedPoint::Instance().AddWordChat();
    EXPECT_EQ(ChatRedPoint::Instance().wordChat, 1) << "the default increment is back";
}

// ---- the chat warning ----

struct ChatWarning : Scene {
    // Looks the view up afresh on each call and gives null when none is cached, so the tests also
    // use it to show that no warning is up.
    chat_warm_view* Warning() { return dynamic_cast<chat_warm_view*>(UI().CachedView(chat_warm_view::kName)); }
    static float PanelX(chat_warm_view* view) { return engine::RectTransform::Of(view->content_tr)->anchoredPosition.x; }
};

TEST_F(ChatWarning, TheSecondCallWinsAndAgreeingStoresZeroClosesAndRunsIt) {
    std::vector<std::string> runs;
    // True means the player is being asked and the function waits; false means it has already run.
    EXPECT_TRUE(chat_warm_view::ShowChatWarm([&] { runs.push_back("first"); }));
    EXPECT_TRUE(chat_warm_view::ShowChatWarm([&] { runs.push_back("second"); }));
    // The handle turns false once the view is destroyed, so it can still be tested after the
    // close, when a raw pointer would dangle.
    engine::Handle<chat_warm_view> view(Warning());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->backTouch_tr && view->content_tr && view->Gree_tr);
    EXPECT_FLOAT_EQ(PanelX(view.Get()), chat_warm_view::kHiddenX) << "it starts beside the screen";
    Run(0.04, 0.01);
    EXPECT_FLOAT_EQ(PanelX(view.Get()), chat_warm_view::kHiddenX) << "after a short pause";
    Run(0.3);
    EXPECT_FLOAT_EQ(PanelX(view.Get()), chat_warm_view::kShownX);

    // Drops sounds recorded so far, so the list below holds just the click of the tap.
    sounds.clear();
    Tap(view->Gree_tr);
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
    EXPECT_EQ(sounds, std::vector<int>{chat_warm_view::kClickSound});
    EXPECT_EQ(chat_warm_view::GetChatWarmID(), "10042chatWarm");
    // The fallback of -1 differs from the stored 0, so a missing key cannot pass for an agreement.
    EXPECT_EQ(engine::Settings::GetInt(chat_warm_view::GetChatWarmID(), -1), 0);
    Frame();
    EXPECT_FALSE(view) << "closed";
    EXPECT_FALSE(chat_warm_view::ShowChatWarm([&] { runs.push_back("third"); })) << "agreed: at once";
    EXPECT_EQ(runs, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(Warning(), nullptr);
}

TEST_F(ChatWarning, BackRunsAndStoresNothingAndHandsTheChatIconBack) {
    test::BusRecorder bus({eMsg::eLobbyChatIconShow});
    int runs = 0;
    ASSERT_TRUE(chat_warm_view::ShowChatWarm([&] { ++runs; }));
    engine::Handle<chat_warm_view> view(Warning());
    ASSERT_TRUE(view);
    Run(0.3);
    Tap(view->backTouch_tr);  // the screen's centre: beside the panel
    Frame();
    EXPECT_FALSE(view);
    EXPECT_EQ(runs, 0);
    // The missing key is what makes the last call of this test ask again.
    EXPECT_FALSE(engine::Settings::HasKey(chat_warm_view::GetChatWarmID()));
    EXPECT_EQ(bus.Count(eMsg::eLobbyChatIconShow), 1);
    EXPECT_TRUE(chat_warm_view::ShowChatWarm([&] { ++runs; })) << "asked again";
}

TEST_F(ChatWarning, AnyStoredValueCountsAsAgreedAndTheKeyIsPerRole) {
    // The key's presence decides, not its value: 0 is what agreeing stores, and 1 must work the
    // same way.
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        engine::Settings::SetInt(chat_warm_view::GetChatWarmID(), stored);
        int runs = 0;
        EXPECT_FALSE(chat_warm_view::ShowChatWarm([&] { ++runs; }));
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Warning(), nullptr);
    }
    // The key starts with the role id, so the value stored for "10042" above does not apply once
    // "20077" is logged in.
    LogIn([] {
        role::LoginRsp other = Reply("Ravi");
        other.mutable_playeinfo()->set_roleid("20077");
        return other;
    }());
    EXPECT_TRUE(chat_warm_view::ShowChatWarm(nullptr)) << "another role on this device is asked";
}

// ---- keeping a chat list at its newest line ----

struct ChatListLayout : Scene {
    // Points at the content of the latest Build; lists built earlier in the same test stay in the
    // world.
    engine::GameObject* content = nullptr;
    // A scroll area 200 high whose content stacks rows of 50 and fits them.
    void Build(int rows) {
        auto* zone = world.CreateObject("zone");
        zone->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 200.f};
        zone->AddComponent<engine::ScrollRect>();
        auto* viewport = world.CreateObject("Viewport", zone);
        viewport->AddComponent<engine::RectTransform>()->StretchToParent();
        content = world.CreateObject("content", viewport);
        auto* rt = content->AddComponent<engine::RectTransform>();
        // Anchors and pivot sit on the top edge, so y = 0 shows the first row and a positive y
        // moves the content up by that much.
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
        auto* group = content->AddComponent<engine::VerticalLayoutGroup>();
        // Lets the rows keep their own height of 50, on which the expected positions rest.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        content->AddComponent<ChangeChatScrollView>();
        for (int i = 0; i < rows; ++i)
            world.CreateObject("row", content)->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 50.f};
    }
    float Y() const { return engine::RectTransform::Of(content)->anchoredPosition.y; }
};

TEST_F(ChatListLayout, TallContentShowsItsBottomAndShortContentStaysWhereItIs) {
    struct Case {
        int rows;
        float y;
    };
    // Ten rows are 500 high in a view of 200, so the bottom shows at y = 300. Two rows (100) and
    // four rows (200) fit, so they stay at 0.
    for (const Case c : {Case{2, 0.f}, Case{4, 0.f}, Case{10, 300.f}}) {
        SCOPED_TRACE(c.rows);
        Build(c.rows);
        Frame();  // the content's own layout runs the pass in its late update
        EXPECT_FLOAT_EQ(Y(), c.y);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(content)->rect().height, 50.f * static_cast<float>(c.rows))
            << "it sizes nothing itself";
    }
    // A line more, laid out at once: the newest line is still in view.
    world.CreateObject("row", content)->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 50.f};
    // Rebuilds without running a frame, which shows that the scrolling belongs to the layout pass.
    // The last list built has ten rows, so eleven give 550 - 200 = 350.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(content));
    EXPECT_FLOAT_EQ(Y(), 350.f);
}

TEST_F(ChatListLayout, TheTablesOlderChatPanelKeepsItsHistoryAtTheBottom) {
    auto* panel = Open<gamechat_view>(gamechat_view::kName);
    ASSERT_TRUE(panel && panel->ChatContent_tr);
    EXPECT_EQ(panel->ChatContent_tr->GetComponents<ChangeChatScrollView>().size(), 1u);
    // Hiding keeps the panel, so opening it again shows the same object a second time, and that
    // must not add a second component.
    UI().HideView(gamechat_view::kName);
    Open<gamechat_view>(gamechat_view::kName);
    EXPECT_EQ(panel->ChatContent_tr->GetComponents<ChangeChatScrollView>().size(), 1u) << "added once";
}

}  // namespace
}  // namespace poke

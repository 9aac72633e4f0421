// The activity list over the repository's activity_interface: a row per key,
// each row's count or done mark from the player's state when shown, and go
// buttons that open their screens by name and close the list.
#include <gtest/gtest.h>

#include <functional>

#include "client/core/role/PlayMethodType.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/ui/RectTransform.h"
#include "tests/activity/offer/OfferScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Opens the activity list over the real table and compares its rows with the player's state. A
// row's place in itemList is its table key, which is how the tests get from a target name to a
// row. The rows take their state once, when the list is shown, so a test sets the state first,
// opens the list and closes it before the next case. The online counters and the table's rows are
// shared beyond one test; the base scene's TearDown puts them back.
struct ActivityList : test::OfferScene {
    void SetUp() override {
        OfferScene::SetUp();
        Counters(2, false);
    }
    // Both functions capture their value by copy, so they stay valid after this call and give the
    // same answer until they are replaced.
    static void Counters(int claimed, bool claimable) {
        allActive_view::SetOnlineCounters({[claimed] { return claimed; }, [claimable] { return claimable; }});
    }
    allActive_view* OpenList() {
        auto* view = Open<allActive_view>(allActive_view::kName);
        Run(0.3);  // the open animation
        return view;
    }
    static std::shared_ptr<lua_table_interface> Table() { return XLuaMgr::Instance().all_active(); }
    // The row of the first key whose target is `kind`.
    static engine::GameObject* RowOf(allActive_view* view, const std::string& kind) {
        // The index serves as table key and as row number alike. The first match wins, and a
        // target without a row gives null.
        for (size_t k = 0; k < view->itemList.size(); ++k)
            if (Table()->GetStr(static_cast<int>(k), "open_interface") == kind) return view->itemList[k];
        return nullptr;
    }
    // A reference into the live player, so a change made here is what the next showing reads.
    static common::Annex& Annex() { return *Player().mutable_annexs(); }
    // Fills the lobby's list with `total` adverts, the first `watched` of them gained: Adverts(1,
    // 3) gives one gained and two open, shown as 1/3. Adverts(0, 0) leaves the list empty, as
    // before the server has sent it.
    static void Adverts(int watched, int total) {
        auto& items = Lobby().mCurRewardFromAdsItemList;
        items.clear();
        for (int i = 0; i < total; ++i) {
            role::RewardItem& item = items.emplace_back();
            item.set_rewardtype(0);
            item.set_rewardnum(1000);
            item.set_isgained(i < watched);
            item.set_surplustime(0);
        }
    }
    void CloseList(allActive_view* view) {
        UI().CloseView(allActive_view::kName, view);
        Frame();
    }
};

TEST_F(ActivityList, EveryKeyOfTheTableIsARowWithItsTextsIconAndGoLabel) {
    allActive_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    const int last = Table()->GetLength();
    // The length is the highest key, as Lua does not count key 0, so there is one row more than
    // the length.
    ASSERT_EQ(view->itemList.size(), static_cast<size_t>(last + 1)) << "keys 0 to the table's length";
    for (int k = 0; k <= last; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject* row = view->itemList[k];
        // A later test uses tutorial_view as a target the list does not know, which holds only
        // while the table has no such row.
        EXPECT_NE(Table()->GetStr(k, "open_interface"), "tutorial_view");
        const std::string title = Localization::GetStr(Table()->GetStr(k, "title"));
        EXPECT_FALSE(title.empty()) << "every row's title has a text";
        EXPECT_EQ(TextOf(row, "title"), title);
        EXPECT_EQ(TextOf(row, "detail"), Localization::GetStr(Table()->GetStr(k, "content")));
        EXPECT_FALSE(TextOf(row, "detail").empty());
        EXPECT_EQ(SpriteOf(row->Find("icon")), "Assets/client_res/ui_atlas/lobby/" + Table()->GetStr(k, "text") + ".asset");
        // The go label is copied from the view's own. Checking the component and its key, not just
        // the text, shows that the copy can still follow a change of language.
        auto* label = row->Find("btnGO/sureLabel_txt")->GetComponent<LocalizeText>();
        ASSERT_NE(label, nullptr) << "the copied go label stays a localised text";
        EXPECT_EQ(label->localKey, "ACTIVE_GO");
        EXPECT_EQ(label->text(), TextOf(view->sureLabel_txt));
        // The wheel's row is built and then hidden, not skipped; skipping it would shift the later
        // rows away from their keys.
        EXPECT_EQ(row->activeSelf(), Table()->GetStr(k, "open_interface") != "dial_view") << "the wheel's row is hidden";
    }
    EXPECT_FALSE(Shown(view->winnerRankItem_tr)) << "the template row stays hidden";
}

TEST_F(ActivityList, RowsShowTheirCountsAndDoneMarksFromThePlayersState) {
    struct Case {
        const char* name;
        const char* kind;
        std::function<void()> setup;
        // Whether the row, its go button and its done mark are active. Go and done are not simple
        // opposites: a subsidy at 1/3 shows neither.
        bool row, go, done;
        const char* schedule;  // nullptr: hidden
    };
    // Each setup changes only its own part of the state, and the rest carries over from the cases
    // before. An empty advert list counts as done, just like 2/2. For the group reward one bit
    // decides, not the whole number: 4 leaves it open, while 4 | 16, which is 20, hides the row.
    const Case cases[] = {
        {"sign-in open", "sevenDayDaily_view", [] { Annex().set_sendtype(true); }, true, true, false, nullptr},
        {"sign-in taken", "sevenDayDaily_view", [] { Annex().set_sendtype(false); }, true, false, true, nullptr},
        {"one subsidy of three", "broke_help_view", [] { Annex().set_backroptnum(1); }, true, false, false, "1/3"},
        {"no adverts heard yet", "rewardsFromAds_view", [] { Adverts(0, 0); }, true, false, true, "0/0"},
        {"one advert of three", "rewardsFromAds_view", [] { Adverts(1, 3); }, true, true, false, "1/3"},
        {"every advert watched", "rewardsFromAds_view", [] { Adverts(2, 2); }, true, false, true, "2/2"},
        {"two online steps claimed", "PlayInfo_view", [] { Counters(2, false); }, true, true, false, "2/5"},
        {"every online step claimed", "PlayInfo_view", [] { Counters(5, false); }, true, false, true, "5/5"},
        {"friends", "friends_view", [] {}, true, true, false, nullptr},
        {"Facebook sign-in for a Google player", "LoginFacebook", [] { UseLogin(eLoginType::eGoogle); }, true, true,
         false, nullptr},
        {"Facebook sign-in for a Facebook player", "LoginFacebook", [] { UseLogin(eLoginType::eFaceBook); }, false,
         true, false, nullptr},
        {"not rated yet", "feedback_view", [] { Annex().set_comment(false); }, true, true, false, nullptr},
        {"rated", "feedback_view", [] { Annex().set_comment(true); }, false, true, false, nullptr},
        {"group reward open", "fbreward_view", [] { Annex().set_reward(4); }, true, true, false, nullptr},
        {"group reward taken", "fbreward_view", [] { Annex().set_reward(4 | 16); }, false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must run before the list opens, since an open list does not pick up the change.
        c.setup();
        allActive_view* view = OpenList();
        ASSERT_NE(view, nullptr);
        engine::GameObject* row = RowOf(view, c.kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->activeSelf(), c.row);
        // activeSelf reads the object's own flag and ignores its parents, so a button inside a
        // hidden row still reports true. That is why the hidden cases expect go to be true.
        EXPECT_EQ(row->Find("btnGO")->activeSelf(), c.go);
        EXPECT_EQ(row->Find("fulfill")->activeSelf(), c.done);
        if (c.schedule) {
            EXPECT_TRUE(row->Find("schedule")->activeSelf());
            EXPECT_EQ(TextOf(row, "schedule"), c.schedule);
        } else {
            EXPECT_FALSE(row->Find("schedule")->activeSelf());
        }
        CloseList(view);
    }
}

TEST_F(ActivityList, TheSignInIconIsScaledDownAndTheListDoesNotRefreshWhileOpen) {
    Annex().set_sendtype(true);
    allActive_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    engine::GameObject* row = RowOf(view, "sevenDayDaily_view");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row->Find("icon"))->localScale.x, allActive_view::kSignInIconScale);
    // Shown afresh, this state would hide the go button, so a button still active after a second
    // proves that nothing refreshed the row.
    Annex().set_sendtype(false);
    Run(1.0);
    EXPECT_TRUE(row->Find("btnGO")->activeSelf()) << "the state of the showing stands";
}

TEST_F(ActivityList, WithoutTheOnlineCountersTheOnlineRowLogsAndKeepsItsTemplate) {
    // Both functions are empty now, so no count can be had. The row logs an error and stays as
    // copied, with the go button on and the done mark off.
    allActive_view::SetOnlineCounters({});
    test::LogCapture log;
    allActive_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    engine::GameObject* row = RowOf(view, "PlayInfo_view");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "online-reward counters"));
    EXPECT_TRUE(row->Find("btnGO")->activeSelf());
    EXPECT_FALSE(row->Find("fulfill")->activeSelf());
}

TEST_F(ActivityList, GoButtonsOpenTheirViewByNameAndCloseTheList) {
    // An open sign-in and three unwatched adverts give those two rows a go button to click; once
    // taken or watched they would have none.
    Annex().set_sendtype(true);
    Adverts(0, 3);
    // The feedback and rating view has no other opener than this row.
    for (const char* kind : {"sevenDayDaily_view", "rewardsFromAds_view", "PlayInfo_view", "fbreward_view",
                             "friends_view", "share_view", "feedback_view", "setting_view"}) {
        SCOPED_TRACE(kind);
        // The handle turns false when the view is released, so it can be tested after the close,
        // when a plain pointer would dangle.
        engine::Handle<allActive_view> view(OpenList());
        ASSERT_TRUE(view);
        // Cleared after the list has opened, so that the one recorded opening is the clicked row's
        // target.
        opened.clear();
        sounds.clear();
        Click(RowOf(view.Get(), kind)->Find("btnGO"));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, kind);
        // The online row is the only one here that passes an argument, the play method its target
        // should start with.
        if (std::string(kind) == "PlayInfo_view") {
            ASSERT_EQ(opened[0].args.size(), 1u);
            EXPECT_EQ(std::any_cast<PlayMethodType>(opened[0].args[0]), PlayMethodType::Play_MalayRy_4);
        } else {
            EXPECT_TRUE(opened[0].args.empty());
        }
        EXPECT_EQ(sounds, (std::vector<int>{allActive_view::kButtonSound, allActive_view::kCloseSound}));
        // Time for the closing animation, after which the list is released.
        Run(0.5);
        EXPECT_FALSE(view);
        // The target opened by this round would otherwise still be up in the next one.
        UI().CloseAll();
        Frame();
    }
}

TEST_F(ActivityList, TheFacebookRowLogsOutThenStartsAFacebookLogin) {
    // A guest, because a player signed in with Facebook does not get this row.
    UseLogin(eLoginType::eGuist);
    engine::Handle<allActive_view> view(OpenList());
    ASSERT_TRUE(view);
    Click(RowOf(view.Get(), "LoginFacebook")->Find("btnGO"));
    // The order matters: the logout closes all views, the list included, and only then does the
    // new login start.
    EXPECT_EQ(loginCalls, (std::vector<std::string>{"logout", "login 2 2"}));
    Run(0.5);
    EXPECT_FALSE(view) << "released by the logout";
}

TEST_F(ActivityList, ATableOfLengthThreeGivesFourRowsAndAnUnknownTargetLogsItsFailedOpen) {
    // Replaces the rows inside the live Lua table with explicit keys 0 to 3, whose length is 3.
    // Key 1 has an unknown target and key 2 the hidden wheel, so key 3 shows that neither disturbs
    // the rows after it. TearDown restores the rows.
    ASSERT_TRUE(Lua().DoString(R"(activity_interface.rows = {
      [0] = { text = 'act_share', title = 'ACTIVE_TITLE_SHARE', content = 'ACTIVE_CONTENT_SHARE', open_interface = 'share_view' },
      [1] = { text = 'act_signin', title = 'ACTIVITY_TITLE_0', content = 'ACTIVITY_CONTENT_0', open_interface = 'tutorial_view' },
      [2] = { text = 'act_spin', title = 'ACTIVITY_TITLE_1', content = 'ACTIVITY_CONTENT_1', open_interface = 'dial_view' },
      [3] = { text = 'act_friends', title = 'ACTIVE_TITLE_FRIENDS', content = 'ACTIVE_CONTENT_FRIENDS', open_interface = 'friends_view' },
    })"));
    engine::Handle<allActive_view> view(OpenList());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->itemList.size(), 4u);
    engine::GameObject* unknown = view->itemList[1];
    // No rule matches this target, so the count that other kinds hide stays visible.
    EXPECT_TRUE(unknown->Find("schedule")->activeSelf()) << "an unknown kind keeps the template's state";
    EXPECT_TRUE(unknown->Find("btnGO")->activeSelf());
    EXPECT_FALSE(view->itemList[2]->activeSelf());
    EXPECT_EQ(TextOf(view->itemList[3], "title"), "Friends");
    // Started after the list is up, so it holds only what the click logs.
    test::LogCapture log;
    sounds.clear();
    Click(unknown->Find("btnGO"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "failed to open tutorial_view"));
    EXPECT_TRUE(opened.empty() || opened.back().name != "tutorial_view");
    EXPECT_EQ(sounds, (std::vector<int>{allActive_view::kButtonSound, allActive_view::kCloseSound}));
    Run(0.5);
    EXPECT_FALSE(view) << "the list closes after the failed open";
}

TEST_F(ActivityList, TheCloseButtonAndTheMaskCloseTheListWithTheirSounds) {
    for (bool mask : {false, true}) {
        SCOPED_TRACE(mask ? "mask" : "close");
        engine::Handle<allActive_view> view(OpenList());
        ASSERT_TRUE(view);
        sounds.clear();
        // Either way out must give the same two sounds, the button's and then the close's.
        if (mask)
            Tap(view->maskBg_tr, 0.03f, 0.5f);
        else
            Tap(view->btnClose_tr);
        EXPECT_EQ(sounds, (std::vector<int>{allActive_view::kButtonSound, allActive_view::kCloseSound}));
        Run(0.5);
        EXPECT_FALSE(view);
    }
}

}  // namespace
}  // namespace poke

// The in-game task page over the table: one plain instance under the top
// view, shown, hidden and removed by the table, its rows filled once.
#include <gtest/gtest.h>

#include "client/gin13/Gin13TableHooks.h"
#include "client/ui/top_view.h"
#include "engine/ui/widgets/Text.h"
#include "tests/activity/spin/SpinScene.h"

namespace poke {
namespace {

// Exercises the task page through its single instance, which Instance() hands out and Live()
// reports, giving null once it has been forgotten. DisplayShow works as a toggle: the first call
// builds the page under the top view and fills its rows from the lobby's task counts, and later
// calls slide that same page out or in. Close instead removes a built page without a slide and
// drops the instance, so a reference taken before it must not be used afterwards.
struct InnerDial : test::SpinScene {
    innerDial_view& Page() { return innerDial_view::Instance(); }
    engine::GameObject* TopChild() {
        auto* top = dynamic_cast<top_view*>(UI().GetTopView());
        return top ? top->gameObject()->Find(innerDial_view::kRootName) : nullptr;
    }
    static float PageY(innerDial_view& page) { return Y(page.gameObject()); }
    static engine::GameObject* Row(engine::GameObject* page, int i) {
        return page ? page->Find("item_" + std::to_string(i)) : nullptr;
    }
};

TEST_F(InnerDial, ShowHideShowSlidesOnePageFilledOnce) {
    SignIn(kLevel3, {5, 1, 0, 10, 2, 49999});
    // The first three counts belong to the outer ring's rows and the last three to the inner's, so
    // the final 49999 appears in row 2 of the inside page, one short of its 50,000.
    Lobby().spinTaskStateList = {5, 1, 0, 10, 2, 49999};
    innerDial_view& page = Page();
    page.DisplayShow();
    engine::GameObject* made = page.gameObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), TopChild()) << "hung under the top view's child of its name";
    EXPECT_FLOAT_EQ(PageY(page), 400.f) << "starts above the screen";
    Run(0.6);
    EXPECT_NEAR(PageY(page), 0.f, 0.01f);
    EXPECT_TRUE(page.isShow);
    EXPECT_EQ(page.mCurPageType, innerDial_view::pageType::inside);
    EXPECT_TRUE(Shown(page.insideNode));
    EXPECT_FALSE(Shown(page.outsideNode));
    EXPECT_EQ(Text(page.insideTaskTitleDesLabel), "Inner ring tasks");
    EXPECT_EQ(TextOf(Row(page.outsideNode, 0), "conditionDesLabel"), "Play 5 games");
    EXPECT_EQ(TextOf(Row(page.outsideNode, 1), "progressLabel"), "1/3");
    EXPECT_EQ(TextOf(Row(page.insideNode, 2), "conditionDesLabel"), "Win 50,000 gold in total");
    EXPECT_EQ(TextOf(Row(page.insideNode, 2), "progressLabel"), "49,999/50,000");

    sounds.clear();
    // isShow drops at once, but the object stays active until the slide has run out, so the two
    // are checked on either side of the wait.
    page.DisplayShow();
    EXPECT_EQ(sounds, (std::vector<int>{40}));
    EXPECT_FALSE(page.isShow);
    Run(0.6);
    EXPECT_FALSE(made->activeSelf()) << "put away once the slide is out";

    // With every count at 0, rows filled again would read "0/5"; the "5/5" below shows that
    // reopening does not fill them.
    Lobby().spinTaskStateList = {0, 0, 0, 0, 0, 0};
    page.DisplayShow();
    EXPECT_EQ(page.gameObject(), made) << "the same page comes back, not a new one";
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(TextOf(Row(page.outsideNode, 0), "progressLabel"), "5/5") << "rows keep what they showed";
    Run(0.6);
    EXPECT_NEAR(PageY(page), 0.f, 0.01f);
}

TEST_F(InnerDial, CloseRemovesAShownPageAtOnceAndTouchesNothingBeforeAnOpen) {
    innerDial_view::Instance().Close();
    EXPECT_NE(innerDial_view::Live(), nullptr) << "nothing to release: the instance stays";
    EXPECT_EQ(innerDial_view::Live()->gameObject(), nullptr);

    // Instance() is asked for afresh on each line because Close may drop the object that an
    // earlier reference names.
    innerDial_view::Instance().DisplayShow();
    // Leaves the default tab, so that finding inside again at the end proves a new instance and
    // not the old one.
    innerDial_view::Instance().SetPage(innerDial_view::pageType::outside);
    // The handle can still be asked whether the object lives after it is destroyed, which a raw
    // pointer could not tell.
    engine::Handle<engine::GameObject> made(innerDial_view::Instance().gameObject());
    Frame();
    sounds.clear();
    innerDial_view::Instance().Close();
    EXPECT_TRUE(sounds.empty()) << "no sound, no slide";
    EXPECT_EQ(innerDial_view::Live(), nullptr) << "the instance is forgotten";
    Frame();
    EXPECT_FALSE(made.IsAlive());
    EXPECT_EQ(innerDial_view::Instance().mCurPageType, innerDial_view::pageType::inside) << "the next one starts afresh";
}

TEST_F(InnerDial, ATaskIsDoneAtItsCountAndAMissingEntryReadsNothingDone) {
    SignIn(kLevel3, {});
    // A task is done once its count reaches the target, and a larger count is shown uncapped: 7
    // against 1 reads "7/1" and is done, while 2 against 3 is not. Entries past the end of the
    // list count as 0, hence "0/10".
    Lobby().spinTaskStateList = {5, 2, 7};  // three entries: the inner ring's three read 0
    innerDial_view& page = Page();
    page.DisplayShow();
    struct Case {
        engine::GameObject* tab;
        int row;
        bool done;
        const char* progress;
    };
    const Case cases[] = {{page.outsideNode, 0, true, "5/5"},
                          {page.outsideNode, 1, false, "2/3"},
                          {page.outsideNode, 2, true, "7/1"},
                          {page.insideNode, 0, false, "0/10"}};
    for (const Case& c : cases) {
        engine::GameObject* row = Row(c.tab, c.row);
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(row->Find("finishNode")->activeSelf(), c.done);
        EXPECT_EQ(row->Find("notFinishNode")->activeSelf(), !c.done);
        EXPECT_EQ(TextOf(row, "progressLabel"), c.progress);
        const engine::Color colour = row->Find("progressLabel")->GetComponent<engine::Text>()->color();
        const engine::Color grey{0.5f, 0.5f, 0.5f, 1.f};
        EXPECT_EQ(colour, c.done ? page.outsideTaskColor : grey);
    }
    EXPECT_EQ(SpriteOf(Row(page.insideNode, 0)->Find("notFinishNode")),
              "Assets/client_res/ui_atlas/activity/spin_icon_cards.asset");
}

TEST_F(InnerDial, TheOtherTabSwapsBothTabPicturesAndThePages) {
    innerDial_view& page = Page();
    page.DisplayShow();
    Run(0.6);
    EXPECT_EQ(SpriteOf(page.btnTabInside), "Assets/client_res/ui_atlas/cards/pj_btn11.asset");
    EXPECT_EQ(SpriteOf(page.btnTabOutside), "Assets/client_res/ui_atlas/cards/pj_btn22.asset");
    // Tab pictures take their native size, which the test's painted stand-ins do not have: click the relay.
    Click(page.btnTabOutside);
    EXPECT_EQ(page.mCurPageType, innerDial_view::pageType::outside);
    EXPECT_EQ(SpriteOf(page.btnTabInside), "Assets/client_res/ui_atlas/cards/pj_btn1.asset");
    EXPECT_EQ(SpriteOf(page.btnTabOutside), "Assets/client_res/ui_atlas/cards/pj_btn2.asset");
    EXPECT_TRUE(Shown(page.outsideNode));
    EXPECT_FALSE(Shown(page.insideNode));
    // Pressing the tab already chosen must not switch back to the other page.
    Click(page.btnTabOutside);
    EXPECT_EQ(SpriteOf(page.btnTabOutside), "Assets/client_res/ui_atlas/cards/pj_btn2.asset") << "the chosen tab stays";
    Tap(page.btnClose);
    EXPECT_FALSE(page.isShow) << "the close control hides the page";
}

TEST_F(InnerDial, TheTablesDialButtonTogglesThePageAndClearingThePanelsRemovesIt) {
    // The app installs the activity screens after the 13-card table's hooks.
    game_view::Hooks table;
    FillGin13TableViewHooks(table);
    const Gin13TaskPage reach = Gin13TaskPage::Get();
    // Both functions must be set before the test calls them, so an empty one stops it here.
    ASSERT_TRUE(reach.displayShow && reach.close);
    auto* top = dynamic_cast<top_view*>(UI().GetTopView());
    ASSERT_NE(top, nullptr);
    // The child is made before the page first opens, so the parent check can tell reuse from a
    // second child of the same name.
    top->GetNewChildRoot(innerDial_view::kRootName);
    engine::GameObject* child = TopChild();
    reach.displayShow();
    EXPECT_EQ(innerDial_view::Live()->gameObject()->parent(), child) << "an existing child is reused";
    EXPECT_TRUE(innerDial_view::Live()->isShow);
    reach.displayShow();
    EXPECT_FALSE(innerDial_view::Live()->isShow);
    // The page is showing its way out at this point, and clearing the panels still drops the
    // instance with no frame run in between.
    table.closeTopPanels();
    EXPECT_EQ(innerDial_view::Live(), nullptr);
}

}  // namespace
}  // namespace poke

/*
 * Opens, hides and closes small test views through UIManager and checks who is visible, who is
 * released and in what sorting order. Normal views form a stack with one current view, while pop,
 * notice and top views sit on higher layers with numbering of their own. Hidden normal views are
 * cached by name and reused; closed ones are released. The last tests cover StackUIManager, which
 * runs actions by view name and opens queued views one per turn.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/MsgMgr.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/SingleBase.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "engine/scene/Layers.h"
#include "tests/core/WrittenLog.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::UIBase;
using poke::UIManager;
using poke::ViewArgs;
using poke::ViewType;

// Counts its show steps and keeps the last arguments.
class CountingView : public UIBase {
public:
    int shows = 0;
    size_t lastArgCount = 0;
    // Counts before passing on to the base step, so a test can tell a real show from an object
    // merely switched back on.
    void OnShow(const ViewArgs& objs) override {
        ++shows;
        lastArgCount = objs.size();
        UIBase::OnShow(objs);
    }
};
class OverlayView : public CountingView {
public:
    // Leaves the view beneath it visible.
    bool IsFullScreenView() override { return false; }
};
class TableView : public CountingView {
public:
    // Refuses to be hidden when a full-screen view opens above it.
    bool IsAutoDisable() override { return false; }
};
class PopView : public CountingView {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
};
class NoticeView : public CountingView {
public:
    ViewType GetViewType() override { return ViewType::Notice; }
};

struct ViewManager : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        for (const char* n : {"a", "b", "c", "d"}) UIManager::RegisterView<CountingView>(n);
        UIManager::RegisterView<OverlayView>("overlay");
        UIManager::RegisterView<TableView>("table");
        UIManager::RegisterView<PopView>("pop");
        UIManager::RegisterView<NoticeView>("notice");
        // Registered but left out of bareViews below, so it has a class and no template; one test
        // relies on that failure.
        UIManager::RegisterView<CountingView>("no_template");
        bareViews = {"a", "b", "c", "d", "overlay", "table", "pop", "notice"};
    }

    // Views are held by handle: a released view's object may go at once.
    using View = engine::Handle<CountingView>;
    // A failed open is recorded as a test failure and gives an empty handle, so tests that go on
    // to use the view should expect success.
    View Open(const std::string& name, ViewArgs args = {}) {
        auto r = UI().OpenView(name, false, args);
        // The streamed part runs only when the check fails, so error() is not asked for on a good
        // result.
        EXPECT_TRUE(r.ok()) << r.error().message;
        return View(r.ok() ? dynamic_cast<CountingView*>(r.value()) : nullptr);
    }
    static bool Visible(const engine::Handle<UIBase>& v) {
        // Presence is checked first, because a released view has no object to ask. activeSelf
        // covers the object's own switch, not that of its parents.
        return UIBase::IsPresent(v.Get()) && v->gameObject()->activeSelf();
    }
    static bool Released(const engine::Handle<UIBase>& v) { return !UIBase::IsPresent(v.Get()); }
};

TEST_F(ViewManager, FullScreenViewHidesTheOneBelowAndGivesItBackOnClose) {
    auto a = Open("a");
    EXPECT_EQ(a->GetSortingOrder(), 30);
    EXPECT_EQ(a->gameObject()->parent(), world.FindObject("UGUI/Root"));
    auto b = Open("b");
    EXPECT_FALSE(Visible(a));
    // "a" is hidden and no longer takes up a place, so "b" gets the first order, 30, as well.
    EXPECT_EQ(b->GetSortingOrder(), 30);

    UI().CloseView("b");
    EXPECT_TRUE(Released(b));
    EXPECT_TRUE(Visible(a));
    // The view that comes back runs its show step again, this time with no arguments.
    EXPECT_EQ(a->shows, 2);
    EXPECT_EQ(a->lastArgCount, 0u);
    EXPECT_EQ(a->GetSortingOrder(), 30);
    EXPECT_EQ(UI().CurNormalView(), a.Get());
}

TEST_F(ViewManager, EveryViewIsPutOnTheUiRenderLayer) {
    const int ui = engine::Layers::NameToLayer("UI");
    ASSERT_GT(ui, 0);
    auto a = Open("a");
    EXPECT_EQ(engine::Layers::LayerOf(a->gameObject()), ui);
    UIBase* top = UI().GetTopView();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(engine::Layers::LayerOf(top->gameObject()), ui);
}

TEST_F(ViewManager, OpeningTheCurrentViewAgainDoesNothing) {
    auto a = Open("a", {1});
    // The new arguments are dropped along with the show step, so the count stays at the first
    // call's 1.
    EXPECT_EQ(Open("a", {1, 2, 3}).Get(), a.Get());
    EXPECT_EQ(a->shows, 1);
    EXPECT_EQ(a->lastArgCount, 1u);
}

TEST_F(ViewManager, ViewThatWillNotHideStaysVisibleUnderAFullScreenView) {
    auto table = Open("table");
    auto a = Open("a");
    EXPECT_TRUE(Visible(table));
    // "table" is still visible at 30, and the next view goes 20 above it.
    EXPECT_EQ(a->GetSortingOrder(), 50);
    UI().CloseView("a");
    // It was never hidden, so closing "a" does not show it a second time.
    EXPECT_EQ(table->shows, 1);
    EXPECT_EQ(UI().CurNormalView(), table.Get());
}

TEST_F(ViewManager, NonFullScreenViewLeavesTheViewBelowVisible) {
    auto a = Open("a");
    auto o = Open("overlay");
    EXPECT_TRUE(Visible(a));
    EXPECT_EQ(o->GetSortingOrder(), 50);
    UI().CloseView("overlay");
    EXPECT_EQ(a->shows, 1);  // closing a non-full-screen view shows nothing again
    EXPECT_EQ(UI().CurNormalView(), a.Get());
}

TEST_F(ViewManager, ReopeningAViewFromDeepInTheStackKeepsTheReturnOrder) {
    auto a = Open("a");
    auto b = Open("b");
    auto c = Open("c");
    EXPECT_EQ(Open("a").Get(), a.Get());
    // Before the reopening the stack was a, b with c current. "a" is lifted out and c is pushed,
    // which leaves b, c and no second entry for "a".
    EXPECT_EQ(UI().NormalStack(), (std::vector<UIBase*>{b.Get(), c.Get()}));
    UI().CloseView("a");
    EXPECT_EQ(UI().CurNormalView(), c.Get());
    UI().CloseView("c");
    EXPECT_EQ(UI().CurNormalView(), b.Get());
}

TEST_F(ViewManager, ClosingAViewInsideTheStackTakesOnlyThatOne) {
    auto a = Open("a");
    auto b = Open("b");
    auto c = Open("c");
    auto d = Open("d");
    UI().CloseView("b");
    EXPECT_TRUE(Released(b));
    // The stack was a, b, c under the current d; removing b from the middle keeps the order of the
    // others.
    EXPECT_EQ(UI().NormalStack(), (std::vector<UIBase*>{a.Get(), c.Get()}));
    EXPECT_EQ(UI().CurNormalView(), d.Get());
    EXPECT_EQ(UI().CachedView("b"), nullptr);
}

TEST_F(ViewManager, HiddenViewIsReusedAndClosingItLaterReleasesIt) {
    auto a = Open("a");
    auto b = Open("b");
    UI().HideView("b");
    EXPECT_FALSE(Visible(b));
    EXPECT_EQ(UI().CachedView("b"), b.Get());
    // Hiding keeps the object in the cache under its name, and opening takes it from there.
    EXPECT_EQ(Open("b").Get(), b.Get());  // same object, kept state
    UI().HideView("b");
    // Closing also finds a view that is only cached, so nothing stays behind for the next open.
    UI().CloseView("b");
    EXPECT_TRUE(Released(b));
    EXPECT_EQ(UI().CachedView("b"), nullptr);
    EXPECT_NE(Open("b").Get(), b.Get());
    (void)a;
}

TEST_F(ViewManager, PopAndNoticeLayersStackOneAboveTheHighest) {
    auto p1 = Open("pop");
    auto p2 = Open("pop");
    auto n1 = Open("notice");
    // Unlike normal views, opening a pop view twice makes two objects.
    EXPECT_NE(p1.Get(), p2.Get());
    EXPECT_EQ(p1->GetSortingOrder(), 10001);
    EXPECT_EQ(p2->GetSortingOrder(), 10002);
    EXPECT_EQ(n1->GetSortingOrder(), 15001);
    // Both share one name, so the pointer says which of them to close.
    UI().CloseView("pop", p1.Get());
    UI().HideView("pop", p2.Get());  // hiding a pop view closes it
    EXPECT_TRUE(Released(p1));
    EXPECT_TRUE(Released(p2));
    EXPECT_TRUE(UI().PopViews().empty());
    // With the layer empty, numbering starts again at 10001.
    EXPECT_EQ(Open("pop")->GetSortingOrder(), 10001);
}

TEST_F(ViewManager, BackKeyGoesToPopThenNoticeThenCurrentView) {
    auto a = Open("a");
    auto n = Open("notice");
    auto p = Open("pop");
    // Each press closes one view, and the notice has to outlast the pop view above it.
    UI().BackBefore();
    EXPECT_TRUE(Released(p));
    EXPECT_FALSE(Released(n));
    UI().BackBefore();
    EXPECT_TRUE(Released(n));
    auto b = Open("b");
    UI().BackBefore();
    EXPECT_TRUE(Released(b));
    EXPECT_EQ(UI().CurNormalView(), a.Get());
}

struct CloseAllProbe : poke::IMsg {
    // Stays at -1 if the message never arrives, which sets that case apart from no view being
    // present.
    int presentAtPost = -1;
    std::vector<engine::Handle<UIBase>> views;
    bool HandleMsg(int32_t, poke::eMsg, const std::any&) override {
        presentAtPost = 0;
        // Adds one for each view still present at the moment of the message.
        for (auto& v : views) presentAtPost += UIBase::IsPresent(v.Get());
        return false;
    }
};

TEST_F(ViewManager, CloseAllPostsFirstThenReleasesEveryViewHiddenOnesToo) {
    auto a = Open("a");
    auto b = Open("b");  // hides a
    auto h = Open("c");
    UI().HideView("c");
    auto p = Open("pop");
    auto n = Open("notice");
    engine::Handle<UIBase> top(UI().GetTopView());
    ASSERT_TRUE(top);
    // The top view has a layer of its own, above pop views at 10001 and notices at 15001.
    EXPECT_EQ(top->GetSortingOrder(), 20001);
    CloseAllProbe probe;
    probe.views = {a, b, h, p, n, top};
    poke::MsgMgr::Instance().Regist(poke::eMsg::eCloseAllUI, &probe);

    UI().CloseAll();
    // All six handles were still alive when the message came, the hidden "a" and "c" among them.
    EXPECT_EQ(probe.presentAtPost, 6);
    for (auto& v : probe.views) EXPECT_TRUE(Released(v));
    EXPECT_EQ(UI().CurNormalView(), nullptr);
    EXPECT_EQ(Open("d")->GetSortingOrder(), 30);
    // The message manager was given a pointer to a local object, so it must be taken out before
    // the test returns.
    poke::MsgMgr::Instance().UnRegist(poke::eMsg::eCloseAllUI, &probe);
}

TEST_F(ViewManager, LogoutReleasesEveryViewAndTheNextUseBuildsAFreshManager) {
    auto a = Open("a");
    auto p = Open("pop");
    poke::SingleBase::ReleaseAll();
    EXPECT_TRUE(Released(a));
    EXPECT_TRUE(Released(p));
    // HasInstance looks without building anything; it is the Open below that makes the new
    // manager.
    EXPECT_FALSE(UIManager::HasInstance());
    EXPECT_EQ(Open("b")->GetSortingOrder(), 30);
}

TEST_F(ViewManager, HideAllThenRecoverShowsExactlyWhatWasVisible) {
    auto a = Open("a");
    auto b = Open("b");  // a hidden beneath
    auto p = Open("pop");
    UI().HideAll();
    EXPECT_FALSE(Visible(b));
    EXPECT_FALSE(Visible(p));
    UI().RecoverAllWhenCancelInvite();
    EXPECT_TRUE(Visible(b));
    EXPECT_TRUE(Visible(p));
    // "a" was already hidden before HideAll, so recovering must not bring it up under "b".
    EXPECT_FALSE(Visible(a));
    EXPECT_EQ(b->shows, 1);  // objects only, no show steps

    UI().HideAll();
    // This recovery releases the hidden views instead of showing them again.
    UI().RecoverAllWhenEnterGame();
    EXPECT_TRUE(Released(b));
    EXPECT_TRUE(Released(p));
}

TEST_F(ViewManager, MarqueeViewIsOpenedOnceOnThePopLayer) {
    UIManager::RegisterView<PopView>("horseLamp_view");
    // Without this entry the name would have a class but no template, and opening it would fail.
    bareViews.insert("horseLamp_view");
    engine::Handle<UIBase> horse(UI().GetHorseView());
    ASSERT_TRUE(horse);
    // While the view is open the same object is returned; once closed, the next call opens
    // another.
    EXPECT_EQ(UI().GetHorseView(), horse.Get());
    EXPECT_EQ(UI().PopViews(), (std::vector<UIBase*>{horse.Get()}));
    UI().CloseView("horseLamp_view", horse.Get());
    EXPECT_TRUE(Released(horse));
    EXPECT_NE(UI().GetHorseView(), nullptr);  // opened again
}

TEST_F(ViewManager, ScriptedViewJoinsItsLayerWithoutAShowStep) {
    auto a = Open("a");
    auto* go = UI().CreateUI("b");
    auto* scripted = go->AddComponent<CountingView>();
    // The caller built the object and component itself. This call only files the view: "a" moves
    // onto the stack, "b" becomes current and is cached by name.
    UI().SetLuaViewType(ViewType::Normal, scripted, "b");
    EXPECT_EQ(scripted->shows, 0);
    EXPECT_EQ(UI().CurNormalView(), scripted);
    EXPECT_EQ(UI().NormalStack(), (std::vector<UIBase*>{a.Get()}));
    EXPECT_EQ(UI().CachedView("b"), scripted);

    auto* popGo = UI().CreateUI("pop");
    auto* scriptedPop = popGo->AddComponent<PopView>();
    UI().SetLuaViewType(ViewType::Pop, scriptedPop, "pop");
    EXPECT_EQ(scriptedPop->shows, 0);
    EXPECT_EQ(UI().PopViews(), (std::vector<UIBase*>{scriptedPop}));
}

TEST_F(ViewManager, UnknownNameOrMissingTemplateIsAnErrorAndNoLayerTakesIt) {
    auto unknown = UI().OpenView("nope");
    EXPECT_FALSE(unknown.ok());
    EXPECT_NE(unknown.error().message.find("poke.nope"), std::string::npos);
    auto missing = UI().OpenView("no_template");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(UI().CurNormalView(), nullptr);
    EXPECT_TRUE(UI().PopViews().empty());
    // The failed open must not leave a cache entry that a later open would take for a view.
    EXPECT_EQ(UI().CachedView("no_template"), nullptr);
}

TEST_F(ViewManager, CreateAndHideActionsRunByViewName) {
    auto& stack = poke::StackUIManager::Instance();
    std::vector<std::string> seen;
    stack.Regist(poke::eStackUIEvent::eCreate, "b", [&] { seen.push_back("create"); });
    auto hideId = stack.Regist(poke::eStackUIEvent::eHide, "b", [&] { seen.push_back("hide"); });
    Open("a");
    Open("b");
    UI().HideView("b");
    stack.UnRegist(poke::eStackUIEvent::eHide, "b", hideId);
    // "b" comes back from the cache and is not created anew, so the create action does not run
    // again. The hide action was taken out by its id, so the second hide adds nothing either.
    Open("b");
    UI().HideView("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"create", "hide"}));
}

TEST_F(ViewManager, AFailingStepIsAnErrorWrittenAtOnceAndTheViewStillOpens) {
    // The writer is built before the step fails, so that the error line can be looked up at the
    // end.
    poke::CustomDebugWriter::Instance();
    poke::StackUIManager::Instance().Regist(poke::eStackUIEvent::eCreate, "b",
                                            [] { throw std::runtime_error("no stack"); });
    View b = Open("b");
    ASSERT_TRUE(b);
    // The exception from the action is caught inside the open, which still finishes its
    // initialization.
    EXPECT_TRUE(b->isInit);
    EXPECT_TRUE(Visible(b));
    EXPECT_TRUE(poke::test::WrittenErrorLine("failed to create the view: no stack"));
}

TEST_F(ViewManager, LogoutReleasesTheViewQueueAndItsActions) {
    bool ran = false;
    poke::StackUIManager::Instance().AddUi("pop", false, {});
    poke::StackUIManager::Instance().Regist(poke::eStackUIEvent::eCreate, "b", [&] { ran = true; });
    poke::MonoSingletonBase::ReleaseAll();  // what logout does to the component singletons
    Frame();
    // Asked of a manager built after the release, so the queued "pop" is gone, and the create
    // action with it.
    EXPECT_EQ(poke::StackUIManager::Instance().QueuedCount(), 0u);
    Open("b");
    EXPECT_FALSE(ran);
}

TEST_F(ViewManager, QueuedViewsOpenOneAtATimeOnTheNextFrame) {
    auto& stack = poke::StackUIManager::Instance();
    stack.AddUi("pop", false, {});
    stack.AddUi("pop", false, {});
    stack.AddUi("notice", false, {});
    // Three calls but two entries: the second "pop" is already queued and is not added again.
    EXPECT_EQ(stack.QueuedCount(), 2u);
    EXPECT_TRUE(UI().PopViews().empty());
    Frame();
    ASSERT_EQ(UI().PopViews().size(), 1u);
    Frame();
    // The notice waits as long as "pop" holds the turn, however many frames pass.
    EXPECT_EQ(UI().PopViews().size(), 1u);
    EXPECT_TRUE(UI().NoticeViews().empty());
    // Removing "pop" gives up the turn, and the next frame opens the notice.
    stack.RemoveUi("pop");
    Frame();
    EXPECT_EQ(UI().NoticeViews().size(), 1u);
}

}  // namespace
}  // namespace poke

#include "client/ui/widgets/TransePress.h"

#include <algorithm>

#include "client/ui/widgets/WarpTransePress.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using poke::TransePress;
using poke::WarpTransePress;
using test::Journal;
using test::WidgetScene;

// A table with a button and a list under a full-screen overlay, and a menu part.
struct OverlayScene : WidgetScene {
    engine::GameObject* table = nullptr;
    engine::GameObject* btn = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* menu = nullptr;
    engine::GameObject* chat = nullptr;
    void SetUp() override {
        WidgetScene::SetUp();
        table = MakeCanvas("Table", 0)->gameObject();
        btn = MakeWidget("btn", table, {-200, 0}, {100, 100});
        btn->AddComponent<engine::test::EventRecorder>(&journal);
        list = MakeWidget("list", table, {200, 0}, {200, 200});
        list->AddComponent<engine::test::DragRecorder>(&journal);
        auto* top = MakeCanvas("Top", 10)->gameObject();
        overlay = MakeWidget("overlay", top, {0, 0}, {1280, 720});
        menu = world.CreateObject("menu", top);
        chat = world.CreateObject("chat", top);
    }
    engine::Graphic* OverlayGraphic() { return overlay->GetComponent<engine::Graphic>(); }
};

TEST_F(OverlayScene, APressHidesThePartsAndActsOnTheButtonBeneath) {
    auto* warp = WarpTransePress::GetTranse(overlay);
    warp->RegistHideShow(menu, [this](bool show) { journal.push_back(std::string("menu.") + (show ? "show" : "hide")); });
    warp->SetShow(menu, true);
    EXPECT_TRUE(OverlayGraphic()->raycastTarget);
    Take();

    events->InjectPointerDown(At(-200, 0));
    EXPECT_EQ(Take(), (Journal{"menu.hide", "btn.enter", "btn.down", "btn.initDrag"}));
    EXPECT_FALSE(OverlayGraphic()->raycastTarget);
    events->InjectPointerUp(At(-200, 0));
    EXPECT_EQ(Take(), (Journal{"btn.up", "btn.click"}));

    Tap(At(-200, 0));
    EXPECT_EQ(Take(), (Journal{"btn.down", "btn.initDrag", "btn.up", "btn.click"})) << "the overlay is off now";
}

TEST_F(OverlayScene, TheSameTouchScrollsAListBeneath) {
    auto* warp = WarpTransePress::GetTranse(overlay);
    warp->RegistHideShow(menu, [](bool) {});
    warp->SetShow(menu, true);
    Take();
    events->InjectPointerDown(At(200, 0));
    events->InjectPointerMove(At(200, 40));
    events->InjectPointerUp(At(200, 40));
    EXPECT_EQ(Take(), (Journal{"list.initDrag", "list.beginDrag", "list.drag", "list.endDrag"}));
}

TEST_F(OverlayScene, APressOnNothingRunsTheHooksAndEndsHoverAndSelection) {
    auto* press = TransePress::Get(overlay);
    Journal hooks;
    press->mFunc = [&](engine::PointerEventData&, engine::GameObject* ob) { hooks.push_back(ob->name() + ".func"); };
    press->mTranseInvoke = [&] { hooks.push_back("transe"); };
    press->mNoTranseInvoke = [&] { hooks.push_back("noTranse"); };
    events->SetSelectedGameObject(btn);
    // Hovering the button before the overlay went up.
    OverlayGraphic()->raycastTarget = false;
    events->InjectPointerMove(At(-200, 0));
    OverlayGraphic()->raycastTarget = true;
    Take();

    events->InjectPointerDown(At(500, 300));
    EXPECT_EQ(hooks, (Journal{"overlay.func", "transe"}));
    EXPECT_EQ(Take(), (Journal{"btn.exit"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(events->pointer().pointerPress.IsAlive()) << "the press goes nowhere";
}

TEST_F(OverlayScene, APressThatMayNotPassStaysOnTheOverlay) {
    auto* press = TransePress::Get(overlay);
    Journal hooks;
    engine::GameObject* asked = nullptr;
    press->mNeedTranse = [&](engine::GameObject* ob, engine::PointerEventData&) {
        asked = ob;
        return false;
    };
    press->mFunc = [&](engine::PointerEventData&, engine::GameObject*) { hooks.push_back("func"); };
    press->mTranseInvoke = [&] { hooks.push_back("transe"); };
    press->mNoTranseInvoke = [&] { hooks.push_back("noTranse"); };
    events->InjectPointerDown(At(-200, 0));
    events->InjectPointerUp(At(-200, 0));
    EXPECT_EQ(asked, btn) << "asked with what lies beneath";
    EXPECT_EQ(hooks, (Journal{"func", "noTranse"}));
    // The overlay stopped catching, so the pointer now hovers the button; it is neither pressed nor clicked.
    EXPECT_EQ(Take(), (Journal{"btn.enter"}));
    EXPECT_FALSE(OverlayGraphic()->raycastTarget);
}

TEST_F(OverlayScene, ShowingOnePartHidesTheOneShownBefore) {
    auto* warp = WarpTransePress::GetTranse(overlay);
    auto note = [this](const char* n) {
        return [this, n](bool show) { journal.push_back(std::string(n) + (show ? ".show" : ".hide")); };
    };
    warp->RegistHideShow(menu, note("menu"));
    warp->RegistHideShow(chat, note("chat"));
    warp->SetShow(menu, true);
    warp->SetShow(menu, true);
    EXPECT_EQ(Take(), (Journal{"menu.show", "menu.show"})) << "showing it again hides nothing";
    warp->SetShow(chat, true);
    EXPECT_EQ(Take(), (Journal{"menu.hide", "chat.show"}));
    warp->SetShow(chat, false);
    EXPECT_EQ(Take(), (Journal{"chat.hide"}));
    EXPECT_TRUE(OverlayGraphic()->raycastTarget) << "hiding switches nothing off";
    EXPECT_EQ(warp->mCurrentShow(), chat);

    warp->HideAll();
    EXPECT_EQ(Take(), (Journal{"menu.hide", "chat.hide"}));
    EXPECT_FALSE(OverlayGraphic()->raycastTarget);
}

TEST_F(OverlayScene, ChecksAreAskedInOrderButThePressAlwaysPasses) {
    auto* warp = WarpTransePress::GetTranse(overlay);
    Journal asked;
    warp->RegistTranseCheckAc([&](engine::GameObject*, engine::PointerEventData&) {
        asked.push_back("first");
        return true;
    });
    warp->RegistTranseCheckAc([&](engine::GameObject*, engine::PointerEventData&) {
        asked.push_back("second");
        return false;
    });
    warp->RegistTranseCheckAc(nullptr);
    OverlayGraphic()->raycastTarget = true;
    Take();
    events->InjectPointerDown(At(-200, 0));
    EXPECT_EQ(asked, (Journal{"first"}));
    EXPECT_EQ(Take(), (Journal{"btn.enter", "btn.down", "btn.initDrag"}));
}

TEST_F(OverlayScene, HandOverEndsWithTheTargetAndItsParentsHovered) {
    auto* parent = MakeWidget("parent", table, {0, 200}, {600, 200});
    parent->AddComponent<engine::test::EventRecorder>(&journal);
    auto* left = MakeWidget("left", parent, {-150, 0}, {100, 100});
    left->AddComponent<engine::test::EventRecorder>(&journal);
    auto* right = MakeWidget("right", parent, {150, 0}, {100, 100});
    right->AddComponent<engine::test::EventRecorder>(&journal);
    TransePress::Get(overlay);
    OverlayGraphic()->raycastTarget = false;
    events->InjectPointerMove(At(-150, 200));
    OverlayGraphic()->raycastTarget = true;
    Take();
    // The event system first hands the hover to the overlay (another canvas, no common
    // root); the press step then hands it on to what lies beneath.
    events->InjectPointerDown(At(150, 200));
    EXPECT_EQ(Take(), (Journal{"left.exit", "parent.exit", "right.enter", "parent.enter", "right.down",
                               "right.initDrag"}));
    auto& hovered = events->pointer().hovered;
    auto has = [&](engine::GameObject* o) {
        return std::any_of(hovered.begin(), hovered.end(), [o](const engine::ObjectRef& r) { return r.Get() == o; });
    };
    EXPECT_TRUE(has(right));
    EXPECT_TRUE(has(parent));
    EXPECT_FALSE(has(left));
    EXPECT_FALSE(has(overlay));
    EXPECT_EQ(events->pointer().pointerEnter.Get(), right);
}

}  // namespace
}  // namespace poke

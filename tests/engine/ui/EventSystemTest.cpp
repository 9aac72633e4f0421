/*
 * Checks how injected pointer input turns into events on objects: which object is hit, which
 * handler up the hierarchy receives the event, and in what order. Recorder components append
 * "name.event" entries to the fixture's journal; Take() returns what was gathered since the last
 * call, so each expected list holds just the newest events. The lists are compared whole, so an
 * extra or misplaced event fails as much as a missing one. Other tests call RaycastAll directly or
 * look at the pointer's hover, press and selection state.
 */
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::EventSystem;
using engine::GameObject;
using test::Journal;
using test::UiTest;

// One gesture: a list of pointer steps.
struct Step {
    enum Kind { Down, Move, Up } kind;
    // A screen position in pixels, as the Inject calls take it.
    glm::vec2 at;
};

struct DeliveryCase {
    const char* name;
    std::vector<Step> steps;
    Journal expected;
};

TEST_F(UiTest, PointerEventsArriveInTheOrderWidgetsRelyOn) {
    // One object handling everything; the event system's threshold is 10 px.
    const glm::vec2 c = At(0, 0);
    // A move of (6, 6) is about 8.5 pixels long and stays under the threshold; 20 exceeds it and
    // yields beginDrag and the first drag at once. At 30 the pointer is still on the widget, which
    // reaches 50 from its centre, so the click comes even after a drag. At 300 it is outside: the
    // release alone first moves the pointer there, giving exit, beginDrag and drag before up.
    const std::vector<DeliveryCase> cases = {
        {"press and release",
         {{Step::Down, c}, {Step::Up, c}},
         {"w.enter", "w.down", "w.initDrag", "w.up", "w.click"}},
        {"movement under the threshold is no drag",
         {{Step::Down, c}, {Step::Move, c + glm::vec2(6, 6)}, {Step::Up, c + glm::vec2(6, 6)}},
         {"w.enter", "w.down", "w.initDrag", "w.up", "w.click"}},
        {"a drag on the pressed object: release, then click, then drag end",
         {{Step::Down, c},
          {Step::Move, c + glm::vec2(20, 0)},
          {Step::Move, c + glm::vec2(30, 0)},
          {Step::Up, c + glm::vec2(30, 0)}},
         {"w.enter", "w.down", "w.initDrag", "w.beginDrag", "w.drag", "w.drag", "w.up", "w.click",
          "w.endDrag"}},
        {"release outside: no click",
         {{Step::Down, c}, {Step::Up, At(300, 0)}},
         {"w.enter", "w.down", "w.initDrag", "w.exit", "w.beginDrag", "w.drag", "w.up", "w.endDrag"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case starts over with a new event system. Hover or press state left from the case
        // before would otherwise swallow the leading "w.enter". The fixture's events pointer has
        // to be replaced before MakeCanvas and the injected steps go on with the new objects.
        engine::Engine::ResetForTests();
        events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = MakeCanvas("Canvas");
        auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
        w->AddComponent<test::EventRecorder>(&journal);
        for (const auto& s : tc.steps) {
            if (s.kind == Step::Down) events->InjectPointerDown(s.at);
            if (s.kind == Step::Move) events->InjectPointerMove(s.at);
            if (s.kind == Step::Up) events->InjectPointerUp(s.at);
        }
        EXPECT_EQ(Take(), tc.expected);
    }
}

TEST_F(UiTest, ADragTakenByAnEnclosingContainerCancelsTheRowsPressAndClick) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeWidget("list", canvas->gameObject(), {0, 0}, {400, 400});
    // The list handles only the drag and the row only the press, so a single gesture has two
    // receivers: the nearest handler of each kind.
    list->AddComponent<test::DragRecorder>(&journal);
    auto* row = MakeWidget("row", list, {0, 0}, {300, 50});
    row->AddComponent<test::ClickRecorder>(&journal);

    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(0, 4));  // under the threshold: still a press
    EXPECT_EQ(Take(), (Journal{"row.down", "list.initDrag"}));
    // Passing the threshold hands the gesture to the list. The row gets its release during this
    // move, not when the pointer goes up, and loses its click. In the cases above, where one
    // object takes both press and drag, the click survives.
    events->InjectPointerMove(At(0, 40));
    EXPECT_EQ(Take(), (Journal{"list.beginDrag", "row.up", "list.drag"}));
    events->InjectPointerUp(At(0, 40));
    EXPECT_EQ(Take(), (Journal{"list.endDrag"})) << "no click, no second release";

    // A plain tap on the row still clicks it.
    events->InjectClick(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"row.down", "list.initDrag", "row.up", "row.click"}));
}

TEST_F(UiTest, EventsGoToTheNearestParentThatHandlesThem) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeWidget("panel", canvas->gameObject(), {0, 0}, {400, 400});
    panel->AddComponent<test::ClickRecorder>(&journal);
    auto* label = MakeWidget("label", panel, {0, 0}, {100, 40});
    MakeWidget("icon", label, {0, 0}, {20, 20});  // no handlers on either

    events->InjectClick(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"panel.down", "panel.up", "panel.click"}));
    // The press is remembered on the object that handled it, not on the icon that the ray hit.
    EXPECT_EQ(events->pointer().lastPress.Get(), panel);

    // A disabled handler does not count: the walk goes on to the next parent.
    auto* inner = label->AddComponent<test::ClickRecorder>(&journal);
    inner->SetEnabled(false);
    events->InjectClick(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"panel.down", "panel.up", "panel.click"}));
    inner->SetEnabled(true);
    // Once the label handles the event the walk stops there: the panel gets nothing, although it
    // has a handler too.
    events->InjectClick(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"label.down", "label.up", "label.click"}));
}

TEST_F(UiTest, HitsAreOrderedBySortOrderAcrossCanvasesAndByDrawOrderInside) {
    auto* low = MakeCanvas("Low", 10);
    auto* high = MakeCanvas("High", 20);
    MakeWidget("lowA", low->gameObject(), {0, 0}, {100, 100});
    MakeWidget("lowB", low->gameObject(), {0, 0}, {100, 100});  // drawn after lowA
    MakeWidget("highA", high->gameObject(), {0, 0}, {100, 100});
    // Lies 300 pixels away, so it must not turn up in any of the lists below.
    MakeWidget("elsewhere", high->gameObject(), {300, 0}, {50, 50});

    auto names = [&] {
        std::vector<engine::RaycastResult> hits;
        engine::PointerEventData data;
        data.position = At(0, 0);
        events->RaycastAll(data, hits);
        Journal out;
        for (auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    };
    // Canvases are compared first, the higher order in front; inside one canvas the object drawn
    // last comes first.
    EXPECT_EQ(names(), (Journal{"highA", "lowB", "lowA"}));
    low->sortingOrder = 30;
    EXPECT_EQ(names(), (Journal{"lowB", "lowA", "highA"}));

    // A nested canvas that overrides sorting draws with its own order.
    auto* nestedGo = MakeWidget("nested", low->gameObject(), {0, 0}, {10, 10});
    auto* nested = nestedGo->AddComponent<engine::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    // With its own order of 5 the nested canvas falls behind 30 and 20. Without the override it
    // counts as part of the low canvas, where it is drawn last, and so comes first.
    EXPECT_EQ(names(), (Journal{"lowB", "lowA", "highA", "nested"}));
    nested->overrideSorting = false;
    EXPECT_EQ(names(), (Journal{"nested", "lowB", "lowA", "highA"}));
}

TEST_F(UiTest, OverlayCanvasesAreHitBeforeCameraCanvases) {
    auto* camGo = world.CreateObject("UICamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3.6f;
    cam->SetPosition({0, 0, -10});
    // The camera canvas has the far higher order, 100 against 0, yet the overlay still has to win.
    auto* camCanvas = MakeCanvas("CameraCanvas", 100);
    camCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    camCanvas->worldCamera = engine::Handle<engine::Camera>(cam);
    camCanvas->planeDistance = 50;
    MakeWidget("onCamera", camCanvas->gameObject(), {0, 0}, {100, 100});
    auto* overlay = MakeCanvas("Overlay", 0);
    MakeWidget("onOverlay", overlay->gameObject(), {200, 0}, {100, 100});
    MakeWidget("onOverlayCentre", overlay->gameObject(), {0, 0}, {100, 100});

    // The camera canvas maps its rect onto the screen like the overlay does.
    events->InjectPointerMove(At(200, 0));
    EXPECT_EQ(events->pointer().pointerEnter->name(), "onOverlay");
    std::vector<engine::RaycastResult> hits;
    engine::PointerEventData data;
    // Both centre widgets reach 50 pixels from the middle, so (45, -45) is inside both and (55, 0)
    // further down is outside both. That the camera's widget ends at the same pixels shows that
    // its canvas is scaled to the screen.
    data.position = At(45, -45);
    events->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "onOverlayCentre");
    EXPECT_EQ(hits[1].gameObject->name(), "onCamera");
    EXPECT_NEAR(hits[1].distance, 50.f - 0.3f, 1e-3f) << "ortho rays start at the near plane";
    data.position = At(55, 0);
    // The list still holds the two hits from the call before, so finding it empty also shows that
    // RaycastAll clears it first.
    events->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(UiTest, CanvasGroupsAndRaycastTargetFlagsDecideWhatIsHit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* back = MakeWidget("back", canvas->gameObject(), {0, 0}, {200, 200});
    back->AddComponent<test::ClickRecorder>(&journal);
    // Same rectangle as the one before it but drawn later, so the panel covers it until something
    // makes the panel let rays through.
    auto* panel = MakeWidget("panel", canvas->gameObject(), {0, 0}, {200, 200});
    panel->AddComponent<test::ClickRecorder>(&journal);
    auto* child = MakeWidget("child", panel, {50, 0}, {40, 40});
    child->AddComponent<test::ClickRecorder>(&journal);
    auto* group = panel->AddComponent<engine::CanvasGroup>();

    // The click is the last event of a tap, so the last entry names the receiver. An empty journal
    // gives "none".
    auto clickTarget = [&](glm::vec2 at) {
        events->InjectClick(at);
        Journal j = Take();
        return j.empty() ? std::string("none") : j.back();
    };
    EXPECT_EQ(clickTarget(At(0, 0)), "panel.click");
    group->blocksRaycasts = false;
    EXPECT_EQ(clickTarget(At(0, 0)), "back.click");
    EXPECT_EQ(clickTarget(At(50, 0)), "back.click") << "children of the group are passed through too";

    auto* own = child->AddComponent<engine::CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(clickTarget(At(50, 0)), "child.click") << "a group that ignores its parents catches again";

    group->blocksRaycasts = true;
    // Unlike the group's flag, this one concerns a single graphic: the panel lets rays through
    // while its child goes on catching them.
    panel->GetComponent<engine::Graphic>()->raycastTarget = false;
    EXPECT_EQ(clickTarget(At(0, 0)), "back.click");
    EXPECT_EQ(clickTarget(At(50, 0)), "child.click");
    // An inactive parent takes its children out as well, and the child's own group cannot bring it
    // back.
    panel->SetActive(false);
    EXPECT_EQ(clickTarget(At(50, 0)), "back.click");
}

TEST_F(UiTest, EnterAndExitKeepTheHoveredListAcrossSiblings) {
    auto* canvas = MakeCanvas("Canvas");
    // The parent spans 200 to each side, a covers -150 to -50 and b covers 50 to 150. So x = 0
    // hits the parent alone, and (500, 300) hits nothing.
    auto* parent = MakeWidget("parent", canvas->gameObject(), {0, 0}, {400, 200});
    parent->AddComponent<test::EventRecorder>(&journal);
    auto* a = MakeWidget("a", parent, {-100, 0}, {100, 100});
    a->AddComponent<test::EventRecorder>(&journal);
    auto* b = MakeWidget("b", parent, {100, 0}, {100, 100});
    b->AddComponent<test::EventRecorder>(&journal);

    events->InjectPointerMove(At(-100, 0));
    // Enter runs from the hit object upwards. The canvas is entered too but has no recorder, so it
    // appears only in the hovered list.
    EXPECT_EQ(Take(), (Journal{"a.enter", "parent.enter"}));
    events->InjectPointerMove(At(100, 0));
    EXPECT_EQ(Take(), (Journal{"a.exit", "b.enter"})) << "the shared parent stays hovered";
    Journal hovered;
    for (auto& h : events->pointer().hovered) hovered.push_back(h->name());
    // The list is edited, not rebuilt: it was a, parent, Canvas; leaving a removes the first entry
    // and b is appended at the end.
    EXPECT_EQ(hovered, (Journal{"parent", "Canvas", "b"})) << "every object from the target up is hovered";
    events->InjectPointerMove(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"b.exit"}));
    events->InjectPointerMove(At(500, 300));
    EXPECT_EQ(Take(), (Journal{"parent.exit"}));
    EXPECT_TRUE(events->pointer().hovered.empty());
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

// An overlay that, when pressed, stops catching rays and hands the press to
// whatever lies under it.
struct PassThrough : engine::Component, engine::IInitializePotentialDragHandler, engine::IDragHandler {
    // Set by the test right after the component is added; a press before that would use a null
    // pointer.
    Journal* journal = nullptr;
    // Redirects a press while it is being delivered. It casts again from the same position,
    // updates the pointer data, selection and hover for the new target, then starts the press anew
    // on it. The target may be null if nothing lies below.
    void OnInitializePotentialDrag(engine::PointerEventData& data) override {
        journal->push_back("overlay.press");
        // Must come before the new cast, or the overlay would be the first hit again.
        gameObject()->GetComponent<engine::Graphic>()->raycastTarget = false;
        auto* es = EventSystem::current();
        std::vector<engine::RaycastResult> hits;
        es->RaycastAll(data, hits);
        engine::RaycastResult target = EventSystem::FindFirstRaycast(hits);
        data.pointerCurrentRaycast = target;
        GameObject* go = target.gameObject.Get();
        es->DeselectIfSelectionChanged(go, data);
        // Hover has to leave the overlay before the press moves, so that the pointer data names
        // the object that is really being pressed.
        if (data.pointerEnter.Get() != go) es->HandlePointerExitAndEnter(data, go);
        es->PressOn(data, go);
    }
    // This entry is in none of the expected lists; it would reveal that the drag had stayed with
    // the overlay.
    void OnDrag(engine::PointerEventData&) override { journal->push_back("overlay.drag"); }
};

TEST_F(UiTest, APressCanBeHandedOnToTheObjectUnderAnOverlay) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeWidget("list", canvas->gameObject(), {0, 0}, {400, 400});
    list->AddComponent<test::DragRecorder>(&journal);
    auto* button = MakeWidget("button", list, {0, 0}, {100, 50});
    button->AddComponent<test::ClickRecorder>(&journal);
    // Created last and large enough to cover the other widgets, so it receives the press first.
    auto* overlay = MakeWidget("overlay", canvas->gameObject(), {0, 0}, {1280, 720});
    overlay->AddComponent<PassThrough>()->journal = &journal;

    events->InjectPointerDown(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"overlay.press", "button.down", "list.initDrag"}));
    events->InjectPointerUp(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"button.up", "button.click"}));

    // The overlay no longer catches: the next touch goes straight through, and
    // a drag after a re-targeted press scrolls the list.
    overlay->GetComponent<engine::Graphic>()->raycastTarget = true;
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(0, 30));
    // The 30 pixel move passes the threshold of 10, so the list takes the drag. The button gets
    // its release between beginDrag and drag and no click, just as if it had been pressed
    // directly.
    events->InjectPointerUp(At(0, 30));
    EXPECT_EQ(Take(), (Journal{"overlay.press", "button.down", "list.initDrag", "list.beginDrag", "button.up",
                               "list.drag", "list.endDrag"}));
}

struct Selectee : engine::Component, engine::ISelectHandler, engine::IDeselectHandler {
    Journal* journal = nullptr;
    void OnSelect(engine::PointerEventData*) override {
        journal->push_back(gameObject()->name() + ".select");
    }
    void OnDeselect(engine::PointerEventData*) override {
        journal->push_back(gameObject()->name() + ".deselect");
    }
};

TEST_F(UiTest, PressingElsewhereClearsTheSelection) {
    auto* canvas = MakeCanvas("Canvas");
    auto* field = MakeWidget("field", canvas->gameObject(), {0, 0}, {200, 40});
    field->AddComponent<Selectee>()->journal = &journal;
    MakeWidget("other", canvas->gameObject(), {0, 200}, {200, 40});

    events->SetSelectedGameObject(field);
    EXPECT_EQ(Take(), (Journal{"field.select"}));
    events->InjectClick(At(0, 0));
    EXPECT_EQ(events->currentSelectedGameObject(), field) << "pressing the selected object keeps it";
    events->InjectClick(At(0, 200));
    // The journal was last emptied before the click on the field, so this list also proves that
    // pressing the selected object sends neither a deselect nor a second select.
    EXPECT_EQ(Take(), (Journal{"field.deselect"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(UiTest, AHandlerThatDestroysItsObjectEndsTheGestureSafely) {
    auto* canvas = MakeCanvas("Canvas");
    auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
    // Destroys its object in the middle of the press. The release that follows must find no
    // receiver, since the failure in OnPointerUp would fire if one were still called.
    struct Destroyer : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler {
        void OnPointerDown(engine::PointerEventData&) override { gameObject()->Destroy(); }
        void OnPointerUp(engine::PointerEventData&) override { ADD_FAILURE() << "released after destroy"; }
    };
    w->AddComponent<Destroyer>();
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerUp(At(0, 0));
    // The pointer keeps handles, not raw pointers, so it can tell that the object has gone instead
    // of reaching into it.
    EXPECT_FALSE(events->pointer().pointerPress.IsAlive());
    EXPECT_FALSE(events->pointer().pointerEnter.IsAlive());
}

}  // namespace
}  // namespace engine

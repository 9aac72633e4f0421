/*
 * Feeds pointer input to small canvases and compares the journal of events that come out. A
 * listener relays enter, down, up, click and drag events to its handlers, subject to a filter set
 * statically through SetRespondEvent and to a per-listener drag flag that blocks clicks. Take
 * returns the journal and empties it, so a comparison covers only the input since the last Take.
 * The last tests cover MaskDrag, which keeps a drag from the list around it.
 */
#include "client/ui/widgets/EventListener.h"

#include <map>

#include "client/ui/widgets/MaskDrag.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using poke::EventListener;
using poke::guideEventType;
using test::Journal;
using test::WidgetScene;

TEST_F(WidgetScene, ListenerRelaysTapsAndDragsWithoutFilter) {
    auto* canvas = MakeCanvas("Canvas");
    auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
    ListenAll(w);

    Tap(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"w.enter", "w.down", "w.up", "w.click"}));

    // The pointer is already over the widget after the first tap, so no second enter is expected.
    // The up event comes before endDrag, so the drag flag is still set at the release and holds
    // the click back.
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(30, 0));
    events->InjectPointerUp(At(30, 0));
    EXPECT_EQ(Take(), (Journal{"w.down", "w.beginDrag", "w.drag", "w.up", "w.endDrag"}))
        << "a release that ends a drag is no click";
    EXPECT_FALSE(EventListener::get(w)->mIsDrag_);

    Tap(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"w.down", "w.up", "w.click"})) << "clicks come back after the drag ended";
}

// get finds the existing listener or adds one, so repeated calls return the same pointer and leave
// a single component; without an object it returns null.
TEST_F(WidgetScene, ListenerGetAddsOnceAndRefusesNoObject) {
    auto* canvas = MakeCanvas("Canvas");
    auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
    EXPECT_EQ(EventListener::get(nullptr), nullptr);
    auto* l = EventListener::get(w);
    EXPECT_EQ(EventListener::get(w), l);
    EXPECT_EQ(w->GetComponents<EventListener>().size(), 1u);
}

// Handlers usually capture the object they were made for. Had the copy taken them over, a tap on
// it would act on the original.
TEST_F(WidgetScene, ACopiedListenerRelaysNothingOfTheOriginal) {
    auto* canvas = MakeCanvas("Canvas");
    auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
    ListenAll(w);
    engine::GameObject* copy = engine::ObjectCopy::Copy(*w, canvas->gameObject());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetComponents<EventListener>().size(), 1u) << "the copy has a listener of its own";
    const EventListener* copied = copy->GetComponent<EventListener>();
    EXPECT_NE(copied, EventListener::get(w));
    EXPECT_FALSE(copied->onClick || copied->onClickDown || copied->onDrag) << "the original's handlers stay its own";
}

// One row of the filter table: the step type, the gesture, the object it lands on and the exact
// journal expected. The name is used only to trace a failure.
struct FilterCase {
    const char* name;
    guideEventType type;
    bool tap;  // else a drag
    const char* object;
    Journal expected;
};

// A listed target receives enter whatever the step type, and otherwise only the events of that
// type. A static button receives just its click. For an object in both lists the target rule wins,
// so a tap during a drag step gives b.enter and no click. During a click step the drag events are
// held back, the drag flag is never set, and the release counts as a click.
TEST_F(WidgetScene, TutorialFilterLetsThroughOnlyWhatTheStepWaitsFor) {
    // t: the step's target, s: an always-live button, b: in both lists, o: in neither.
    const std::vector<FilterCase> cases = {
        {"click step: tap on the target", guideEventType::click, true, "t", {"t.enter", "t.down", "t.up", "t.click"}},
        {"click step: tap on a static button", guideEventType::click, true, "s", {"s.click"}},
        {"click step: tap elsewhere", guideEventType::click, true, "o", {}},
        {"click step: drag on the target is no drag, so its release clicks", guideEventType::click, false, "t",
         {"t.enter", "t.down", "t.up", "t.click"}},
        {"drag step: drag on the target", guideEventType::drag, false, "t",
         {"t.enter", "t.beginDrag", "t.drag", "t.endDrag"}},
        {"drag step: tap on the target", guideEventType::drag, true, "t", {"t.enter"}},
        {"drag step: tap on a target that is also static", guideEventType::drag, true, "b", {"b.enter"}},
        {"drag step: tap on a static button", guideEventType::drag, true, "s", {"s.click"}},
        {"no type: tap on the target", guideEventType::none, true, "t", {"t.enter"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        engine::Engine::ResetForTests();
        // The reset does away with the previous scene, so the fixture's event system pointer has
        // to be set anew before input is injected.
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = MakeCanvas("Canvas");
        std::map<std::string, engine::GameObject*> obs;
        float x = -300;
        for (const char* n : {"t", "s", "b", "o"}) {
            // Widgets 100 wide stand 200 apart, at -300, -100, 100 and 300, so they do not
            // overlap. The xs table below repeats these positions and must change along with them.
            obs[n] = MakeWidget(n, canvas->gameObject(), {x, 0}, {100, 100});
            ListenAll(obs[n]);
            x += 200;
        }
        EventListener::SetRespondEvent(std::vector<engine::ObjectRef>{obs["s"], obs["b"]},
                                       std::vector<engine::ObjectRef>{obs["t"], obs["b"]}, tc.type);
        const std::map<std::string, float> xs = {{"t", -300}, {"s", -100}, {"b", 100}, {"o", 300}};
        const float ox = xs.at(tc.object);
        // Discards whatever building the scene journaled, so the comparison sees the gesture
        // alone.
        Take();
        if (tc.tap)
            Tap(At(ox, 0));
        else
            DragFrom(At(ox, 0));
        EXPECT_EQ(Take(), tc.expected);
    }
}

TEST_F(WidgetScene, DragEndFilteredOutLeavesClicksBlockedUntilADragEndPasses) {
    auto* canvas = MakeCanvas("Canvas");
    auto* w = MakeWidget("w", canvas->gameObject(), {0, 0}, {100, 100});
    ListenAll(w);
    events->InjectPointerDown(At(0, 0));
    events->InjectPointerMove(At(30, 0));
    // The tutorial starts mid-drag and waits for a click elsewhere.
    EventListener::SetRespondEvent(std::nullopt, std::vector<engine::ObjectRef>{}, guideEventType::click);
    // The drag began unfiltered and set the flag. The filter now holds back endDrag, the event
    // that would clear it, so the flag stays set after the release.
    events->InjectPointerUp(At(30, 0));
    // Passing nullopt lifts the filter, whereas the empty list above means that no object is a
    // target.
    EventListener::SetRespondEvent(std::nullopt, std::nullopt, guideEventType::none);
    EXPECT_TRUE(EventListener::get(w)->mIsDrag_);
    Take();

    Tap(At(0, 0));
    EXPECT_EQ(Take(), (Journal{"w.down", "w.up"})) << "the click is dropped";

    // A whole drag without a filter delivers its endDrag, which clears the flag, so the next tap
    // clicks again.
    DragFrom(At(0, 0));
    Tap(At(0, 0));
    EXPECT_EQ(Take().back(), "w.click");
}

TEST_F(WidgetScene, MaskDragKeepsDragsFromTheEnclosingList) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeWidget("list", canvas->gameObject(), {0, 0}, {400, 400});
    // The recorder writes to the same journal that Take reads, so a drag that got past the sink
    // would appear there. The pointer starts on the sink, a child of the list.
    list->AddComponent<engine::test::DragRecorder>(&journal);
    auto* sink = MakeWidget("sink", list, {0, 0}, {100, 100});
    sink->AddComponent<poke::MaskDrag>();
    DragFrom(At(0, 0));
    EXPECT_EQ(Take(), Journal{}) << "the list never sees the drag";
}

// As screens carry it: from a template, a row of a scroll list that keeps
// its drags; the same row without it lets the list scroll.
TEST_F(WidgetScene, MaskDragOnATemplateRowKeepsTheDragFromItsScrollList) {
    // The type must be known before a template that names MaskDrag is instantiated.
    poke::MaskDrag::RegisterTemplateType();
    auto* canvas = MakeCanvas("Canvas");
    // The pass without the sink is the control: it proves that this list does scroll under the
    // same gesture, so standing still in the first pass is the sink's doing.
    for (bool sink : {true, false}) {
        SCOPED_TRACE(sink ? "with the drag sink" : "without it");
        // The fragment brings its own trailing comma, so the component array stays valid JSON when
        // it is left out.
        const std::string sinkPart = sink ? R"({"type": "MaskDrag"}, )" : "";
        auto json = engine::Template::Parse(R"({"name": "list", "rect": {"sizeDelta": [400, 400]},
            "components": [{"type": "Image", "color": "#ffffff01"},
                           {"type": "ScrollRect", "content": "content", "viewport": ".", "vertical": false,
                            "movementType": "Unrestricted", "inertia": false}],
            "children": [{"name": "content", "rect": {"sizeDelta": [1200, 400]}, "children": [
                {"name": "row", "rect": {"sizeDelta": [100, 100]},
                 "components": [)" + sinkPart + R"({"type": "Image", "color": "#ffffff01"}]}]}]})");
        ASSERT_TRUE(json);
        engine::GameObject* list = engine::Template::Instantiate(*json, canvas->gameObject());
        ASSERT_NE(list, nullptr);
        engine::GameObject* row = list->Find("content/row");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetComponent<poke::MaskDrag>() != nullptr, sink);
        auto* content = engine::RectTransform::Of(list->Find("content"));
        const glm::vec2 before = content->anchoredPosition;
        events->InjectPointerDown(At(0, 0));
        // The pointer travels 60 in steps of 10. The scrolling case asks only for more than 20, so
        // it does not depend on how much travel is used up before the drag is recognised.
        for (int x = 10; x <= 60; x += 10) events->InjectPointerMove(At(static_cast<float>(x), 0));
        events->InjectPointerUp(At(60, 0));
        engine::Engine::Instance().Step(1.0 / 30);
        if (sink)
            EXPECT_EQ(content->anchoredPosition, before) << "the list stayed where it was";
        else
            EXPECT_GT(content->anchoredPosition.x, before.x + 20.f) << "the list followed the pointer";
        // The next pass builds its list in the same place, so this one is destroyed first, with a
        // step in between.
        engine::World::Instance().Destroy(list);
        engine::Engine::Instance().Step(1.0 / 30);
    }
}

}  // namespace
}  // namespace poke

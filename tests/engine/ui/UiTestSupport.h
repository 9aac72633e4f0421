/*
 * Gives the UI tests a clean engine with an event system, ready-made canvases and widgets, and
 * components that log the pointer events they receive. A test adds recorders to its widgets with a
 * pointer to the fixture's journal, injects pointer input through the event system, and compares
 * the entries returned by Take. The recorders differ in the handler interfaces they implement,
 * which decides the events they can receive. Recorders that share a journal write to it in call
 * order, so one list shows the order of events across objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

using Journal = std::vector<std::string>;

// Writes "<object>.<event>" for every pointer event it receives.
struct EventRecorder : engine::Component,
                       engine::IPointerEnterHandler,
                       engine::IPointerExitHandler,
                       engine::IPointerDownHandler,
                       engine::IPointerUpHandler,
                       engine::IPointerClickHandler,
                       engine::IInitializePotentialDragHandler,
                       engine::IBeginDragHandler,
                       engine::IDragHandler,
                       engine::IEndDragHandler {
    // The journal is borrowed and must outlive the component.
    explicit EventRecorder(Journal* j) : journal(j) {}
    Journal* journal;
    // The name is read when the event arrives: a click on an object called "row" is logged as
    // "row.click".
    void Note(const char* what) { journal->push_back(gameObject()->name() + "." + what); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }
};

// Only press, release and click (a button-like row).
struct ClickRecorder : engine::Component,
                       engine::IPointerDownHandler,
                       engine::IPointerUpHandler,
                       engine::IPointerClickHandler {
    // Without the drag interfaces, a drag that starts on this object leaves no entry from it.
    explicit ClickRecorder(Journal* j) : journal(j) {}
    Journal* journal;
    void Note(const char* what) { journal->push_back(gameObject()->name() + "." + what); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
};

// Only drags (a scroll-view-like container).
struct DragRecorder : engine::Component,
                      engine::IInitializePotentialDragHandler,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler {
    // Without the press and click interfaces, this one logs nothing for a plain click.
    explicit DragRecorder(Journal* j) : journal(j) {}
    Journal* journal;
    void Note(const char* what) { journal->push_back(gameObject()->name() + "." + what); }
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }
};

// A 1280x720 screen with an event system; canvases and widgets on demand.
struct UiTest : ::testing::Test {
    engine::World& world = engine::World::Instance();
    Journal journal;
    engine::EventSystem* events = nullptr;

    void SetUp() override {
        // The reset comes first so that the event system belongs to the fresh state. A derived
        // fixture that overrides SetUp has to call this one before it creates objects.
        engine::Engine::ResetForTests();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Runs before the fixture's members are destroyed, so the journal still exists while the
    // engine is reset.
    void TearDown() override { engine::Engine::ResetForTests(); }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = world.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        // Done last, once the scaler is in place, so the returned canvas already has its scale
        // factor and root size. A test that changes the scaler or render mode afterwards calls it
        // again.
        canvas->UpdateRootTransform();
        return canvas;
    }

    // A widget centred at `centre` (parent space, relative to the parent's
    // centre) with a graphic that catches rays.
    engine::GameObject* MakeWidget(const std::string& name, engine::GameObject* parent, glm::vec2 centre,
                                   glm::vec2 size) {
        auto* go = world.CreateObject(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        // Anchors and pivot keep their defaults, so a test that needs other ones sets them on the
        // returned object's RectTransform.
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        go->AddComponent<engine::Graphic>();
        return go;
    }

    // Screen point of a position relative to the screen centre.
    static glm::vec2 At(float x, float y) { return {640.f + x, 360.f + y}; }

    // Empties the journal as it returns it, so a second call yields just what was logged since the
    // first.
    Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace engine::test

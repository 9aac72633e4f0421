/*
 * Turns injected pointer and keyboard input into handler calls on scene objects. A pointer event
 * raycasts, updates hover and then runs its press, drag or release step on the shared mPointer,
 * whose fields carry a gesture from press to release. Handlers may destroy objects or change the
 * pointer data, so the order of calls and field updates matters, and targets are kept as
 * ObjectRef. Text and key presses skip the raycast and go to the selected object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// Enabled systems in the order they were enabled, the latest at the back. Handles can go stale
// here until the next enable or disable prunes them.
std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> list;
    return list;
}

// Front-most first: overlay canvases over camera canvases, higher camera
// depth first, higher sort order, the later canvas, draw depth, nearer hit.
bool HitInFront(const RaycastResult& a, const RaycastResult& b) {
    // Overlay and camera depth are compared only across canvases, draw depth only within one. A
    // higher sortingOrder wins before draw depth is looked at.
    if (a.module != b.module) {
        if (a.overlay != b.overlay) return a.overlay;
        if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.module != b.module) {
        if (a.moduleOrder != b.moduleOrder) return a.moduleOrder > b.moduleOrder;
    } else if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& list = Systems();
    // Searches from the back, so the most recently enabled system wins and an earlier one takes
    // over when it goes.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* s = it->Get(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& list = Systems();
    // Removing this system before adding it keeps it in the list once and moves it to the back.
    std::erase_if(list, [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    list.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    out.clear();
    int order = 0;
    for (auto* r : GraphicRaycaster::Active()) {
        size_t first = out.size();
        r->Raycast(data, out);
        // Hits from first onwards belong to this raycaster. Stamping them with its place in the
        // list lets HitInFront put the later canvas in front on a tie.
        for (size_t i = first; i < out.size(); ++i) out[i].moduleOrder = order;
        ++order;
    }
    std::stable_sort(out.begin(), out.end(), HitInFront);
}

RaycastResult EventSystem::FindFirstRaycast(const std::vector<RaycastResult>& hits) {
    for (auto& h : hits)
        if (h.gameObject.IsAlive()) return h;
    // An empty result means the pointer is over nothing; hover then takes its null object as
    // leaving everything.
    return RaycastResult{};
}

void EventSystem::UpdateRaycast(glm::vec2 position) {
    // The delta must be taken before the position is overwritten: from (100, 50) to (110, 50) it
    // is (10, 0).
    mPointer.delta = position - mPointer.position;
    mPointer.position = position;
    Input::SetMousePosition(position);
    std::vector<RaycastResult> hits;
    RaycastAll(mPointer, hits);
    mPointer.pointerCurrentRaycast = FindFirstRaycast(hits);
}

// Finds the nearest shared ancestor, counting the objects themselves, so for an object and its own
// parent it is the parent.
GameObject* EventSystem::FindCommonRoot(GameObject* g1, GameObject* g2) {
    if (!g1 || !g2) return nullptr;
    for (auto* a = g1; a; a = a->parent())
        for (auto* b = g2; b; b = b->parent())
            if (a == b) return a;
    return nullptr;
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        // The list is moved out first, so a handler that changes data.hovered cannot upset this
        // loop. This branch also runs when the old target has been destroyed, so that its hovered
        // ancestors still get their exit.
        std::vector<ObjectRef> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;

    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (GameObject* entered = data.pointerEnter.Get()) {
        // Stopping at the common root spares shared ancestors: moving from A to B under one panel
        // exits A and enters B, while the panel hears nothing.
        for (auto* t = entered; t && t != commonRoot; t = t->parent()) {
            ObjectRef ref(t);
            ExecuteEvents::Execute<IPointerExitHandler>(
                t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase(data.hovered, ref);
            // The handler may have destroyed t, and then t->parent() must not be read.
            if (!ref) break;
        }
    }
    // Stored before the enter calls, so handlers already see the new target.
    data.pointerEnter = ObjectRef(newEnterTarget);
    for (auto* t = newEnterTarget; t && t != commonRoot; t = t->parent()) {
        ObjectRef ref(t);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.push_back(ref);
        if (!ref) break;
    }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, PointerEventData* data) {
    if (mSelectionGuard) return;  // a select handler changing the selection again is ignored
    if (mSelected.Get() == selected) return;
    // The guard covers both calls. During OnDeselect the old object is still the selected one;
    // during OnSelect it is the new one.
    mSelectionGuard = true;
    if (GameObject* old = mSelected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    mSelected = ObjectRef(selected);
    if (selected)
        ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    mSelectionGuard = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // This only clears the selection; selecting the pressed object is left to others.
    if (selectHandler != mSelected.Get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::PressOn(PointerEventData& data, GameObject* currentOverGo) {
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still becomes pointerPress, which
    // ProcessRelease needs in order to click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    data.pointerPress = ObjectRef(pressed);
    data.rawPointerPress = ObjectRef(currentOverGo);
    // The drag target is chosen at the press, before any movement, and keeps its role if the
    // pointer moves off it.
    data.pointerDrag = ObjectRef(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::InjectPointerMove(glm::vec2 position) {
    World::CallbackScope scope;
    UpdateRaycast(position);
    HandlePointerExitAndEnter(mPointer, mPointer.pointerCurrentRaycast.gameObject.Get());
    if (mPointer.pressed) ProcessDrag(mPointer);
}

void EventSystem::InjectPointerDown(glm::vec2 position) {
    World::CallbackScope scope;
    if (mPointer.pressed) ProcessRelease(mPointer);  // a lost release: end the old press first
    UpdateRaycast(position);
    PointerEventData& data = mPointer;
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();

    data.pressed = true;
    data.eligibleForClick = true;
    // UpdateRaycast has just set delta to the jump from the last position, which is not part of
    // this press.
    data.delta = {0.f, 0.f};
    data.dragging = false;
    // Reset before PressOn, so OnInitializePotentialDrag can turn the threshold off for this press
    // alone.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = Handle<Camera>(data.enterEventCamera());
    data.used = false;

    DeselectIfSelectionChanged(currentOverGo, data);
    // A press can arrive without a move before it, so hover is brought up to date before the press
    // handlers run.
    if (data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    GameObject* lastClickTarget = data.lastPress.Get();
    double now = Time::unscaledTime();
    PressOn(data, currentOverGo);
    GameObject* clickTarget = data.pointerPress.Get();
    // The time runs from press to press. With multiClickTime at 0.3, presses on one target at 1.0
    // and 1.2 count 1 and 2. OnPointerDown has already run by now and saw the earlier count.
    if (clickTarget && clickTarget == lastClickTarget && now - data.clickTime < multiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        glm::vec2 d = data.pressPosition - data.position;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Measured from the press position, so slow movement adds up. With a threshold of 10, (6,
        // 7) gives 85 < 100 and waits, while (8, 7) gives 113 and starts the drag.
        if (data.useDragThreshold && d.x * d.x + d.y * d.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken over by another object cancels the press: it gets its
    // release now and no click later.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Fetched again because the handlers above may have destroyed or replaced the drag target.
    if (GameObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // A click needs the release to resolve to the pressed object. When that object is also the
    // drag target, the press survives the drag, so the click can still come and takes the place of
    // the drop.
    if (data.pointerPress.Get() && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo,
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // Copied before the reset for the next press to compare with. After a drag took over the press
    // this is empty, so the next click count starts at 1.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // The end of the drag comes after the drop, and both handlers still see dragging and pressed
    // as true.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.Reset();
    data.pressed = false;
    // The pointer may have left the press target meanwhile: refresh hover.
    if (currentOverGo != data.pointerEnter.Get()) {
        // Leaving to nothing first makes the whole old chain exit, so ancestors shared with the
        // new target get an exit and a fresh enter.
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, currentOverGo);
    }
}

void EventSystem::InjectPointerUp(glm::vec2 position) {
    World::CallbackScope scope;
    // A release elsewhere counts as a move first, giving hover and a running drag their last step.
    // This happens even when nothing is pressed.
    if (position != mPointer.position) InjectPointerMove(position);
    if (!mPointer.pressed) return;
    // Move handlers may have changed the scene, so the release target is looked up afresh; delta
    // becomes zero.
    UpdateRaycast(position);
    ProcessRelease(mPointer);
}

void EventSystem::InjectTextInput(const std::string& utf8) {
    World::CallbackScope scope;
    ExecuteEvents::Execute<IKeyboardInputHandler>(mSelected.Get(),
                                                  [&](IKeyboardInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::InjectKey(KeyCode key, bool down) {
    World::CallbackScope scope;
    // Input is updated before the handler runs, and a key release goes no further than Input.
    Input::InjectKey(key, down);
    if (down)
        ExecuteEvents::Execute<IKeyboardInputHandler>(mSelected.Get(),
                                                      [&](IKeyboardInputHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::InjectClick(glm::vec2 position) {
    InjectPointerDown(position);
    InjectPointerUp(position);
}

}  // namespace engine

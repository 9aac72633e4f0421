/*
 * Passes an object's pointer events to the handlers stored on its EventListener, after a check
 * against one filter shared by all listeners. SetRespondEvent replaces the whole filter; while it
 * is on, an object normally has to be in the respond list and the event has to match the chosen
 * kind. Clicks alone also consult the static list. A flag set by an accepted OnBeginDrag and
 * cleared by an accepted OnEndDrag holds back clicks during a drag.
 */
#include "client/ui/widgets/EventListener.h"

#include <algorithm>

#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

// A copy of a pressable object (a chip copied onto the desk) relays nothing:
// the handlers are closures of the object they were bound for.
[[maybe_unused]] const bool kCopies = (engine::ObjectCopy::AddCopier(
                                           typeid(EventListener),
                                           [](const engine::Component&, engine::GameObject& to) {
                                               to.AddComponent<EventListener>();
                                           }),
                                       true);
bool Contains(const std::vector<engine::ObjectRef>& list, const engine::GameObject* ob) {
    return std::any_of(list.begin(), list.end(), [ob](const engine::ObjectRef& r) { return r.Get() == ob; });
}
}  // namespace

// Reuses the listener already on the object, so callers asking for the same object share one set
// of handlers; a null object gives null.
EventListener* EventListener::get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(EventListener, get, ob);
    if (!ob) return nullptr;
    if (auto* l = ob->GetComponent<EventListener>()) return l;
    return ob->AddComponent<EventListener>();
}

void EventListener::OnClick(engine::GameObject* ob, std::function<void()> click) {
    ENGINE_SLOT_STATIC(EventListener, OnClick, ob, click);
    // Assigning onClick replaces the click handler set before, and leaves the other handlers as
    // they were.
    if (auto* l = get(ob)) l->onClick = [click = std::move(click)](engine::PointerEventData&, engine::GameObject*) { click(); };
}

void EventListener::SetRespondEvent(ObjectList staticList, ObjectList list, guideEventType eventType) {
    ENGINE_SLOT_STATIC(EventListener, SetRespondEvent, staticList, list, eventType);
    // An empty list still turns the filter on: no object responds then, and only those in the
    // static list get their clicks. With nullopt the other values are stored too, but no event
    // check reads them until the filter is on again.
    sFilterOn = list.has_value();
    sStatic = staticList ? std::move(*staticList) : std::vector<engine::ObjectRef>{};
    sRespond = list ? std::move(*list) : std::vector<engine::ObjectRef>{};
    sEventType = eventType;
}

bool EventListener::InStatic() const {
    ENGINE_SLOT(EventListener, InStatic);
    return Contains(sStatic, gameObject());
}

bool EventListener::PassesTarget(Need need) const {
    ENGINE_SLOT(EventListener, PassesTarget, need);
    if (!sFilterOn) return true;
    // The static list does not help here: an object found only in it fails for each kind of event
    // checked by this method.
    if (!Contains(sRespond, gameObject())) return false;
    switch (need) {
        case Need::Click: return sEventType == guideEventType::click;
        case Need::Drag: return sEventType == guideEventType::drag;
        // Membership of the respond list is enough, whichever event type is set; OnPointerEnter
        // relies on this.
        case Need::Any: return true;
    }
    return false;
}

void EventListener::Call(const PointerHandler& handler, engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, Call, handler, data);
    if (handler) {
        // A copy: the handler may replace itself.
        PointerHandler h = handler;
        h(data, gameObject());
    }
}

void EventListener::OnPointerClick(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnPointerClick, data);
    bool pass = true;
    if (sFilterOn) {
        // The respond list takes precedence. With the type set to drag, an object in both lists is
        // refused its click, while one in the static list alone gets it whatever the type.
        pass = Contains(sRespond, gameObject()) ? sEventType == guideEventType::click : InStatic();
    }
    // A click that arrives before OnEndDrag belongs to the drag and is dropped.
    if (!pass || mIsDrag_) return;
    Call(onClick, data);
}

void EventListener::OnPointerDown(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnPointerDown, data);
    // Press and release follow the respond list only, so under the filter an object in the static
    // list gets its click without onClickDown or onClickUp.
    if (PassesTarget(Need::Click)) Call(onClickDown, data);
}

void EventListener::OnPointerUp(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnPointerUp, data);
    if (PassesTarget(Need::Click)) Call(onClickUp, data);
}

void EventListener::OnPointerEnter(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnPointerEnter, data);
    if (PassesTarget(Need::Any)) Call(onEnter, data);
}

void EventListener::OnBeginDrag(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnBeginDrag, data);
    if (!PassesTarget(Need::Drag)) return;
    // Set after the filter check, so a refused drag does not block clicks, and set even when there
    // is no onDragBegin handler.
    mIsDrag_ = true;
    Call(onDragBegin, data);
}

void EventListener::OnDrag(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnDrag, data);
    if (PassesTarget(Need::Drag)) Call(onDrag, data);
}

void EventListener::OnEndDrag(engine::PointerEventData& data) {
    ENGINE_SLOT(EventListener, OnEndDrag, data);
    if (!PassesTarget(Need::Drag)) return;
    mIsDrag_ = false;
    Call(onDragEnd, data);
}

}  // namespace poke

#include "client/ui/widgets/EventListener.h"

#include <algorithm>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {
bool Contains(const std::vector<engine::ObjectRef>& list, const engine::GameObject* ob) {
    return std::any_of(list.begin(), list.end(), [ob](const engine::ObjectRef& r) { return r.Get() == ob; });
}
}  // namespace

EventListener* EventListener::get(engine::GameObject* ob) {
    ENGINE_PATCH("EventListener.get",
                 ([](engine::GameObject* a0_) -> decltype(auto) { return poke::EventListener::get(a0_); }),
                 ob);
    if (!ob) return nullptr;
    if (auto* l = ob->GetComponent<EventListener>()) return l;
    return ob->AddComponent<EventListener>();
}

void EventListener::SetRespondEvent(ObjectList staticList, ObjectList list, guideEventType eventType) {
    ENGINE_PATCH("EventListener.SetRespondEvent",
                 ([](poke::EventListener::ObjectList a0_, poke::EventListener::ObjectList a1_,
                     poke::guideEventType a2_) -> decltype(auto) {
                     return poke::EventListener::SetRespondEvent(std::move(a0_), std::move(a1_), a2_);
                 }),
                 staticList, list, eventType);
    sFilterOn = list.has_value();
    sStatic = staticList ? std::move(*staticList) : std::vector<engine::ObjectRef>{};
    sRespond = list ? std::move(*list) : std::vector<engine::ObjectRef>{};
    sEventType = eventType;
}

bool EventListener::InStatic() const {
    ENGINE_PATCH("EventListener.InStatic", ([](const poke::EventListener& s_) -> decltype(auto) {
                     return s_.poke::EventListener::InStatic();
                 }),
                 *this);
    return Contains(sStatic, gameObject());
}

bool EventListener::PassesTarget(Need need) const {
    ENGINE_PATCH("EventListener.PassesTarget",
                 ([](const poke::EventListener& s_, poke::EventListener::Need a0_) -> decltype(auto) {
                     return s_.poke::EventListener::PassesTarget(a0_);
                 }),
                 *this, need);
    if (!sFilterOn) return true;
    if (!Contains(sRespond, gameObject())) return false;
    switch (need) {
        case Need::Click: return sEventType == guideEventType::click;
        case Need::Drag: return sEventType == guideEventType::drag;
        case Need::Any: return true;
    }
    return false;
}

void EventListener::Call(const PointerHandler& handler, engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.Call",
                 ([](poke::EventListener& s_, const poke::PointerHandler& a0_, engine::PointerEventData& a1_)
                      -> decltype(auto) { return s_.poke::EventListener::Call(a0_, a1_); }),
                 *this, handler, data);
    if (handler) {
        // A copy: the handler may replace itself.
        PointerHandler h = handler;
        h(data, gameObject());
    }
}

void EventListener::OnPointerClick(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnPointerClick",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnPointerClick(a0_);
                 }),
                 *this, data);
    bool pass = true;
    if (sFilterOn) {
        pass = Contains(sRespond, gameObject()) ? sEventType == guideEventType::click : InStatic();
    }
    if (!pass || mIsDrag_) return;
    Call(onClick, data);
}

void EventListener::OnPointerDown(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnPointerDown",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnPointerDown(a0_);
                 }),
                 *this, data);
    if (PassesTarget(Need::Click)) Call(onClickDown, data);
}

void EventListener::OnPointerUp(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnPointerUp",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnPointerUp(a0_);
                 }),
                 *this, data);
    if (PassesTarget(Need::Click)) Call(onClickUp, data);
}

void EventListener::OnPointerEnter(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnPointerEnter",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnPointerEnter(a0_);
                 }),
                 *this, data);
    if (PassesTarget(Need::Any)) Call(onEnter, data);
}

void EventListener::OnBeginDrag(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnBeginDrag",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnBeginDrag(a0_);
                 }),
                 *this, data);
    if (!PassesTarget(Need::Drag)) return;
    mIsDrag_ = true;
    Call(onDragBegin, data);
}

void EventListener::OnDrag(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnDrag",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnDrag(a0_);
                 }),
                 *this, data);
    if (PassesTarget(Need::Drag)) Call(onDrag, data);
}

void EventListener::OnEndDrag(engine::PointerEventData& data) {
    ENGINE_PATCH("EventListener.OnEndDrag",
                 ([](poke::EventListener& s_, engine::PointerEventData& a0_) -> decltype(auto) {
                     return s_.poke::EventListener::OnEndDrag(a0_);
                 }),
                 *this, data);
    if (!PassesTarget(Need::Drag)) return;
    mIsDrag_ = false;
    Call(onDragEnd, data);
}

}  // namespace poke

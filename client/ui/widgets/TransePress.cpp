/*
 * Catches a press on an overlay, stops the overlay from catching rays and casts again to find what
 * lies beneath. If mNeedTranse refuses, the press ends there; otherwise the event data is pointed
 * at the target and the event system presses it. mFunc runs in both cases, before the hook of the
 * chosen branch. Nothing in the press handling turns catching on again.
 */
#include "client/ui/widgets/TransePress.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace poke {

std::vector<engine::RaycastResult>& TransePress::mRayCast() {
    ENGINE_SLOT_STATIC(TransePress, mRayCast);
    // One list shared by all overlays, with room for 50 hits up front; it is emptied before and
    // after each cast.
    static std::vector<engine::RaycastResult> hits = [] {
        std::vector<engine::RaycastResult> v;
        v.reserve(50);
        return v;
    }();
    return hits;
}

TransePress* TransePress::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(TransePress, Get, ob);
    if (!ob) return nullptr;
    if (auto* t = ob->GetComponent<TransePress>()) return t;
    return ob->AddComponent<TransePress>();
}

void TransePress::SetCatching(bool on) {
    ENGINE_SLOT(TransePress, SetCatching, on);
    if (!gameObject()) return;
    if (auto* g = gameObject()->GetComponent<engine::Graphic>()) g->raycastTarget = on;
}

void TransePress::OnInitializePotentialDrag(engine::PointerEventData& data) {
    ENGINE_SLOT(TransePress, OnInitializePotentialDrag, data);
    // Has to come before the cast, or the overlay would still be among the hits and could be found
    // as its own target.
    SetCatching(false);
    auto* es = engine::EventSystem::current();
    auto& hits = mRayCast();
    hits.clear();
    if (es) es->RaycastAll(data, hits);
    engine::RaycastResult target = engine::EventSystem::FindFirstRaycast(hits);
    hits.clear();
    engine::GameObject* targetOb = target.gameObject.Get();
    engine::GameObject* self = gameObject();

    // A missing mNeedTranse counts as consent, so a plain overlay passes the press on.
    if (mNeedTranse && !mNeedTranse(targetOb, data)) {
        if (mFunc) mFunc(data, self);
        if (mNoTranseInvoke) mNoTranseInvoke();
        return;
    }
    if (mFunc) mFunc(data, self);
    if (mTranseInvoke) mTranseInvoke();
    if (!es) return;
    // The hooks may have destroyed what was found.
    targetOb = target.gameObject.Get();
    data.pointerCurrentRaycast = target;
    data.pointerPressRaycast = target;
    es->DeselectIfSelectionChanged(targetOb, data);
    if (data.pointerEnter.Get() != targetOb) es->HandlePointerExitAndEnter(data, targetOb);
    es->PressOn(data, targetOb);
}

}  // namespace poke

/*
 * Turns pointer and selection events into flags, and the flags into one look. The handlers update
 * their flag and then call RefreshLook(), which works the state out afresh and hands it to the
 * virtual DoStateTransition(), where a subclass can put its own look. Nothing here listens to
 * canvas groups, so a change in them shows only at the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (mInteractable == interactable) return;
    mInteractable = interactable;
    if (!interactable) {
        // Dropped so that the widget does not come back pressed when it is switched on again.
        // mPointerInside stays, as the pointer may still be over it.
        mPointerDown = false;
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return mInteractable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    // The order of the tests is the priority: a widget that is selected, hovered and pressed at
    // once shows Pressed.
    if (!IsInteractable()) return State::Disabled;
    if (mPointerDown) return State::Pressed;
    if (mSelected) return State::Selected;
    if (mPointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshLook() {
    DoStateTransition(currentState());
}

void Selectable::DoStateTransition(State state) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color tint = colors.normalColor;
    switch (state) {
        case State::Normal:
            tint = colors.normalColor;
            break;
        case State::Highlighted:
            tint = colors.highlightedColor;
            break;
        case State::Pressed:
            tint = colors.pressedColor;
            break;
        case State::Selected:
            tint = colors.selectedColor;
            break;
        case State::Disabled:
            tint = colors.disabledColor;
            break;
    }
    g->SetTint(tint);
}

void Selectable::OnEnable() {
    RefreshLook();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    // Only the press is refused while not interactable; hover and selection are still recorded, so
    // the look is right once interaction returns.
    if (!IsInteractable()) return;
    mPointerDown = true;
    RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Not gated like the press, so a widget that a canvas group blocks in mid-press still lets go.
    mPointerDown = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    mPointerInside = true;
    RefreshLook();
}

void Selectable::OnPointerExit(PointerEventData& data) {
    mPointerInside = false;
    RefreshLook();
}

void Selectable::OnSelect(PointerEventData* data) {
    mSelected = true;
    RefreshLook();
}

void Selectable::OnDeselect(PointerEventData* data) {
    mSelected = false;
    RefreshLook();
}

}  // namespace engine

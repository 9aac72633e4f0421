/*
 * Holds an on/off state, shows it by enabling a graphic and defers to a group when there is one.
 * Clicks and setters meet in Set, which may undo a switch-off the group refuses.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.Get()) old->Unregister(this);
    mGroup = Handle<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        // Joining while on turns the group's other toggles off.
        if (mIsOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (mIsOn == on) return;
    mIsOn = on;
    if (ToggleGroup* g = mGroup.Get(); g && isActiveAndEnabled()) {
        // The last toggle of a group that must keep one on cannot go off.
        if (mIsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            mIsOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    UpdateGraphic();
    // A refused switch-off leaves mIsOn different from on, so no event is raised.
    if (notify && mIsOn == on) onValueChanged.Invoke(mIsOn);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(mIsOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    SetIsOn(!mIsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = mGroup.Get()) g->Unregister(this);
}

}  // namespace engine

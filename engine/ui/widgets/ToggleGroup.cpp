/*
 * Tracks toggles by handle and switches the others off when one goes on. Toggles register
 * themselves and report through NotifyToggleOn.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& t : mToggles)
        if (t.Get() == toggle) return;
    mToggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(mToggles, [&](const Handle<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : mToggles)
        if (auto* p = t.Get()) out.push_back(p);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Loops over a copy, so listeners may register or unregister toggles meanwhile.
    for (auto* t : toggles()) {
        if (t == toggle || !t->isOn()) continue;
        // Written directly, without Set, so the group is not consulted again.
        t->mIsOn = false;
        t->UpdateGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Set would otherwise refuse to turn the last one off; the previous setting returns
    // afterwards.
    allowSwitchOff = true;
    for (auto* t : toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

}  // namespace engine

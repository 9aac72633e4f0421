#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; in a group, turning one on turns the others off, and
// the last one on stays on unless the group allows all off. Main thread.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;  // shown while on (the check mark)
    UIEvent<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return mGroup.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool mIsOn = false;
    Handle<ToggleGroup> mGroup;
};

}  // namespace engine

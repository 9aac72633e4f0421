#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Graphic;

// Base of the interactive widgets: the interactable switch (combined with
// canvas groups above), and a colour-tint look per state on a target graphic.
// Main thread.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    struct ColorBlock {
        Color normalColor{1.f, 1.f, 1.f, 1.f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Own switch, the canvas groups above, and enabled on an active object.
    bool IsInteractable() const;
    State currentState() const;

    // Re-applies the look (after canvas-group changes, for instance).
    void RefreshLook();

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(PointerEventData* data) override;
    void OnDeselect(PointerEventData* data) override;

protected:
    virtual void DoStateTransition(State state);

private:
    bool mInteractable = true;
    bool mPointerDown = false;
    bool mPointerInside = false;
    bool mSelected = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A clickable widget: a click while interactable invokes onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code (keyboard submit, scripts); same checks as a pointer.
    void Press();
};

}  // namespace engine

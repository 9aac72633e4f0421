#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
}

namespace poke {

enum class guideEventType { none = 0, click = 1, drag = 2 };

using PointerHandler = std::function<void(engine::PointerEventData&, engine::GameObject*)>;

// Relays the pointer events of one object to handlers set by code, through
// the one global input filter of the tutorials.
class EventListener : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static EventListener* get(engine::GameObject* ob);
    // A click on `ob` (through the relay, so a tutorial's input filter sees
    // it) runs `click`; nothing when `ob` is null.
    static void OnClick(engine::GameObject* ob, std::function<void()> click);

    PointerHandler onClick;
    PointerHandler onDragBegin;
    PointerHandler onDrag;
    PointerHandler onDragEnd;
    PointerHandler onEnter;
    PointerHandler onClickDown;
    PointerHandler onClickUp;

    bool mIsDrag_ = false;

    // The filter is active while `list` is set (nullopt: off).
    using ObjectList = std::optional<std::vector<engine::ObjectRef>>;
    static void SetRespondEvent(ObjectList staticList, ObjectList list, guideEventType eventType);
    static bool FilterActive() {
        ENGINE_SLOT_STATIC(EventListener, FilterActive);
        return sFilterOn;
    }
    static guideEventType mTutorialEventType() {
        ENGINE_SLOT_STATIC(EventListener, mTutorialEventType);
        return sEventType;
    }

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    enum class Need { Click, Drag, Any };
    // Whether an event of this kind passes the filter.
    bool PassesTarget(Need need) const;
    bool InStatic() const;
    void Call(const PointerHandler& handler, engine::PointerEventData& data);

    static inline bool sFilterOn = false;
    static inline std::vector<engine::ObjectRef> sRespond;
    static inline std::vector<engine::ObjectRef> sStatic;
    static inline guideEventType sEventType = guideEventType::none;
};

}  // namespace poke

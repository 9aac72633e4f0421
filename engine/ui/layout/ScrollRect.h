#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Moves its content inside a viewport by drags. Clamped keeps the content
// covering the view; elastic lets it go past and springs back; inertia
// carries a released drag on, slowing down. Normalised position 0..1 per
// axis: 0 is the left / bottom end. Main thread.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // its own rect when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    glm::vec2 velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = {0.f, 0.f}; }
    // Moves the content back inside the view at once (not when unrestricted),
    // after its size changed.
    void ClampContentIntoView();
    bool dragging() const { return mDragging; }

    // Content and view bounds in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    glm::vec2 OffsetToBounds(glm::vec2 delta) const;
    void MoveContentTo(glm::vec2 anchored);
    void SetAxis(int axis, float normalized);
    void Notify();

    bool mDragging = false;
    glm::vec2 mPointerStart{0.f};
    glm::vec2 mContentStart{0.f};
    glm::vec2 mVelocity{0.f};
    glm::vec2 mPrevPosition{0.f};
    glm::vec2 mLastNotified{-1.f};
};

}  // namespace engine

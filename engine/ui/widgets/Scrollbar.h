#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A handle of relative size `size` sliding along a track; value 0..1 is the
// handle's position, optionally in steps. Main thread.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float value() const { return mValue; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return mSize; }
    void SetSize(float size);
    // 0 or 1: continuous; otherwise the value snaps to that many steps.
    int numberOfSteps() const { return mSteps; }
    void SetNumberOfSteps(int steps);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;

    float mValue = 0.f;
    float mSize = 0.2f;
    int mSteps = 0;
    float mGrabOffset = 0.f;  // pointer to handle centre at drag begin, along the axis
};

}  // namespace engine

/*
 * Declares a slider whose stored state is a value and its range, with the 0 to 1 position computed
 * on demand. Pointer handlers and public setters share the private Set, which decides whether
 * listeners are told.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along
// the slider; the fill and the handle follow by their anchors. Main thread.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Either rect may be unset; drawing skips it, and dragging falls back to another area.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    // Assigning this redraws nothing by itself; the anchors follow at the next UpdateVisuals.
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float minValue() const { return mMin; }
    float maxValue() const { return mMax; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return mWhole; }
    void SetWholeNumbers(bool whole);
    float value() const { return mValue; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    // Replaces NaN with the minimum, limits to the range, then rounds if whole numbers are on.
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int axis() const;
    bool reversed() const;

    // May be greater than mMax, which makes the range descend.
    float mMin = 0.f;
    float mMax = 1.f;
    bool mWhole = false;
    float mValue = 0.f;
};

}  // namespace engine

/*
 * Keeps a value within a range and converts between it, a 0 to 1 position and a pointer position.
 * A press or drag runs through UpdateDrag and SetNormalizedValue to Set, where the setters also
 * end. Set stores the value and redraws before it notifies, so a listener already sees the new
 * state.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = mMin;
    // std::clamp needs its bounds in order, so sorting them lets the minimum exceed the maximum.
    v = std::clamp(v, std::min(mMin, mMax), std::max(mMin, mMax));
    return mWhole ? std::round(v) : v;
}

void Slider::SetRange(float minValue, float maxValue) {
    mMin = minValue;
    mMax = maxValue;
    Set(mValue, true);
    // Set returns early when the value is unchanged, yet its position may move: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    mWhole = whole;
    Set(mValue, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    if (clamped == mValue) return;
    mValue = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(mValue);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (mMax == mMin) return 0.f;
    // This also holds for a descending range: 8 in 10..0 gives -2 / -10 = 0.2.
    return std::clamp((mValue - mMin) / (mMax - mMin), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(mMin + (mMax - mMin) * std::clamp(n, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill grows from the starting edge; reversed, 0.3 spans anchors 0.7 to 1.
        fill->anchorMin[a] = reversed() ? 1.f - n : 0.f;
        fill->anchorMax[a] = reversed() ? 1.f : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        float p = reversed() ? 1.f - n : n;
        // Equal anchors pin the handle to one point on the axis; the other axis is left alone.
        handle->anchorMin[a] = p;
        handle->anchorMax[a] = p;
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the handle (or fill) moves in; the slider's own rect without one.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position,
                                                                          data.pressEventCamera.Get());
    if (!local) return;
    Rect r = area->rect();
    int a = axis();
    float size = r.size()[a];
    if (size <= 0.f) return;
    // In an area from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
    float n = std::clamp(((*local)[a] - (a == 0 ? r.xMin() : r.yMin())) / size, 0.f, 1.f);
    SetNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine

/*
 * Turns drags along a track into a value from 0 to 1 and shows it through the handle's anchors.
 * Drags and setters both end in Set, which limits, snaps and stores the value, redraws, then
 * notifies if asked. OnBeginDrag has to come before OnDrag, because it records where the handle
 * was gripped.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
    // NaN has to go first, since std::clamp would pass it through.
    if (std::isnan(v)) v = 0.f;
    v = std::clamp(v, 0.f, 1.f);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25; the test also keeps one step from dividing
    // by zero.
    if (mSteps > 1) v = std::round(v * static_cast<float>(mSteps - 1)) / static_cast<float>(mSteps - 1);
    if (v == mValue) return;
    mValue = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(mValue);
}

void Scrollbar::SetSize(float s) {
    mSize = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    mSteps = std::max(0, steps);
    // Snaps the current value to the new steps; listeners hear of it only if it moves.
    Set(mValue, true);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    int a = axis();
    float v = reversed() ? 1.f - mValue : mValue;
    // The handle's low edge travels over what its size leaves free: value 0.5 and size 0.2 give
    // anchors 0.4 to 0.6.
    float lo = v * (1.f - mSize);
    handle->anchorMin[a] = lo;
    handle->anchorMax[a] = lo + mSize;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    mGrabOffset = 0.f;
    RectTransform* handle = handleRect.Get();
    if (!handle || !IsInteractable()) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.pressPosition,
                                                                          data.pressEventCamera.Get());
    // A press outside the handle leaves the offset at 0, so dragging centres the handle on the
    // pointer.
    if (local && handle->rect().Contains(*local))
        mGrabOffset = (*local)[axis()] - handle->rect().center()[axis()];
}

void Scrollbar::OnDrag(PointerEventData& data) {
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track || !IsInteractable()) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position,
                                                                          data.pressEventCamera.Get());
    if (!local) return;
    int a = axis();
    Rect r = track->rect();
    float trackSize = r.size()[a];
    float handleSize = trackSize * mSize;
    float free = trackSize - handleSize;
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (free <= 0.f) return;
    float start = a == 0 ? r.xMin() : r.yMin();
    // On a track from 0 to 100 with size 0.2, a pointer at 50 with no offset gives (50 - 10) / 80
    // = 0.5.
    float v = ((*local)[a] - mGrabOffset - start - handleSize * 0.5f) / free;
    SetValue(reversed() ? 1.f - v : v);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine

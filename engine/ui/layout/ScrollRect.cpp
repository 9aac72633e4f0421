/*
 * Scrolls a content rectangle by changing its anchoredPosition, with the limits worked out in the
 * viewport's space. ContentBounds and ViewBounds feed OffsetToBounds, which says how far a
 * position strays; dragging, clamping and the spring all build on that answer. A drag sets the
 * position directly in OnDrag while LateUpdate samples its velocity, and after release LateUpdate
 * carries the motion on. Moves go through MoveContentTo, which respects the enabled axes, and are
 * followed by Notify to update scrollbars and listeners.
 */
#include "engine/ui/layout/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace engine {

namespace {

// Past the bounds a drag moves the content less and less.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.f) return 0.f;
    float s = std::fabs(overStretch);
    // The result grows with the stretch but stays below viewSize: a stretch of 100 in a view of
    // 200 gives about 43. The sign follows overStretch.
    return (1.f - 1.f / (s * 0.55f / viewSize + 1.f)) * viewSize * (overStretch < 0.f ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return Rect{};
    // Starts inverted so that the first corner sets both ends. Taking the extremes of all corners
    // yields an enclosing box even for rotated content.
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (auto& corner : c->GetWorldCorners()) {
        glm::vec3 p = v->InverseTransformPoint(corner);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    // A content smaller than the view counts as the view's size, around its pivot.
    Rect view = ViewBounds();
    glm::vec2 size = hi - lo;
    for (int a = 0; a < 2; ++a) {
        float excess = view.size()[a] - size[a];
        if (excess > 0.f) {
            // A content of 100 in a view of 300 has an excess of 200; with pivot 1 all of it goes
            // on the low side, with pivot 0.5 each side gets 100.
            lo[a] -= excess * c->pivot[a];
            hi[a] += excess * (1.f - c->pivot[a]);
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far the content must move (after moving by delta) to cover the view again.
glm::vec2 ScrollRect::OffsetToBounds(glm::vec2 delta) const {
    glm::vec2 offset{0.f};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    glm::vec2 lo = glm::vec2(c.xMin(), c.yMin()) + delta;
    glm::vec2 hi = glm::vec2(c.xMax(), c.yMax()) + delta;
    // ContentBounds is never smaller than the view, so at most one edge per axis needs fixing.
    // With a view of 0..100 and content at 20..220, the offset is -20.
    for (int a = 0; a < 2; ++a) {
        float vLo = a == 0 ? v.xMin() : v.yMin();
        float vHi = a == 0 ? v.xMax() : v.yMax();
        if (lo[a] > vLo)
            offset[a] = vLo - lo[a];
        else if (hi[a] < vHi)
            offset[a] = vHi - hi[a];
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    glm::vec2 out{0.f};
    for (int a = 0; a < 2; ++a) {
        float room = c.size()[a] - v.size()[a];
        float cLo = a == 0 ? c.xMin() : c.yMin();
        float vLo = a == 0 ? v.xMin() : v.yMin();
        if (room <= 0.f)
            out[a] = cLo < vLo ? 1.f : 0.f;  // nothing to scroll: pinned at an end
        else
            out[a] = (vLo - cLo) / room;
    }
    return out;
}

// Inverse of normalizedPosition for one axis: it finds where the content's low edge should be and
// shifts by the difference. With room for 200 and a view starting at 0, 0.25 puts that edge at
// -50. Values outside 0..1 are not clamped, and NaN is ignored so it cannot reach the position.
void ScrollRect::SetAxis(int axis, float normalized) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(normalized)) return;
    Rect cb = ContentBounds();
    Rect v = ViewBounds();
    float room = cb.size()[axis] - v.size()[axis];
    float vLo = axis == 0 ? v.xMin() : v.yMin();
    float cLo = axis == 0 ? cb.xMin() : cb.yMin();
    float wantLo = vLo - normalized * std::max(room, 0.f);
    glm::vec2 pos = c->anchoredPosition;
    pos[axis] += wantLo - cLo;
    MoveContentTo(pos);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
    Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetAxis(0, x);
    Notify();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetAxis(1, y);
    Notify();
}

void ScrollRect::MoveContentTo(glm::vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A disabled axis keeps its present coordinate, whichever caller asked for the move.
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    c->anchoredPosition = anchored;
}

void ScrollRect::Notify() {
    glm::vec2 n = normalizedPosition();
    // Scrollbars are refreshed even if the position is unchanged, while listeners hear only a
    // changed one.
    if (Scrollbar* h = horizontalScrollbar.Get()) h->SetValueWithoutNotify(n.x);
    if (Scrollbar* vb = verticalScrollbar.Get()) vb->SetValueWithoutNotify(n.y);
    if (n == mLastNotified) return;
    // Stored before the call, so a listener that sets the same position again does not trigger
    // another round.
    mLastNotified = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::ClampContentIntoView() {
    RectTransform* c = content.Get();
    if (!c || movementType == MovementType::Unrestricted) return;
    glm::vec2 offset = OffsetToBounds({0.f, 0.f});
    if (offset == glm::vec2(0.f)) return;
    MoveContentTo(c->anchoredPosition + offset);
    Notify();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // A press stops a list that is still gliding, even if no drag follows.
    mVelocity = {0.f, 0.f};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!v || !c || !isActiveAndEnabled()) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position,
                                                                          data.pressEventCamera.Get());
    if (!local) return;
    mPointerStart = *local;
    mContentStart = c->anchoredPosition;
    // Resets the velocity sample too, or the first frame of the drag would count movement made
    // before it.
    mPrevPosition = c->anchoredPosition;
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!mDragging || !v || !c) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position,
                                                                          data.pressEventCamera.Get());
    if (!local) return;
    // Measured from the start of the drag rather than from the last event, so errors do not add up
    // and the content stays under the pointer.
    glm::vec2 target = mContentStart + (*local - mPointerStart);
    glm::vec2 offset = OffsetToBounds(target - c->anchoredPosition);
    if (movementType == MovementType::Clamped) {
        // Adding the offset puts the content exactly on the edge.
        target += offset;
    } else if (movementType == MovementType::Elastic) {
        // First back to the edge, then past it by the damped amount. In a view of 200, a target
        // 100 too far has offset -100 and ends up about 43 past the edge.
        Rect view = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.f) target[a] = target[a] + offset[a] - RubberDelta(offset[a], view.size()[a]);
    }
    MoveContentTo(target);
    Notify();
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // mVelocity is kept, as LateUpdate uses it for the glide.
    mDragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    // The velocity sample divides by dt, so a frame without elapsed time is skipped.
    if (dt <= 0.f) return;
    if (mDragging) {
        // Sampled once per frame, however many drag events arrived in it. The spring and glide
        // below must not run while the pointer holds the content.
        if (inertia) mVelocity = (c->anchoredPosition - mPrevPosition) / dt;
        mPrevPosition = c->anchoredPosition;
        return;
    }
    glm::vec2 offset = OffsetToBounds({0.f, 0.f});
    glm::vec2 pos = c->anchoredPosition;
    bool moved = false;
    for (int a = 0; a < 2; ++a) {
        if (movementType == MovementType::Elastic && offset[a] != 0.f) {
            // Spring back: most of the way within `elasticity` seconds.
            float k = elasticity > 0.f ? std::min(1.f, dt / elasticity) : 1.f;
            // With elasticity 0.1 and a frame of 0.016 s, k is 0.16, so an offset of 50 shrinks by
            // 8.
            float step = offset[a] * k;
            // Each step covers only a fraction of the rest, so the last half unit is taken at once
            // to let the motion end.
            if (std::fabs(offset[a] - step) < 0.5f) step = offset[a];
            pos[a] += step;
            mVelocity[a] = 0.f;
            moved = true;
        } else if (inertia && mVelocity[a] != 0.f) {
            // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of
            // 1000 falls to 135 after one second.
            mVelocity[a] *= std::pow(decelerationRate, dt);
            if (std::fabs(mVelocity[a]) < 1.f) mVelocity[a] = 0.f;
            pos[a] += mVelocity[a] * dt;
            moved = true;
        } else {
            mVelocity[a] = 0.f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // Checks the position about to be applied, so clamped content does not overshoot for a
        // frame. An axis that hits its edge also loses its velocity.
        glm::vec2 fix = OffsetToBounds(pos - c->anchoredPosition);
        pos += fix;
        for (int a = 0; a < 2; ++a)
            if (fix[a] != 0.f) mVelocity[a] = 0.f;
    }
    if (moved) {
        MoveContentTo(pos);
        Notify();
    }
}

void ScrollRect::OnDisable() {
    // Ends the drag as well, so later OnDrag calls are ignored until a new OnBeginDrag.
    mDragging = false;
    mVelocity = {0.f, 0.f};
}

}  // namespace engine

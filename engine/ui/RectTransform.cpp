/*
 * Computes rectangles, positions and matrices from anchors, pivot and offsets on demand. Nothing
 * is cached, so a field changed here or in a parent shows in the next call. A rectangle depends on
 * its parent's, so layout runs from the top of the chain down, and the matrices are then
 * multiplied from the object up. The methods ending in In do one level for a given parent
 * rectangle; the others find that rectangle first. The setters solve the same formulas backwards
 * and write only this object's local fields.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* object) {
    // Only RectTransforms say they place their object.
    return object ? static_cast<RectTransform*>(object->placement()) : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    auto* go = gameObject();
    return go ? Of(go->parent()) : nullptr;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // In a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give a width of 180, and pivot 0.5
    // puts the left edge at -90. With equal anchors the parent's size drops out.
    glm::vec2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec3 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    glm::vec2 anchorRef = anchorMin + (anchorMax - anchorMin) * pivot;
    // For a parent with x = -100 and width 200, an anchorRef of 0.5 lands at 0, and
    // anchoredPosition is added to that.
    glm::vec2 p = glm::vec2(parentRect.x, parentRect.y) + parentRect.size() * anchorRef + anchoredPosition;
    return {p.x, p.y, localZ};
}

glm::mat4 RectTransform::LocalToParentIn(const Rect& parentRect) const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), LocalPositionIn(parentRect));
    if (localRotation != glm::quat(1.f, 0.f, 0.f, 0.f)) m = m * glm::mat4_cast(localRotation);
    // A point is scaled first, then rotated about the pivot, then moved.
    return glm::scale(m, localScale);
}

Rect RectTransform::rect() const {
    // Each level rests on its parent's: gather the chain, then lay it out
    // from the top, without a call a level.
    constexpr size_t kDeep = 48;
    const RectTransform* chain[kDeep];
    size_t n = 0;
    const RectTransform* t = this;
    for (; t && n < kDeep; t = t->parentRect()) chain[n++] = t;
    // If the chain did not fit, t is the first ancestor left out, and its own rect() covers the
    // rest; otherwise the top level is laid out in an empty Rect.
    Rect r = t ? t->rect() : Rect{};
    while (n > 0) r = chain[--n]->RectIn(r);
    return r;
}

glm::vec3 RectTransform::localPosition() const {
    auto* p = parentRect();
    return LocalPositionIn(p ? p->rect() : Rect{});
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
    glm::vec3 current = localPosition();
    // Adding the difference leaves the anchors alone: going from x = 30 to x = 50 adds 20,
    // whatever the anchors contribute.
    anchoredPosition += glm::vec2(position.x - current.x, position.y - current.y);
    localZ = position.z;
}

glm::mat4 RectTransform::localToParentMatrix() const {
    auto* p = parentRect();
    return LocalToParentIn(p ? p->rect() : Rect{});
}

glm::mat4 RectTransform::localToWorldMatrix() const {
    // Every level's rectangle rests on its parent's: walk the chain once and
    // lay the rectangles out from the top, instead of once for each level.
    constexpr size_t kDeep = 48;
    const RectTransform* chain[kDeep];
    size_t n = 0;
    for (const RectTransform* t = this; t; t = t->parentRect()) {
        // Too deep for the arrays: multiply level by level instead, where each level works out its
        // parent's rectangle again. Slower, with the same meaning.
        if (n == kDeep) {
            glm::mat4 m = localToParentMatrix();
            for (auto* p = parentRect(); p; p = p->parentRect()) m = p->localToParentMatrix() * m;
            return m;
        }
        chain[n++] = t;
    }
    Rect within[kDeep];
    Rect above{};
    // The test comes before the decrement, so the unsigned index stops after 0. within[i] must be
    // stored before above is replaced, as it is the parent's rectangle that chain[i] is placed in.
    for (size_t i = n; i-- > 0;) {
        within[i] = above;
        above = chain[i]->RectIn(above);
    }
    glm::mat4 m = chain[0]->LocalToParentIn(within[0]);
    // Each parent goes on the left, so a point passes through the object's own matrix first.
    for (size_t i = 1; i < n; ++i) m = chain[i]->LocalToParentIn(within[i]) * m;
    return m;
}

glm::mat4 RectTransform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 RectTransform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 RectTransform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

glm::vec3 RectTransform::position() const {
    return TransformPoint(glm::vec3(0.f));
}

void RectTransform::SetPosition(glm::vec3 world) {
    auto* p = parentRect();
    glm::vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    SetLocalPosition(inParent);
}

glm::quat RectTransform::rotation() const {
    glm::quat q = localRotation;
    for (auto* p = parentRect(); p; p = p->parentRect()) q = p->localRotation * q;
    return glm::normalize(q);
}

void RectTransform::SetRotation(glm::quat world) {
    auto* p = parentRect();
    // The world rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local part.
    localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 RectTransform::forward() const {
    glm::vec3 f = glm::vec3(localToWorldMatrix() * glm::vec4(0.f, 0.f, 1.f, 0.f));
    float len = glm::length(f);
    // A zero scale can flatten the axis to nothing; +z then stands in, so callers get a unit
    // vector.
    return len > 0.f ? f / len : glm::vec3(0.f, 0.f, 1.f);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0.f), glm::vec3(r.xMin(), r.yMax(), 0.f),
            glm::vec3(r.xMax(), r.yMax(), 0.f), glm::vec3(r.xMax(), r.yMin(), 0.f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    glm::mat4 m = localToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    auto* p = parentRect();
    glm::vec2 parent = p ? p->rect().size() : glm::vec2(0.f);
    // RectIn() solved for sizeDelta: a size of 180 in a 200-wide parent with anchors 0 and 1 gives
    // -20.
    sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::StretchToParent() {
    // The pivot may stay as it is: with zero offsets its share cancels out and the rectangle
    // covers the parent.
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    anchoredPosition = {0.f, 0.f};
}

}  // namespace engine

#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class GameObject;

// The rectangle of a UI object, placed by anchors in its parent's rectangle.
// The anchor reference point lerp(anchorMin, anchorMax, pivot) in the
// parent's rect, plus anchoredPosition, is where the pivot sits. An object
// without a RectTransform parent is laid out against a zero-size parent at
// the origin, so its size is sizeDelta and its pivot sits at anchoredPosition.
// Main thread.
class RectTransform : public UIBehaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f, 0.f};
    glm::vec2 sizeDelta{100.f, 100.f};
    float localZ = 0.f;
    glm::vec3 localScale{1.f, 1.f, 1.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The transform of an object (nullptr when it has none).
    static RectTransform* Of(const GameObject* object);

    // The rectangle in local space: lower-left at -pivot * size.
    Rect rect() const;
    // Where the pivot sits in the parent's space.
    glm::vec3 localPosition() const;
    void SetLocalPosition(glm::vec3 position);
    // The pivot in world space.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    // The world rotation: the local rotations up the chain (scale left out).
    glm::quat rotation() const;
    void SetRotation(glm::quat world);

    glm::mat4 localToParentMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    // The transform's forward (+z) in world space; the rectangle's plane normal.
    glm::vec3 forward() const;

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // Keeps the anchors and sets sizeDelta so that the rect has this size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent: anchors 0..1, no offsets.
    void StretchToParent();

    // The same layout for a known parent rect (hit tests walk the tree top
    // down and pass it in instead of walking up for every object).
    Rect RectIn(const Rect& parentRect) const;
    glm::vec3 LocalPositionIn(const Rect& parentRect) const;
    glm::mat4 LocalToParentIn(const Rect& parentRect) const;

protected:
    bool PlacesItsObject() const final { return true; }
};

}  // namespace engine

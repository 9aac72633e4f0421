/*
 * Shared base for layout groups: it finds the children to place, turns the alignment into a
 * fraction and writes positions into child rects. LateUpdate starts a rebuild only from the root
 * of a layout chain, so nested groups are not laid out again by their own updates.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rect() const {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::children() const {
    RectTransform* r = rect();
    return r ? LayoutUtility::LayoutChildren(*r) : std::vector<RectTransform*>{};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchors are declared row by row, three to a row: LowerCenter is 7, giving 0.5 across and
    // 1 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.anchorMin[axis] = axis == 0 ? 0.f : 1.f;
    child.anchorMax[axis] = child.anchorMin[axis];
    float s = size >= 0.f ? size : child.rect().size()[axis];
    if (size >= 0.f) child.sizeDelta[axis] = size;
    // `pos` runs right or down from the corner, while y points up, hence the minus signs. At pos
    // 10, size 100 and a centred pivot, x becomes 60 and y -60.
    if (axis == 0)
        child.anchoredPosition.x = pos + s * child.pivot.x;
    else
        child.anchoredPosition.y = -pos - s * (1.f - child.pivot.y);
}

void LayoutGroup::LateUpdate() {
    GameObject* go = gameObject();
    if (LayoutRebuilder::LayoutRoot(go) != go) return;
    if (auto* r = rect()) LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

}  // namespace engine

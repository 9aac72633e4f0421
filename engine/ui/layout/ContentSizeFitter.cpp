/*
 * Sets an object's own size along an axis to the minimum or preferred size that LayoutUtility
 * reports. LayoutRebuilder calls SetLayout once per axis during a pass, and LateUpdate starts such
 * a pass when this object heads its layout chain.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = RectTransform::Of(gameObject());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::LateUpdate() {
    GameObject* go = gameObject();
    // Below another layout component the chain's root runs the pass, and that pass reaches this
    // fitter too.
    if (LayoutRebuilder::LayoutRoot(go) != go) return;
    // With a group on the same object, the group's late update runs the layout.
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return;
    if (auto* rt = RectTransform::Of(go)) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

}  // namespace engine

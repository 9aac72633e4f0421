/*
 * Sizes a rect to its preferred width and height, held within a clamp per axis. LateUpdate runs
 * both passes, horizontal first because that pass resets the shared tracker, then compares the
 * resulting size with the last one and asks the nearest parent group to lay out again when it
 * differs. The fit setters and OnEnable reach the same group through SetDirty, which does nothing
 * while the component is inactive or disabled.
 */
#include "client/ui/widgets/CustomSizeFilter.h"

#include <algorithm>

#include "client/ui/widgets/CustomLayout.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace poke {

namespace {
// A copy made from a live object keeps the fit and its bounds.
[[maybe_unused]] const bool kCopies = (engine::ObjectCopy::AddCopier(typeid(CustomSizeFilter),
                                                                      [](const engine::Component& c, engine::GameObject& to) {
                                                                          const auto& from = static_cast<const CustomSizeFilter&>(c);
                                                                          auto* copy = to.AddComponent<CustomSizeFilter>();
                                                                          // The clamps go in before the fits: a fit that
                                                                          // differs from the default calls SetDirty, which may
                                                                          // run a parent layout, and the bounds are in place
                                                                          // by then.
                                                                          copy->mHorClamp = from.mHorClamp;
                                                                          copy->mVertiClamp = from.mVertiClamp;
                                                                          copy->horizontalFit(from.horizontalFit());
                                                                          copy->verticalFit(from.verticalFit());
                                                                      }),
                                       true);
}  // namespace

engine::RectTransform* CustomSizeFilter::rectTransform() {
    ENGINE_SLOT(CustomSizeFilter, rectTransform);
    // Looked up on first use and kept in a handle; while there is no game object the result stays
    // null and a later call tries again.
    if (!m_Rect && gameObject()) m_Rect = engine::RectTransform::Of(gameObject());
    return m_Rect.Get();
}

void CustomSizeFilter::horizontalFit(FitMode mode) {
    ENGINE_SLOT_OVERLOAD(CustomSizeFilter, horizontalFit, "(FitMode)", mode);
    // Setting the same mode again costs no parent layout. A new mode is only stored here; the rect
    // takes its new size in the layout passes.
    if (mode == m_HorizontalFit) return;
    m_HorizontalFit = mode;
    SetDirty();
}

void CustomSizeFilter::verticalFit(FitMode mode) {
    ENGINE_SLOT_OVERLOAD(CustomSizeFilter, verticalFit, "(FitMode)", mode);
    if (mode == m_VerticalFit) return;
    m_VerticalFit = mode;
    SetDirty();
}

void CustomSizeFilter::SetLayoutHorizontal() {
    ENGINE_SLOT(CustomSizeFilter, SetLayoutHorizontal);
    // Clears the flags of both axes, so this must run before SetLayoutVertical; in the other order
    // drivesY would be lost.
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void CustomSizeFilter::SetLayoutVertical() {
    ENGINE_SLOT(CustomSizeFilter, SetLayoutVertical);
    HandleSelfFittingAlongAxis(1);
}

void CustomSizeFilter::HandleSelfFittingAlongAxis(int axis) {
    ENGINE_SLOT(CustomSizeFilter, HandleSelfFittingAlongAxis, axis);
    auto* rect = rectTransform();
    if (!rect) return;
    m_Tracker.rect = rect;
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    // An unconstrained axis keeps its size and its tracker flag stays false.
    if (mode == FitMode::Unconstrained) return;
    (axis == 0 ? m_Tracker.drivesX : m_Tracker.drivesY) = true;
    // x is the minimum and y the maximum: with 30 and 100, a preferred size of 140 gives 100 and
    // one of 12 gives 30.
    glm::vec2 clamp = axis == 0 ? mHorClamp : mVertiClamp;
    float preferred = engine::LayoutUtility::GetPreferredSize(*rect, axis);
    // Bounds given the wrong way round keep the minimum, as a clamp would.
    float size = std::max(clamp.x, std::min(preferred, clamp.y));
    rect->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectTransform::Axis::Horizontal
                                              : engine::RectTransform::Axis::Vertical,
                                    size);
}

void CustomSizeFilter::SetDirty() {
    ENGINE_SLOT(CustomSizeFilter, SetDirty);
    if (!isActiveAndEnabled()) return;
    CustomLayout::MsParentLayout(rectTransform());
}

void CustomSizeFilter::OnEnable() {
    ENGINE_SLOT_OVERRIDE(CustomSizeFilter, engine::Component, OnEnable);
    SetDirty();
}

void CustomSizeFilter::OnDisable() {
    ENGINE_SLOT_OVERRIDE(CustomSizeFilter, engine::Component, OnDisable);
    m_Tracker.Clear();
    // Goes to the parent directly, since SetDirty would return early if the component already
    // counts as disabled at this point.
    CustomLayout::MsParentLayout(rectTransform());
}

void CustomSizeFilter::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(CustomSizeFilter, engine::Component, LateUpdate);
    auto* rect = rectTransform();
    if (!rect) return;
    SetLayoutHorizontal();
    SetLayoutVertical();
    glm::vec2 size{rect->rect().width, rect->rect().height};
    if (size != mLastSize_) {
        // A negative width marks that no size was recorded yet. Going from -1 to 80 only stores
        // the size; going from 80 to 95 later also has the parent group lay out again.
        bool first = mLastSize_.x < 0.f;
        mLastSize_ = size;
        if (!first) SetDirty();
    }
}

}  // namespace poke

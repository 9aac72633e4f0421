#include "client/ui/widgets/CustomSizeFilter.h"

#include <algorithm>

#include "client/ui/widgets/CustomLayout.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace poke {

engine::RectTransform* CustomSizeFilter::rectTransform() {
    ENGINE_PATCH("CustomSizeFilter.rectTransform", ([](poke::CustomSizeFilter& s_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::rectTransform();
                 }),
                 *this);
    if (!m_Rect && gameObject()) m_Rect = engine::RectTransform::Of(gameObject());
    return m_Rect.Get();
}

void CustomSizeFilter::horizontalFit(FitMode mode) {
    ENGINE_PATCH("CustomSizeFilter.horizontalFit(FitMode)",
                 ([](poke::CustomSizeFilter& s_, poke::CustomSizeFilter::FitMode a0_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::horizontalFit(a0_);
                 }),
                 *this, mode);
    if (mode == m_HorizontalFit) return;
    m_HorizontalFit = mode;
    SetDirty();
}

void CustomSizeFilter::verticalFit(FitMode mode) {
    ENGINE_PATCH("CustomSizeFilter.verticalFit(FitMode)",
                 ([](poke::CustomSizeFilter& s_, poke::CustomSizeFilter::FitMode a0_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::verticalFit(a0_);
                 }),
                 *this, mode);
    if (mode == m_VerticalFit) return;
    m_VerticalFit = mode;
    SetDirty();
}

void CustomSizeFilter::SetLayoutHorizontal() {
    ENGINE_PATCH("CustomSizeFilter.SetLayoutHorizontal", ([](poke::CustomSizeFilter& s_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::SetLayoutHorizontal();
                 }),
                 *this);
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void CustomSizeFilter::SetLayoutVertical() {
    ENGINE_PATCH("CustomSizeFilter.SetLayoutVertical", ([](poke::CustomSizeFilter& s_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::SetLayoutVertical();
                 }),
                 *this);
    HandleSelfFittingAlongAxis(1);
}

void CustomSizeFilter::HandleSelfFittingAlongAxis(int axis) {
    ENGINE_PATCH("CustomSizeFilter.HandleSelfFittingAlongAxis",
                 ([](poke::CustomSizeFilter& s_, int a0_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::HandleSelfFittingAlongAxis(a0_);
                 }),
                 *this, axis);
    auto* rect = rectTransform();
    if (!rect) return;
    m_Tracker.rect = rect;
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    (axis == 0 ? m_Tracker.drivesX : m_Tracker.drivesY) = true;
    glm::vec2 clamp = axis == 0 ? mHorClamp : mVertiClamp;
    float preferred = engine::LayoutUtility::GetPreferredSize(*rect, axis);
    // Bounds given the wrong way round keep the minimum, as a clamp would.
    float size = std::max(clamp.x, std::min(preferred, clamp.y));
    rect->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectTransform::Axis::Horizontal
                                              : engine::RectTransform::Axis::Vertical,
                                    size);
}

void CustomSizeFilter::SetDirty() {
    ENGINE_PATCH("CustomSizeFilter.SetDirty", ([](poke::CustomSizeFilter& s_) -> decltype(auto) {
                     return s_.poke::CustomSizeFilter::SetDirty();
                 }),
                 *this);
    if (!isActiveAndEnabled()) return;
    CustomLayout::MsParentLayout(rectTransform());
}

void CustomSizeFilter::OnEnable() {
    ENGINE_PATCH_OVERRIDE(
        "CustomSizeFilter.OnEnable",
        ([](poke::CustomSizeFilter& s_) -> decltype(auto) { return s_.poke::CustomSizeFilter::OnEnable(); }),
        ([](poke::CustomSizeFilter& s_) -> decltype(auto) { return s_.engine::Component::OnEnable(); }),
        *this);
    SetDirty();
}

void CustomSizeFilter::OnDisable() {
    ENGINE_PATCH_OVERRIDE(
        "CustomSizeFilter.OnDisable",
        ([](poke::CustomSizeFilter& s_) -> decltype(auto) { return s_.poke::CustomSizeFilter::OnDisable(); }),
        ([](poke::CustomSizeFilter& s_) -> decltype(auto) { return s_.engine::Component::OnDisable(); }),
        *this);
    m_Tracker.Clear();
    CustomLayout::MsParentLayout(rectTransform());
}

void CustomSizeFilter::LateUpdate() {
    ENGINE_PATCH_OVERRIDE(
        "CustomSizeFilter.LateUpdate", ([](poke::CustomSizeFilter& s_) -> decltype(auto) {
            return s_.poke::CustomSizeFilter::LateUpdate();
        }),
        ([](poke::CustomSizeFilter& s_) -> decltype(auto) { return s_.engine::Component::LateUpdate(); }),
        *this);
    auto* rect = rectTransform();
    if (!rect) return;
    SetLayoutHorizontal();
    SetLayoutVertical();
    glm::vec2 size{rect->rect().width, rect->rect().height};
    if (size != mLastSize_) {
        bool first = mLastSize_.x < 0.f;
        mLastSize_ = size;
        if (!first) SetDirty();
    }
}

}  // namespace poke

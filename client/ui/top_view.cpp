/*
 * Gives overlays full-size child nodes to hang on. On release it clears the tips and runs a closer
 * shared by all instances before the base class releases the view.
 */
#include "client/ui/top_view.h"

#include "client/core/GuardedCall.h"
#include "client/ui/TipsMessage.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {
std::function<void()>& PanelCloser() {
    static std::function<void()> closer;
    return closer;
}
}  // namespace

// There is one slot: a second closer replaces the first, and an empty function turns the step off.
void top_view::SetPanelCloser(std::function<void()> closer) {
    ENGINE_SLOT_STATIC(top_view, SetPanelCloser, closer);
    PanelCloser() = std::move(closer);
}

void top_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(top_view, poke::UIBase, OnRelease);
    if (TipsMessage::HasInstance()) TipsMessage::Instance().ClearTips();
    if (PanelCloser()) GuardedCall(CaughtAs::Error, "close the in-game panels", PanelCloser());
    UIBase::OnRelease();
}

engine::RectTransform* top_view::GetNewChildRoot(const std::string& name) {
    ENGINE_SLOT(top_view, GetNewChildRoot, name);
    auto* child = engine::World::Instance().CreateObject(name, gameObject());
    auto* rt = engine::RectTransform::Of(child);
    // The child needs a RectTransform because anchors from 0 to 1 with a zero sizeDelta are what
    // make it follow its parent's size.
    if (!rt) rt = child->AddComponent<engine::RectTransform>();
    rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    rt->localScale = {1.f, 1.f, 1.f};
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->anchoredPosition = {0.f, 0.f};
    rt->localZ = 0.f;
    rt->sizeDelta = {0.f, 0.f};
    return rt;
}

}  // namespace poke

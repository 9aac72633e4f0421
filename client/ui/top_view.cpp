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

void top_view::SetPanelCloser(std::function<void()> closer) {
    ENGINE_PATCH("top_view.SetPanelCloser", ([](std::function<void()> a0_) -> decltype(auto) {
                     return poke::top_view::SetPanelCloser(std::move(a0_));
                 }),
                 closer);
    PanelCloser() = std::move(closer);
}

void top_view::OnRelease() {
    ENGINE_PATCH_OVERRIDE(
        "top_view.OnRelease",
        ([](poke::top_view& s_) -> decltype(auto) { return s_.poke::top_view::OnRelease(); }),
        ([](poke::top_view& s_) -> decltype(auto) { return s_.poke::UIBase::OnRelease(); }), *this);
    if (TipsMessage::HasInstance()) TipsMessage::Instance().ClearTips();
    if (PanelCloser()) GuardedCall(CaughtAs::Error, "close the in-game panels", PanelCloser());
    UIBase::OnRelease();
}

engine::RectTransform* top_view::GetNewChildRoot(const std::string& name) {
    ENGINE_PATCH("top_view.GetNewChildRoot",
                 ([](poke::top_view& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::top_view::GetNewChildRoot(a0_);
                 }),
                 *this, name);
    auto* child = engine::World::Instance().CreateObject(name, gameObject());
    auto* rt = engine::RectTransform::Of(child);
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

#include "client/ui/widgets/AutoLayoutScroller.h"

#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"

namespace poke {

AutoLayoutScroller* AutoLayoutScroller::Get(engine::GameObject* obj) {
    ENGINE_PATCH(
        "AutoLayoutScroller.Get",
        ([](engine::GameObject* a0_) -> decltype(auto) { return poke::AutoLayoutScroller::Get(a0_); }), obj);
    if (!obj) return nullptr;
    if (auto* c = obj->GetComponent<AutoLayoutScroller>()) return c;
    auto* c = obj->AddComponent<AutoLayoutScroller>();
    c->InitData();
    return c;
}

void AutoLayoutScroller::InitData() {
    ENGINE_PATCH("AutoLayoutScroller.InitData", ([](poke::AutoLayoutScroller& s_) -> decltype(auto) {
                     return s_.poke::AutoLayoutScroller::InitData();
                 }),
                 *this);
    for (auto* child : gameObject()->children()) {
        if (auto* rt = engine::RectTransform::Of(child)) childTrans.emplace_back(rt);
    }
}

float AutoLayoutScroller::HeightOf(const engine::Handle<engine::RectTransform>& rt) {
    ENGINE_PATCH("AutoLayoutScroller.HeightOf",
                 ([](const engine::Handle<engine::RectTransform>& a0_) -> decltype(auto) {
                     return poke::AutoLayoutScroller::HeightOf(a0_);
                 }),
                 rt);
    return rt ? rt->rect().height : 0.f;
}

float AutoLayoutScroller::GetItemBeginY(size_t index) const {
    ENGINE_PATCH("AutoLayoutScroller.GetItemBeginY",
                 ([](const poke::AutoLayoutScroller& s_, size_t a0_) -> decltype(auto) {
                     return s_.poke::AutoLayoutScroller::GetItemBeginY(a0_);
                 }),
                 *this, index);
    float y = rangeOffset;
    for (size_t i = 0; i < index && i < childTrans.size(); ++i) y += itemInterval + HeightOf(childTrans[i]);
    return y;
}

float AutoLayoutScroller::GetAllHeight() const {
    ENGINE_PATCH("AutoLayoutScroller.GetAllHeight",
                 ([](const poke::AutoLayoutScroller& s_) -> decltype(auto) {
                     return s_.poke::AutoLayoutScroller::GetAllHeight();
                 }),
                 *this);
    float sum = 0.f;
    for (const auto& rt : childTrans) sum += HeightOf(rt);
    return sum + itemInterval * (static_cast<float>(childTrans.size()) - 1.f) + 2.f * rangeOffset;
}

void AutoLayoutScroller::Work(engine::RectTransform* root) {
    ENGINE_PATCH("AutoLayoutScroller.Work",
                 ([](poke::AutoLayoutScroller& s_, engine::RectTransform* a0_) -> decltype(auto) {
                     return s_.poke::AutoLayoutScroller::Work(a0_);
                 }),
                 *this, root);
    if (!root) return;
    engine::Routines::Start(*this, WorkRoutine(engine::Handle<engine::RectTransform>(root)));
}

engine::Routine AutoLayoutScroller::WorkRoutine(engine::Handle<engine::RectTransform> root) {
    engine::EndOfFrame wait;
    co_await wait;
    LayoutNow(root.Get());
}

void AutoLayoutScroller::LayoutNow(engine::RectTransform* root) {
    ENGINE_PATCH("AutoLayoutScroller.LayoutNow",
                 ([](poke::AutoLayoutScroller& s_, engine::RectTransform* a0_) -> decltype(auto) {
                     return s_.poke::AutoLayoutScroller::LayoutNow(a0_);
                 }),
                 *this, root);
    if (!root) return;
    root->pivot = {0.5f, 1.f};
    auto* viewport = root->parentRect();
    allHight = GetAllHeight() - (viewport ? viewport->rect().height : 0.f);
    root->sizeDelta = {root->sizeDelta.x, allHight};
    root->anchoredPosition = {root->anchoredPosition.x, 0.f};
    for (size_t i = 0; i < childTrans.size(); ++i) {
        if (auto* block = childTrans[i].Get()) block->anchoredPosition = {0.f, -GetItemBeginY(i)};
    }
}

void AutoLayoutScroller::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "AutoLayoutScroller.OnDestroy", ([](poke::AutoLayoutScroller& s_) -> decltype(auto) {
            return s_.poke::AutoLayoutScroller::OnDestroy();
        }),
        ([](poke::AutoLayoutScroller& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }),
        *this);
    engine::Routines::StopAll(*this);
}

}  // namespace poke

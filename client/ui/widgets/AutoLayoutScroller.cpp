/*
 * Stacks an object's children vertically and sizes the scroll content around them. Get adds the
 * component and collects the children once; Work then waits for the end of the frame before
 * LayoutNow sums the heights, resizes the content and places each child.
 */
#include "client/ui/widgets/AutoLayoutScroller.h"

#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"

namespace poke {

AutoLayoutScroller* AutoLayoutScroller::Get(engine::GameObject* obj) {
    ENGINE_SLOT_STATIC(AutoLayoutScroller, Get, obj);
    if (!obj) return nullptr;
    if (auto* c = obj->GetComponent<AutoLayoutScroller>()) return c;
    auto* c = obj->AddComponent<AutoLayoutScroller>();
    c->InitData();
    return c;
}

// Appends without clearing, so a second call would list the same children twice. Children added to
// the object afterwards are not in the list.
void AutoLayoutScroller::InitData() {
    ENGINE_SLOT(AutoLayoutScroller, InitData);
    for (auto* child : gameObject()->children()) {
        if (auto* rt = engine::RectTransform::Of(child)) childTrans.emplace_back(rt);
    }
}

float AutoLayoutScroller::HeightOf(const engine::Handle<engine::RectTransform>& rt) {
    ENGINE_SLOT_STATIC(AutoLayoutScroller, HeightOf, rt);
    return rt ? rt->rect().height : 0.f;
}

float AutoLayoutScroller::GetItemBeginY(size_t index) const {
    ENGINE_SLOT(AutoLayoutScroller, GetItemBeginY, index);
    float y = rangeOffset;
    // With offset 20, gap 10 and heights 100 and 50, the blocks begin at 20 and 130.
    for (size_t i = 0; i < index && i < childTrans.size(); ++i) y += itemInterval + HeightOf(childTrans[i]);
    return y;
}

float AutoLayoutScroller::GetAllHeight() const {
    ENGINE_SLOT(AutoLayoutScroller, GetAllHeight);
    float sum = 0.f;
    for (const auto& rt : childTrans) sum += HeightOf(rt);
    // The same two blocks give 150 + 10 + 40 = 200. The count becomes a float before 1 is taken
    // off, as a size_t of 0 would wrap.
    return sum + itemInterval * (static_cast<float>(childTrans.size()) - 1.f) + 2.f * rangeOffset;
}

void AutoLayoutScroller::Work(engine::RectTransform* root) {
    ENGINE_SLOT(AutoLayoutScroller, Work, root);
    if (!root) return;
    engine::Routines::Start(*this, WorkRoutine(engine::Handle<engine::RectTransform>(root)));
}

// Takes a handle, not a pointer: the root may be destroyed during the wait, and LayoutNow returns
// on null.
engine::Routine AutoLayoutScroller::WorkRoutine(engine::Handle<engine::RectTransform> root) {
    ENGINE_SLOT_ROUTINE(AutoLayoutScroller, WorkRoutine, root);
    engine::EndOfFrame wait;
    co_await wait;
    LayoutNow(root.Get());
}

void AutoLayoutScroller::LayoutNow(engine::RectTransform* root) {
    ENGINE_SLOT(AutoLayoutScroller, LayoutNow, root);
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
    ENGINE_SLOT_OVERRIDE(AutoLayoutScroller, engine::Component, OnDestroy);
    // WorkRoutine resumes on this object, so a pending one must not outlive it.
    engine::Routines::StopAll(*this);
}

}  // namespace poke

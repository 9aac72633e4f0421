/*
 * Scrolls tall content to its far end: on the vertical layout pass it compares the content's
 * preferred height with the height of the enclosing scroll area and moves the content by the
 * difference. Another layout group on the same object, when enabled, supplies the sizes and
 * replaces this one's LateUpdate.
 */
#include "client/social/ChangeChatScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/ScrollRect.h"

namespace poke {

const engine::LayoutGroup* ChangeChatScrollView::OtherGroup() const {
    ENGINE_SLOT(ChangeChatScrollView, OtherGroup);
    engine::GameObject* go = gameObject();
    if (!go) return nullptr;
    for (auto* g : go->GetComponents<engine::LayoutGroup>())
        if (g != this && g->enabled()) return g;
    return nullptr;
}

// Without another group, the present size of the rect counts as preferred; 0 without a rect.
float ChangeChatScrollView::PreferredSize(int axis) const {
    ENGINE_SLOT(ChangeChatScrollView, PreferredSize, axis);
    if (const engine::LayoutGroup* other = OtherGroup()) return other->PreferredSize(axis);
    const engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
    return rt ? rt->rect().size()[axis] : 0.f;
}

void ChangeChatScrollView::SetLayout(int axis) {
    ENGINE_SLOT(ChangeChatScrollView, SetLayout, axis);
    if (axis == 0)
        SetLayoutHorizontal();
    else
        SetLayoutVertical();
}

// Widths and horizontal position are left alone.
void ChangeChatScrollView::SetLayoutHorizontal() {
    ENGINE_SLOT(ChangeChatScrollView, SetLayoutHorizontal);
}

void ChangeChatScrollView::SetLayoutVertical() {
    ENGINE_SLOT(ChangeChatScrollView, SetLayoutVertical);
    if (!mRect_) mRect_ = engine::RectTransform::Of(gameObject());
    engine::RectTransform* content = mRect_.Get();
    engine::RectTransform* area = ScrollArea();
    if (!content || !area) return;
    const float preferred = engine::LayoutUtility::GetPreferredSize(*content, 1);
    const float shown = area->rect().height;
    // With 900 preferred and 600 shown, y becomes 300. Content that fits keeps its position.
    if (preferred > shown) content->anchoredPosition.y = preferred - shown;
}

engine::RectTransform* ChangeChatScrollView::ScrollArea() {
    ENGINE_SLOT(ChangeChatScrollView, ScrollArea);
    // Searched once, from the parent upwards. A miss is remembered too, so a later change of
    // parent goes unnoticed.
    if (!mLooked_) {
        mLooked_ = true;
        for (engine::GameObject* go = gameObject() ? gameObject()->parent() : nullptr; go; go = go->parent())
            if (go->GetComponent<engine::ScrollRect>()) {
                mScroll_ = engine::RectTransform::Of(go);
                break;
            }
    }
    return mScroll_.Get();
}

void ChangeChatScrollView::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(ChangeChatScrollView, engine::LayoutGroup, LateUpdate);
    engine::GameObject* go = gameObject();
    if (!go || OtherGroup()) return;
    engine::LayoutGroup::LateUpdate();
}

}  // namespace poke

/*
 * Shows a long list through a small set of row objects that are moved and refilled as the view
 * scrolls. SetTotalCount sizes the content, and LateUpdate then runs UpdateVisible each frame to
 * compare the scroll position with the indices in mShown. Rows that leave the range are
 * deactivated and kept in mFree, and indices that enter it take a row from there before a new one
 * is made. A live row sits in either mShown or mFree, not both.
 */
#include "engine/ui/layout/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingList::scroll() const {
    return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr;
}

bool RecyclingList::vertical() const {
    // Vertical wins when both axes are enabled, and it is also the answer when there is no
    // ScrollRect.
    ScrollRect* s = scroll();
    return !s || s->vertical || !s->horizontal;
}

void RecyclingList::SetTotalCount(int count) {
    mTotal = std::max(0, count);
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content.Get() : nullptr;
    if (c) {
        // Gaps lie only between rows: 10 rows of 100 with spacing 5 need 1000 + 45 = 1045.
        float length = mTotal > 0
                           ? static_cast<float>(mTotal) * itemSize + static_cast<float>(mTotal - 1) * spacing
                           : 0.f;
        if (vertical()) {
            c->anchorMin = {0.f, 1.f};
            c->anchorMax = {1.f, 1.f};
            c->pivot = {0.5f, 1.f};
            c->sizeDelta = {0.f, length};
        } else {
            c->anchorMin = {0.f, 0.f};
            c->anchorMax = {0.f, 1.f};
            c->pivot = {0.f, 0.5f};
            c->sizeDelta = {length, 0.f};
        }
        // Must run before UpdateVisible, which reads the visible range from the content's
        // position; a shortened list could otherwise still be scrolled past its end.
        s->ClampContentIntoView();
    }
    UpdateVisible(true);
}

void RecyclingList::RefillCells() {
    if (ScrollRect* s = scroll()) {
        s->StopMovement();
        if (vertical())
            s->SetVerticalNormalizedPosition(1.f);
        else
            s->SetHorizontalNormalizedPosition(0.f);
    }
    UpdateVisible(true);
}

void RecyclingList::RefreshCells() {
    UpdateVisible(true);
}

GameObject* RecyclingList::ItemAt(int index) const {
    auto it = mShown.find(index);
    return it == mShown.end() ? nullptr : it->second.Get();
}

void RecyclingList::LateUpdate() {
    UpdateVisible(false);
}

void RecyclingList::Layout(GameObject* item, int index) const {
    auto* rt = RectTransform::Of(item);
    if (!rt) rt = item->AddComponent<RectTransform>();
    float offset = static_cast<float>(index) * (itemSize + spacing);
    if (vertical()) {
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        rt->sizeDelta = {0.f, itemSize};
        rt->anchoredPosition = {0.f, -offset};
    } else {
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {0.f, 1.f};
        rt->pivot = {0.f, 0.5f};
        rt->sizeDelta = {itemSize, 0.f};
        rt->anchoredPosition = {offset, 0.f};
    }
}

void RecyclingList::UpdateVisible(bool reloadAll) {
    ScrollRect* s = scroll();
    RectTransform* c = s ? s->content.Get() : nullptr;
    if (!c) return;
    // Rows destroyed from outside are forgotten.
    std::erase_if(mShown, [](const auto& kv) { return !kv.second; });
    // The reuse step below takes the last free entry without testing it, so dead ones have to go
    // first.
    std::erase_if(mFree, [](const ObjectRef& r) { return !r; });

    // This empty range stands when there is nothing to show: every shown row is parked and the
    // fill loop does not run.
    int first = 0, last = -1;
    float stride = itemSize + spacing;
    if (mTotal > 0 && stride > 0.f) {
        Rect content = s->ContentBounds();
        Rect view = s->ViewBounds();
        // Distance from the content's leading edge to the view's.
        float scrolled = vertical() ? content.yMax() - view.yMax() : view.xMin() - content.xMin();
        float viewLength = vertical() ? view.height : view.width;
        // With a stride of 100, a scroll of 250 and a view of 300, rows 2 to 5 are shown. The
        // clamp keeps valid indices while an elastic drag makes the scroll negative.
        first = std::clamp(static_cast<int>(std::floor(scrolled / stride)), 0, mTotal - 1);
        last = std::clamp(static_cast<int>(std::floor((scrolled + viewLength) / stride)), 0, mTotal - 1);
    }
    // Parking comes before filling so that rows leaving the view can serve the indices entering it
    // in the same pass.
    for (auto it = mShown.begin(); it != mShown.end();) {
        if (it->first < first || it->first > last) {
            it->second->SetActive(false);
            mFree.push_back(it->second);
            it = mShown.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        auto it = mShown.find(i);
        if (it != mShown.end() && !reloadAll) continue;
        GameObject* item = nullptr;
        if (it != mShown.end()) {
            item = it->second.Get();
        } else if (!mFree.empty()) {
            item = mFree.back().Get();
            mFree.pop_back();
        } else {
            item = createItem ? createItem(c->gameObject()) : nullptr;
            if (!item) {
                item = World::Instance().CreateObject("item", c->gameObject());
                item->AddComponent<RectTransform>();
            }
            if (item->parent() != c->gameObject()) item->SetParent(c->gameObject());
        }
        // The row is registered, placed and active before listeners run, so ItemAt(i) already
        // finds it from inside onItemLoad.
        mShown[i] = ObjectRef(item);
        Layout(item, i);
        item->SetActive(true);
        onItemLoad.Invoke(item, i);
    }
}

}  // namespace engine

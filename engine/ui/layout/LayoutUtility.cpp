/*
 * Answers what size an object wants and which children take part in its parent's layout. Values
 * set on an enabled LayoutElement come first, then what the object's group or widget reports.
 * Groups and fitters call these functions, and a nested group's answer asks its own children in
 * turn, so a query can travel down the tree.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

namespace {

// A disabled element counts as absent, so its overrides stop applying.
const LayoutElement* ElementOf(const RectTransform& rect) {
    auto* e = rect.gameObject() ? rect.gameObject()->GetComponent<LayoutElement>() : nullptr;
    return e && e->enabled() ? e : nullptr;
}

// The first match decides: an enabled group, then a text, then an image with a sprite. An object
// with both a group and an image is thus measured by its group's content.
float WidgetPreferred(const RectTransform& rect, int axis) {
    GameObject* go = rect.gameObject();
    if (!go) return 0.f;
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) return g->PreferredSize(axis);
    if (auto* t = go->GetComponent<Text>(); t && t->enabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (auto* i = go->GetComponent<Image>(); i && i->enabled() && i->sprite()) return i->nativeSize()[axis];
    return 0.f;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero counts as set, so it can override a group's own minimum.
        if (v >= 0.f) return v;
    }
    if (auto* g = rect.gameObject() ? rect.gameObject()->GetComponent<LayoutGroup>() : nullptr;
        g && g->enabled())
        return g->MinSize(axis);
    return 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = WidgetPreferred(rect, axis);
    if (auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0.f) pref = v;
    }
    // The minimum is a floor: preferred 50 with minimum 80 gives 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (auto* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.f) return v;
    }
    // Without a set value an object takes no share of free space, unless the group forces
    // expansion.
    return 0.f;
}

// Keeps the children's order in the hierarchy, which decides their place in the line or grid.
std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> out;
    GameObject* go = rect.gameObject();
    if (!go) return out;
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->GetChild(i);
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // ignoreLayout works only while its element is enabled; otherwise the child is laid out as
        // usual.
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

}  // namespace engine

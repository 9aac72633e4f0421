/*
 * Finds which object starts a layout and runs it over that object's subtree. Each pass covers one
 * axis and recurses through active children, so a child is sized after its parent has placed it.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

// Fitters run before groups on the same object, so a group places its children inside the size
// just fitted. An inactive object ends the descent for its whole subtree.
void Pass(GameObject* object, int axis) {
    if (!object->activeSelf()) return;
    for (auto* f : object->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout(axis);
    for (auto* g : object->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis);
    for (size_t i = 0; i < object->childCount(); ++i) Pass(object->GetChild(i), axis);
}

}  // namespace

bool LayoutRebuilder::HasLayoutComponent(const GameObject* object) {
    if (!object) return false;
    auto* g = object->GetComponent<LayoutGroup>();
    auto* f = object->GetComponent<ContentSizeFitter>();
    return (g && g->isActiveAndEnabled()) || (f && f->isActiveAndEnabled());
}

GameObject* LayoutRebuilder::LayoutRoot(GameObject* object) {
    GameObject* root = object;
    // The climb stops at the first parent without an active layout component, even if one sits
    // higher up. Null gives null.
    for (auto* p = object ? object->parent() : nullptr; p && HasLayoutComponent(p); p = p->parent()) root = p;
    return root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject* go = root.gameObject();
    if (!go) return;
    Pass(go, 0);
    Pass(go, 1);
}

}  // namespace engine

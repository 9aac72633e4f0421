#pragma once

namespace engine {

class GameObject;
class RectTransform;

// Runs the layout of a subtree: every fitter and group, parents before
// children, all widths first and then all heights (heights of wrapped text
// depend on widths).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The topmost object of the chain of layout components above (and
    // including) `object`; the one whose late update runs the layout.
    static GameObject* LayoutRoot(GameObject* object);
    static bool HasLayoutComponent(const GameObject* object);
};

}  // namespace engine

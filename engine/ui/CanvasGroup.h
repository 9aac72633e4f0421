#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Opacity and input switches for a subtree. Groups multiply (alpha) and
// combine (interactable, blocksRaycasts) from an object up its parents;
// a group with ignoreParentGroups ends the walk. Main thread.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the enabled groups on the object and above it.
    static float AlphaOf(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine

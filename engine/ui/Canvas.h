#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A surface that UI graphics draw on. A root canvas (no canvas above it)
// covers the screen: in overlay mode its world space is screen pixels; in
// camera mode it stands planeDistance in front of its camera, filling the
// view (without a camera it behaves as an overlay). A nested canvas draws
// with its root's sort order unless it overrides sorting. Main thread.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Handle<Camera> worldCamera;
    float planeDistance = 100.f;

    // The nearest canvas on the object or above it.
    static Canvas* Of(const GameObject* object);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The sort order its graphics draw (and are hit) with.
    int EffectiveSortingOrder();
    // Overlay for a camera canvas without a camera.
    RenderMode EffectiveRenderMode();
    // The camera events on this canvas are seen through; nullptr for overlays.
    Camera* eventCamera();
    // From the CanvasScaler on a root canvas (1 without one).
    float scaleFactor() const;

    // Fits a root canvas's RectTransform to the screen and its camera; the
    // raycaster calls it before each hit test. Nested canvases are left alone.
    void UpdateRootTransform();
};

}  // namespace engine

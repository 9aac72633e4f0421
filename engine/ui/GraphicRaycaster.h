#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class ICanvasRaycastFilter;
struct PointerEventData;

// Hit-tests the graphics of its canvas (on the same object) under a screen
// point. It covers the canvas's subtree except subtrees that carry a
// raycaster of their own. Enabled raycasters are listed for the event
// system. Main thread.
class GraphicRaycaster : public UIBehaviour {
public:
    // Back-facing graphics (turned away from the camera) are not hit.
    bool ignoreReversedGraphics = true;

    void OnEnable() override;
    void OnDisable() override;

    Canvas* canvas() const;
    Camera* eventCamera() const;
    // Appends this canvas's hits, front-most first.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out);

    // Enabled raycasters in the order they were enabled.
    static std::vector<GraphicRaycaster*> Active();

private:
    struct Walk;
    void Visit(GameObject* object, const glm::mat4& parentWorld, const Rect& parentRect, bool blocked,
               Walk& walk) const;
};

}  // namespace engine

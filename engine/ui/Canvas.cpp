#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace engine {

Canvas* Canvas::Of(const GameObject* object) {
    for (auto* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    auto* go = gameObject();
    return !go || !Of(go->parent());
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (c->gameObject()) {
        Canvas* up = Of(c->gameObject()->parent());
        if (!up) break;
        c = up;
    }
    return c;
}

int Canvas::EffectiveSortingOrder() {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->EffectiveSortingOrder();
}

RenderMode Canvas::EffectiveRenderMode() {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::eventCamera() {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

float Canvas::scaleFactor() const {
    auto* go = gameObject();
    auto* scaler = go ? go->GetComponent<CanvasScaler>() : nullptr;
    return scaler && scaler->enabled() ? scaler->ScaleFactor(UIScreen::size()) : 1.f;
}

void Canvas::UpdateRootTransform() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    float scale = scaleFactor();
    glm::vec2 screen = UIScreen::size();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = screen / scale;
    Camera* cam = EffectiveRenderMode() == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (!cam) {
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = glm::vec3(scale, scale, 1.f);
        rt->anchoredPosition = screen * 0.5f;
        rt->localZ = 0.f;
        return;
    }
    // One canvas unit spans the world size of a screen pixel at the plane,
    // times the scale. A lens that sees nothing leaves the canvas where it was.
    auto height = cam->FrustumHeightAt(planeDistance);
    if (!height || !(*height != 0.f)) return;
    float s = *height / screen.y * scale;
    // The pose is the camera's world pose, given in the parent's space, so
    // the canvas follows a rig that moves or turns.
    const glm::quat camRot = cam->rotation();
    const glm::vec3 centre = cam->position() + camRot * glm::vec3(0.f, 0.f, planeDistance);
    RectTransform* parent = rt->parentRect();
    rt->localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * camRot) : camRot;
    glm::vec3 parentScale(1.f);
    if (parent) {
        // Undo the parent's scale so the canvas keeps its world size.
        const glm::mat4 m = parent->localToWorldMatrix();
        for (int a = 0; a < 3; ++a) {
            const float len = glm::length(glm::vec3(m[a]));
            if (len > 0.f && std::isfinite(len)) parentScale[a] = len;
        }
    }
    rt->localScale = glm::vec3(s) / parentScale;
    rt->SetPosition(centre);
}

}  // namespace engine

#include "engine/ui/Canvas.h"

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
    // One canvas unit spans the world size of a screen pixel at the plane, times the scale.
    float worldPerPixel = cam->FrustumHeightAt(planeDistance) / screen.y;
    float s = worldPerPixel * scale;
    rt->localRotation = cam->rotation;
    rt->localScale = glm::vec3(s, s, s);
    glm::vec3 centre = cam->position + cam->forward() * planeDistance;
    rt->anchoredPosition = {centre.x, centre.y};
    rt->localZ = centre.z;
}

}  // namespace engine

/*
 * Maps points between world, viewport and screen, where the viewport runs from 0 to 1 across the
 * view. The screen mappings are the viewport ones with a scaling by the UIScreen size before or
 * after, and FrustumHeightAt supplies the lens for both directions. The pose is read from the
 * object's RectTransform on each call, so nothing here needs refreshing after a move.
 */
#include "engine/ui/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Result<glm::vec3> Checked(glm::vec3 v) {
    if (!Finite(v)) return Result<glm::vec3>::Error("the camera mapping gave no finite point");
    return v;
}

}  // namespace

void Camera::Awake() {
    // An existing transform is kept. While there is none, the setters do nothing and the pose
    // reads as the origin, unturned.
    if (auto* go = gameObject(); go && !RectTransform::Of(go)) go->AddComponent<RectTransform>();
}

RectTransform* Camera::transform() const { return RectTransform::Of(gameObject()); }

glm::vec3 Camera::position() const {
    const RectTransform* t = transform();
    return t ? t->position() : glm::vec3(0.f);
}

glm::quat Camera::rotation() const {
    const RectTransform* t = transform();
    return t ? t->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
}

void Camera::SetPosition(glm::vec3 world) {
    if (RectTransform* t = transform()) t->SetPosition(world);
}

void Camera::SetRotation(glm::quat world) {
    if (RectTransform* t = transform()) t->SetRotation(world);
}

float Camera::aspect() const {
    return static_cast<float>(UIScreen::width()) / static_cast<float>(UIScreen::height());
}

glm::vec3 Camera::forward() const { return rotation() * glm::vec3(0.f, 0.f, 1.f); }

glm::mat4 Camera::worldToCameraMatrix() const {
    // The inverse of a rigid pose: the rotation's transpose, the position taken back.
    const glm::mat4 turn = glm::mat4_cast(glm::normalize(rotation()));
    const glm::mat4 back = glm::transpose(turn);
    // The shift by -position acts on a point first and the turn second. The transpose undoes the
    // turn only because the rotation was normalised.
    return glm::translate(back, -position());
}

Result<float> Camera::FrustumHeightAt(float distance) const {
    if (orthographic) {
        // The negated test makes NaN fail as well, which a plain <= 0 would let through.
        if (!(orthographicSize > 0.f) || !std::isfinite(orthographicSize))
            return Result<float>::Error("the orthographic size is not above 0");
        return 2.f * orthographicSize;
    }
    if (!(fieldOfView > 0.f && fieldOfView < 180.f))
        return Result<float>::Error("the field of view is not between 0 and 180 degrees");
    // At distance 10 a 60 degree lens spans 2 * 10 * tan(30) = 11.55 units. A negative distance
    // gives a negative height.
    const float h = 2.f * distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    if (!std::isfinite(h)) return Result<float>::Error("no finite view height at that distance");
    return h;
}

Result<glm::vec3> Camera::WorldToViewportPoint(glm::vec3 world) const {
    if (!Finite(world)) return Result<glm::vec3>::Error("the world point is not finite");
    const glm::vec3 p = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.f));
    auto height = FrustumHeightAt(p.z);
    if (!height) return height.error();
    const float halfH = 0.5f * *height;
    // Only a zero height would divide by zero below. In perspective, a point behind the camera
    // still maps, mirrored and with a negative z, so a caller that minds must test z.
    if (halfH == 0.f) return Result<glm::vec3>::Error("the point lies at the camera's own depth");
    const float halfW = halfH * aspect();
    // With halfH = 10, p.y = 5 gives 0.5 + 0.25 = 0.75.
    return Checked({0.5f + 0.5f * p.x / halfW, 0.5f + 0.5f * p.y / halfH, p.z});
}

Result<glm::vec3> Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    if (!Finite(viewport)) return Result<glm::vec3>::Error("the viewport point is not finite");
    auto height = FrustumHeightAt(viewport.z);
    if (!height) return height.error();
    const float halfH = 0.5f * *height;
    const float halfW = halfH * aspect();
    // Reverses WorldToViewportPoint: y = 0.75 with halfH = 10 gives 0.25 * 2 * 10 = 5.
    const glm::vec3 local{(viewport.x - 0.5f) * 2.f * halfW, (viewport.y - 0.5f) * 2.f * halfH, viewport.z};
    return Checked(position() + rotation() * local);
}

Result<glm::vec3> Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    if (!Finite(screen)) return Result<glm::vec3>::Error("the screen point is not finite");
    return Checked({screen.x / static_cast<float>(UIScreen::width()),
                    screen.y / static_cast<float>(UIScreen::height()), screen.z});
}

Result<glm::vec3> Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    if (!Finite(viewport)) return Result<glm::vec3>::Error("the viewport point is not finite");
    return Checked({viewport.x * static_cast<float>(UIScreen::width()),
                    viewport.y * static_cast<float>(UIScreen::height()), viewport.z});
}

Result<glm::vec3> Camera::WorldToScreenPoint(glm::vec3 world) const {
    auto viewport = WorldToViewportPoint(world);
    if (!viewport) return viewport;
    return ViewportToScreenPoint(*viewport);
}

Result<glm::vec3> Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    auto viewport = ScreenToViewportPoint(screen);
    if (!viewport) return viewport;
    return ViewportToWorldPoint(*viewport);
}

Result<Ray> Camera::ScreenPointToRay(glm::vec2 screen) const {
    if (orthographic) {
        // Orthographic rays are parallel, so the origin shifts with the screen point and lies on
        // the near plane.
        auto origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        if (!origin) return origin.error();
        return Ray{*origin, forward()};
    }
    // Perspective rays start at the camera itself, not on the near plane; depth 1 serves only to
    // find the direction.
    auto through = ScreenToWorldPoint({screen.x, screen.y, 1.f});
    if (!through) return through.error();
    const glm::vec3 from = position();
    const glm::vec3 d = *through - from;
    const float len = glm::length(d);
    if (!(len > 0.f) || !std::isfinite(len)) return Result<Ray>::Error("no direction through that screen point");
    return Ray{from, d / len};
}

}  // namespace engine

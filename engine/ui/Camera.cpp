#include "engine/ui/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/UIScreen.h"

namespace engine {

float Camera::aspect() const {
    return static_cast<float>(UIScreen::width()) / static_cast<float>(UIScreen::height());
}

glm::vec3 Camera::forward() const {
    return rotation * glm::vec3(0.f, 0.f, 1.f);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    glm::mat4 pose = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(rotation);
    return glm::inverse(pose);
}

float Camera::FrustumHeightAt(float distance) const {
    if (orthographic) return 2.f * orthographicSize;
    return 2.f * distance * std::tan(glm::radians(fieldOfView) * 0.5f);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 p = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.f));
    float halfH = 0.5f * FrustumHeightAt(p.z);
    float halfW = halfH * aspect();
    if (halfH == 0.f) return {0.5f, 0.5f, p.z};
    return {0.5f + 0.5f * p.x / halfW, 0.5f + 0.5f * p.y / halfH, p.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    float halfH = 0.5f * FrustumHeightAt(viewport.z);
    float halfW = halfH * aspect();
    glm::vec3 local{(viewport.x - 0.5f) * 2.f * halfW, (viewport.y - 0.5f) * 2.f * halfH, viewport.z};
    return position + rotation * local;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / static_cast<float>(UIScreen::width()),
            screen.y / static_cast<float>(UIScreen::height()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * static_cast<float>(UIScreen::width()),
            viewport.y * static_cast<float>(UIScreen::height()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    if (orthographic) {
        glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {origin, forward()};
    }
    glm::vec3 through = ScreenToWorldPoint({screen.x, screen.y, 1.f});
    return {position, glm::normalize(through - position)};
}

}  // namespace engine
